// SPDX-License-Identifier: GPL-3.0-or-later
// The start in the browser: the page is the display; the page's typing field, not an input
// context of Qt's, takes the text of on-screen keyboards; the start-up's steps are marked
// for the page's timing; a frame is on the screen one animation frame after it was drawn.
#include "platform/startup.h"

#include "platform/startmessages.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QtGlobal>

#include <emscripten.h>
#include <emscripten/html5.h>

namespace {

// clang-format off
EM_JS(void, markOnPage, (const char *name), {
    performance.mark(UTF8ToString(name));
});
// clang-format on

// The second animation frame: the first one's frame has been shown.
EM_BOOL runAfterShownFrame(double, void *data)
{
    auto *work = static_cast<std::function<void()> *>(data);
    QMetaObject::invokeMethod(qApp, std::move(*work), Qt::QueuedConnection);
    delete work;
    return EM_FALSE;
}

EM_BOOL waitForNextFrame(double, void *data)
{
    emscripten_request_animation_frame(runAfterShownFrame, data);
    return EM_FALSE;
}

}  // namespace

bool guardWindowSystemStart()
{
    // The page's typing field takes the text of on-screen keyboards (widgets/pagetyping.h);
    // Qt's own input context for touch screens would take the focus from it. A name that no
    // input context has leaves Qt without one.
    qputenv("QT_IM_MODULE", "trainer-page-field");
    holdStartMessages();
    return true;
}

void applyPlatformStyle() {}

void markStartupStep(const char *name) { markOnPage(name); }

void afterFrameShown(std::function<void()> work)
{
    emscripten_request_animation_frame(waitForNextFrame, new std::function<void()>(std::move(work)));
}
