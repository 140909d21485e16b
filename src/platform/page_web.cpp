// SPDX-License-Identifier: GPL-3.0-or-later
// The page bridge in the browser: the program calls the page's own functions
// (globalThis.trainerPage, packaging/web/index.html), and the page calls back the functions
// exported here (Module._trainer...).
#include "platform/page.h"

#include <QString>
#include <cstdlib>

#include <emscripten.h>

namespace {

// The page's address and its fragment. The fragment never reaches a server, so the list in a
// link stays between the people who share the link.
// clang-format off
EM_JS(char *, pageAddressUtf8, (), {
    return stringToNewUTF8(location.href.split("#")[0]);
});
EM_JS(char *, pageFragmentUtf8, (), {
    return stringToNewUTF8(location.hash.replace(/^#/, ""));
});
EM_JS(void, replacePageFragment, (const char *fragment), {
    history.replaceState(history.state, "", "#" + UTF8ToString(fragment));
});
// The page asks the browser's leave-page question while this is set (packaging/web/index.html).
EM_JS(void, setPageUnsavedWork, (int unsaved), {
    if (globalThis.trainerPage) globalThis.trainerPage.unsavedWork = unsaved !== 0;
});
// clang-format on

QString takeString(char *utf8)
{
    const QString text = QString::fromUtf8(utf8);
    std::free(utf8);
    return text;
}

std::function<bool(int)> pageActivation;

// The page's own functions keep the screen reader's copy of the window; an activated element
// of it comes back through trainerActivateControl().
// clang-format off
EM_JS(void, sendMirror, (const char *description), {
    if (globalThis.trainerPage && globalThis.trainerPage.mirror) globalThis.trainerPage.mirror(UTF8ToString(description));
});
EM_JS(void, connectPageActivation, (), {
    if (globalThis.trainerPage) globalThis.trainerPage.activate = id => Module._trainerActivateControl(id);
});
// clang-format on

std::function<void(const QString &, int)> pageTyped;

// The page's typing field; the field's text comes back through trainerPageTyped().
// clang-format off
EM_JS(void, startPageField, (const char *text, int caret, int multiline), {
    if (globalThis.trainerPage && globalThis.trainerPage.typing)
        globalThis.trainerPage.typing.start(UTF8ToString(text), caret, Boolean(multiline));
});
EM_JS(void, keepPageField, (const char *text, int caret), {
    if (globalThis.trainerPage && globalThis.trainerPage.typing)
        globalThis.trainerPage.typing.keep(UTF8ToString(text), caret);
});
EM_JS(void, stopPageField, (), {
    if (globalThis.trainerPage && globalThis.trainerPage.typing) globalThis.trainerPage.typing.stop();
});
EM_JS(void, connectPageField, (), {
    if (!globalThis.trainerPage || !globalThis.trainerPage.typing) return;
    globalThis.trainerPage.typing.typed = (text, caret) => {
        Module._trainerPageTyped(stringToNewUTF8(text), caret);
    };
});
// clang-format on

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE int trainerActivateControl(int id)
{
    return pageActivation && pageActivation(id) ? 1 : 0;
}

// Takes the page's copy of the text (made by stringToNewUTF8) and frees it.
extern "C" EMSCRIPTEN_KEEPALIVE void trainerPageTyped(char *text, int caret)
{
    const QString typed = takeString(text);
    if (pageTyped) pageTyped(typed, caret);
}

bool runsInPage() { return true; }

QString pageAddress() { return takeString(pageAddressUtf8()); }

QString siteAddress() { return pageAddress(); }

QString pageFragment() { return takeString(pageFragmentUtf8()); }

void setPageFragment(const QString &fragment) { replacePageFragment(fragment.toUtf8().constData()); }

void askBeforeLeavingPage(bool ask) { setPageUnsavedWork(ask ? 1 : 0); }

void showMirrorOnPage(const QByteArray &description) { sendMirror(description.constData()); }

void onPageActivation(std::function<bool(int id)> activate)
{
    pageActivation = std::move(activate);
    connectPageActivation();
}

void startTypingOnPage(const QString &text, int caret, bool multiline)
{
    startPageField(text.toUtf8().constData(), caret, multiline ? 1 : 0);
}

void keepTypingOnPage(const QString &text, int caret) { keepPageField(text.toUtf8().constData(), caret); }

void stopTypingOnPage() { stopPageField(); }

void onTypingOnPage(std::function<void(const QString &text, int caret)> typed)
{
    pageTyped = std::move(typed);
    connectPageField();
}
