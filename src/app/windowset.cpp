// SPDX-License-Identifier: GPL-3.0-or-later
#include "windowset.h"

#include "toolkit/picture.h"
#include "toolkit/speakerbutton.h"
#include "practice/normal.h"
#include "practice/unit3.h"
#include "practice/unit4.h"
#include "shell/uabout.h"
#include "shell/unit1.h"
#include "shell/unit2.h"
#include "shell/unit6.h"

#include "toolkit/trainerapplication.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <functional>

void createWindowSet()
{
    QApplication::setWindowIcon(trainerIcon());
    // A new run speaks after right answers until the pupil turns it off.
    TSpeakerButton::setSpeaksAfterRightAnswers(true);
    // In the order of the window set; the main page first.
    Form1 = new TForm1;
    Form2 = new TForm2;
    Easy = new TEasy;
    Norma = new TNorma;
    Hard = new THard;
    fAbout = new TfAbout;
    Form3 = new TForm3;
}

void destroyWindowSet()
{
    delete Form3;
    delete fAbout;
    delete Hard;
    delete Norma;
    delete Easy;
    delete Form2;
    delete Form1;
    Form1 = nullptr;
    Form2 = nullptr;
    Easy = nullptr;
    Norma = nullptr;
    Hard = nullptr;
    fAbout = nullptr;
    Form3 = nullptr;
}

namespace {

// Posts `work` once `window` has been painted for the first time.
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
            // Queued, so it runs once the paint is done and the frame is out.
            QMetaObject::invokeMethod(qApp, m_work, Qt::QueuedConnection);
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> m_work;
};

}  // namespace

QList<TForm *> windowSet() { return {Form1, Form2, Easy, Norma, Hard, fAbout, Form3}; }

void showMainPage()
{
    Form1->show();
    new AfterFirstFrame(Form1, beforeFirstInput(finishWindowSet));
}

void finishWindowSet()
{
    if (!Form1) return;  // the window set is gone already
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
