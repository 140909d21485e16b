// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-process start-up on an X server: starts a command and prints the milliseconds until
// the first top-level window is mapped, then ends the command.
//   mapwait COMMAND [ARGUMENTS...]   (DISPLAY must name an X server without a window manager)
#define _POSIX_C_SOURCE 200809L
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/xcb.h>

static double now_ms(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

int main(int argc, char **argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: mapwait COMMAND [ARGUMENTS...]\n");
        return 2;
    }
    xcb_connection_t *x = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(x)) {
        fprintf(stderr, "mapwait: no X server\n");
        return 2;
    }
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x);

    const double start = now_ms();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    int status = 1;
    xcb_generic_event_t *event;
    while ((event = xcb_wait_for_event(x))) {
        const int type = event->response_type & 0x7f;
        free(event);
        if (type == XCB_MAP_NOTIFY) {
            printf("%.2f\n", now_ms() - start);
            status = 0;
            break;
        }
    }
    kill(child, SIGTERM);
    waitpid(child, NULL, 0);
    xcb_disconnect(x);
    return status;
}
