// SPDX-License-Identifier: GPL-3.0-or-later
// The window set: the table of the windows, their building, and the idle work after the
// first frame.
#include "windowset.h"

#include "widgets/picture.h"
#include "platform/page.h"
#include "platform/sound.h"
#include "platform/voice.h"
#include "platform/startup.h"
#include "platform/windowplacement.h"
#include "widgets/speakerbutton.h"
#include "practice/normal.h"
#include "practice/easy.h"
#include "practice/hard.h"
#include "shell/about.h"
#include "shell/classresults.h"
#include "shell/mainpage.h"
#include "shell/levelchooser.h"
#include "shell/modulechooser.h"
#include "shell/ownwords.h"
#include "shell/resultforteacher.h"

#include "widgets/pupilinput.h"
#include "widgets/windowscale.h"
#include "practice/ownruns.h"
#include "wordbanks/ownlist.h"
#include "wordbanks/pupilresult.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <functional>

namespace {

// Builds, finds and destroys the window held in `instance`.
template <class Window, Window *&instance> struct Slot {
    static TForm *create() { return instance = new Window; }
    static TForm *window() { return instance; }
    static void destroy()
    {
        delete instance;
        instance = nullptr;
    }
};

template <class Window, Window *&instance> constexpr WindowEntry entry(WindowId id, const char *name)
{
    using S = Slot<Window, instance>;
    return {id, name, &S::create, &S::window, &S::destroy};
}

constexpr WindowEntry windows[] = {
    entry<TForm1, Form1>(WindowId::MainPage, "Form1"),
    entry<TForm2, Form2>(WindowId::LevelChooser, "Form2"),
    // The test windows, one per level.
    entry<TEasy, Easy>(testWindow(Level::Easy), "Easy"),
    entry<TNorma, Norma>(testWindow(Level::Normal), "Norma"),
    entry<THard, Hard>(testWindow(Level::Hard), "Hard"),
    entry<TfAbout, fAbout>(WindowId::About, "fAbout"),
    entry<TForm3, Form3>(WindowId::ModuleChooser, "Form3"),
    entry<TOwnWords, OwnWords>(WindowId::OwnWords, "OwnWords"),
    entry<TResultForTeacher, ResultForTeacher>(WindowId::ResultForTeacher, "ResultForTeacher"),
    entry<TClassResults, ClassResults>(WindowId::ClassResults, "ClassResults"),
};

}  // namespace

std::span<const WindowEntry> windowTable() { return windows; }

namespace {

// Whether the first frame shows `id`: the main page, or the own-words window where the page
// was opened by a link that carries a teacher's list, or the class's results where it was
// opened by a pupil's result.
bool shownFirst(WindowId id, const QString &fragment)
{
    return id == WindowId::MainPage || (carriesOwnList(fragment) && id == WindowId::OwnWords)
           || (carriesResult(fragment) && id == WindowId::ClassResults);
}

// The windows not built yet, in the order of the table.
void createRestOfWindowSet()
{
    for (const WindowEntry &w : windows)
        if (!w.window()) w.create();
}

}  // namespace

void createFirstWindows()
{
    QApplication::setWindowIcon(trainerIcon());
    // A new run speaks after right answers until the pupil turns it off.
    TSpeakerButton::setSpeaksAfterRightAnswers(true);
    setWindowLookup(windowOf);
    // Nothing of a pupil's runs outlives the program's run.
    ownruns::forget();
    const QString fragment = pageFragment();
    for (const WindowEntry &w : windows)
        if (shownFirst(w.id, fragment)) w.create();
}

void createWindowSet()
{
    createFirstWindows();
    createRestOfWindowSet();
}

void startWindowSet()
{
    createFirstWindows();
    // The largest window decides the scale where the screen may be too small for it.
    if (!screenAreaForWindows().isEmpty()) createRestOfWindowSet();
    fitWindowSetToScreen();
}

void destroyWindowSet()
{
    for (auto w = std::rbegin(windows); w != std::rend(windows); ++w) w->destroy();
}

void fitWindowSetToScreen()
{
    QSize largest;
    for (const TForm *w : windowSet()) largest = largest.expandedTo(w->size());
    setWindowScale(scaleToFit(screenAreaForWindows(), largest));
}

QList<TForm *> windowSet()
{
    QList<TForm *> set;
    for (const WindowEntry &w : windows)
        if (w.window()) set << w.window();
    return set;
}

TForm *windowOf(WindowId id)
{
    for (const WindowEntry &w : windows)
        if (w.id == id) return w.window();
    return nullptr;
}

TForm *windowNamed(const QString &instance)
{
    for (const WindowEntry &w : windows)
        if (instance == QLatin1String(w.instance)) return w.window();
    return nullptr;
}

namespace {

// Runs `work` once `window` has been painted for the first time and that frame is shown.
class AfterFirstFrame : public QObject {
public:
    AfterFirstFrame(QWidget *window, std::function<void()> work) : QObject(window), m_work(std::move(work))
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            afterFrameShown(m_work);
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> m_work;
};

}  // namespace

void showMainPage()
{
    // A page opened by a link that carries a teacher's list opens on that list instead.
    TForm *first = Form1;
    const QString fragment = pageFragment();
    if (carriesOwnList(fragment)) {
        OwnWords->openLink(fragment);
        first = OwnWords;
    } else if (carriesResult(fragment)) {
        // A pupil's result link opens the teacher's table with it.
        ClassResults->openLink(fragment);
        first = ClassResults;
    }
    first->setPosition(Form1->position());
    first->show();
    new AfterFirstFrame(first, beforeFirstInput(finishWindowSet));
}

void finishWindowSet()
{
    if (!Form1) return;  // the window set is gone already
    prepareSound();
    prepareVoice();
    createRestOfWindowSet();
    for (TForm *w : windowSet()) {
        w->designNow();
        if (!w->isVisible()) {
            // Drawn once where nobody sees it, with the parts it keeps hidden for later, so
            // that its pictures, the fonts of its texts and their letters are made now rather
            // than when the window or part is first shown.
            QImage scratch(w->size() * w->devicePixelRatioF(), QImage::Format_ARGB32_Premultiplied);
            scratch.setDevicePixelRatio(w->devicePixelRatioF());
            w->render(&scratch);
            for (QWidget *part : w->findChildren<QWidget *>())
                if (part->isHidden()) part->render(&scratch);
        }
    }
}
