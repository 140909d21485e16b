# SPDX-License-Identifier: GPL-3.0-or-later
# A virtual X server of the calling script's own, for scripts to source.
#   start_x_server [Xvfb options...]   starts Xvfb on a display that the server itself finds
#                                      free (-displayfd), exports DISPLAY, sets X_SERVER_PID;
#                                      the server's messages go to $X_SERVER_LOG if set
#   stop_x_server                      ends that server, by its own process id
# Nothing else on the machine is looked up or ended: another program's X server stays as it is.

start_x_server() {
    local number_file number=
    number_file=$(mktemp)
    Xvfb -displayfd 3 -nolisten tcp "$@" 3>"$number_file" >"${X_SERVER_LOG:-/dev/null}" 2>&1 &
    X_SERVER_PID=$!
    for _ in $(seq 300); do
        number=$(cat "$number_file")
        if [[ $number =~ ^[0-9]+$ ]]; then break; fi
        if ! kill -0 "$X_SERVER_PID" 2>/dev/null; then break; fi
        sleep 0.1
    done
    rm -f "$number_file"
    if ! [[ $number =~ ^[0-9]+$ ]]; then
        echo "Xvfb did not start" >&2
        stop_x_server
        return 1
    fi
    export DISPLAY=:$number
}

stop_x_server() {
    if [ -n "${X_SERVER_PID:-}" ]; then
        kill "$X_SERVER_PID" 2>/dev/null || true
        wait "$X_SERVER_PID" 2>/dev/null || true
        X_SERVER_PID=
    fi
}
