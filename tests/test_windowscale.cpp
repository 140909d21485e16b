// SPDX-License-Identifier: GPL-3.0-or-later
// Windows drawn smaller on a small screen: the scale chosen for a screen's free area, and
// every window drawn at it as one (sizes, places, fonts), its texts as whole as designed.

#include "support/trainertest.h"

#include "app/windowset.h"
#include "widgets/focusring.h"
#include "widgets/form.h"
#include "widgets/windowscale.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// The largest window of the set as designed (the block and level chooser).
const QSize largest(930, 635);

// Whether a window of the designed size `size` with its frame is whole on `area` at `scale`.
bool fitsAt(const QSize &size, const QRect &area, qreal scale)
{
    return qRound(size.width() * scale) + frameAllowance().width() <= area.width()
           && qRound(size.height() * scale) + frameAllowance().height() <= area.height();
}

// What one control shows, for comparing the same window at two scales.
struct Drawn {
    QString name;
    QRect geometry;  // in the window
    bool visible;
    bool sizedToText;
    bool textWhole;  // its text has the room it needs
    int fontPixels;
};

bool textWhole(const QWidget *control)
{
    const QFontMetrics metrics = control->fontMetrics();
    if (const auto *label = qobject_cast<const QLabel *>(control)) {
        if (label->text().isEmpty()) return true;
        if (label->wordWrap()) return label->heightForWidth(label->width()) <= label->height();
        // Rich text laid out as the label lays it out; plain text by its letters.
        if (label->textFormat() == Qt::RichText)
            return label->sizeHint().width() <= label->width() && label->sizeHint().height() <= label->height();
        return metrics.horizontalAdvance(label->text()) <= label->contentsRect().width();
    }
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return metrics.horizontalAdvance(button->text()) <= button->width();
    if (const auto *edit = qobject_cast<const QLineEdit *>(control))
        return metrics.horizontalAdvance(edit->text()) <= edit->contentsRect().width();
    return true;
}

// Qt's own parts of a control (a text box's scroll bars, "qt_...", a list box's pop-up list,
// a window of its own), which it lays out itself.
bool qtsOwnPart(const QWidget *control, const QWidget *window)
{
    for (; control && control != window; control = control->parentWidget())
        if (control->objectName().startsWith(QLatin1String("qt_")) || control->isWindow()) return true;
    return false;
}

// The window's controls, in the order they were made (the same at every scale).
QList<Drawn> drawnControls(const QWidget *window)
{
    QList<Drawn> drawn;
    for (const QWidget *control : window->findChildren<QWidget *>())
        if (!qtsOwnPart(control, window))
            drawn.append({control->objectName(), QRect(control->mapTo(window, QPoint()), control->size()),
                          control->isVisibleTo(window),
                          qobject_cast<const QLabel *>(control) || qobject_cast<const QRadioButton *>(control),
                          textWhole(control), control->font().pixelSize()});
    return drawn;
}

// The window set built afresh at a scale, every window designed; back at scale 1 afterwards.
struct SetAtScale {
    explicit SetAtScale(qreal scale)
    {
        setWindowScale(scale);
        startProgram();
        finishWindowSet();
    }
    ~SetAtScale()
    {
        setWindowScale(1);
        startProgram();
    }
};

}  // namespace

class WindowScaleTest : public TrainerTest {
    Q_OBJECT

private slots:
    void scaleForTheScreensFreeArea_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<qreal>("scale");
        QTest::newRow("desktop 1280 x 1024") << QRect(0, 0, 1280, 1024) << 1.0;
        QTest::newRow("exactly whole") << QRect(0, 0, 946, 675) << 1.0;
        QTest::newRow("a pixel too low") << QRect(0, 0, 946, 674) << 0.99;
        QTest::newRow("netbook 1024 x 600") << QRect(0, 0, 1024, 600) << 0.88;
        QTest::newRow("1366 x 768 at 125 %") << QRect(0, 0, 1093, 614) << 0.90;
        QTest::newRow("1920 x 1080 at 150 %, task bar") << QRect(0, 0, 1280, 672) << 0.99;
        QTest::newRow("tablet 1280 x 800 at 150 %") << QRect(0, 0, 853, 533) << 0.77;
        QTest::newRow("panel at the top") << QRect(0, 32, 1024, 568) << 0.83;
        QTest::newRow("640 x 480: the smallest") << QRect(0, 0, 640, 480) << smallestWindowScale;
        QTest::newRow("no screen, or the page") << QRect() << 1.0;
    }

    void scaleForTheScreensFreeArea()
    {
        QFETCH(QRect, area);
        QFETCH(qreal, scale);
        const qreal chosen = scaleToFit(area, largest);
        QCOMPARE(chosen, scale);
        if (!area.isEmpty() && chosen > smallestWindowScale) {
            // The largest that fits: whole at the scale chosen, not whole a hundredth above.
            QVERIFY(fitsAt(largest, area, chosen));
            if (chosen < 1) QVERIFY(!fitsAt(largest, area, chosen + 0.01));
        }
    }

    // Every window at 0.8: its size and every control's place and size are the designed ones
    // times 0.8, inside the window; fonts are 0.8 of theirs at most; a text whole as
    // designed is whole; the focus ring is still seen.
    void everyWindowDrawnSmallerAsOne()
    {
        finishWindowSet();
        QList<QSize> designedSizes;
        QList<QList<Drawn>> designed;
        for (const TForm *w : windowSet()) {
            designedSizes << w->size();
            designed << drawnControls(w);
        }
        const qreal scale = 0.8;
        const SetAtScale smaller(scale);
        const QList<TForm *> windows = windowSet();
        for (qsizetype k = 0; k < windows.size(); ++k) {
            const TForm *w = windows[k];
            const QString where = w->windowTitle();
            QCOMPARE(w->size(), (QSizeF(designedSizes[k]) * scale).toSize());
            QCOMPARE(w->minimumSize(), w->maximumSize());
            const QList<Drawn> now = drawnControls(w);
            QCOMPARE(now.size(), designed[k].size());
            for (qsizetype c = 0; c < now.size(); ++c) {
                const Drawn &was = designed[k][c];
                const Drawn &is = now[c];
                const QString control = where + QLatin1Char('/') + is.name;
                QCOMPARE(is.name, was.name);
                const QRect expected(qRound(was.geometry.x() * scale), qRound(was.geometry.y() * scale),
                                     qRound(was.geometry.width() * scale), qRound(was.geometry.height() * scale));
                if (is.sizedToText) {
                    // Sized to its text: within the box its text had, as the font is no larger
                    // (a radio button's circle is the style's, a few pixels larger than 0.8).
                    const int circle = is.name.startsWith(QLatin1String("RadioButton")) ? 4 : 2;
                    QVERIFY2(expected.adjusted(-2, -2, circle, circle).contains(is.geometry), qPrintable(control));
                } else {
                    for (const auto &[a, b] : {std::pair{is.geometry.left(), expected.left()},
                                               {is.geometry.top(), expected.top()},
                                               {is.geometry.width(), expected.width()},
                                               {is.geometry.height(), expected.height()}})
                        QVERIFY2(qAbs(a - b) <= 2, qPrintable(control));
                }
                if (is.visible && QRect(QPoint(), designedSizes[k]).contains(was.geometry))
                    QVERIFY2(w->rect().contains(is.geometry), qPrintable(control));
                if (was.fontPixels > 0)
                    QVERIFY2(is.fontPixels <= was.fontPixels * scale && is.fontPixels >= was.fontPixels * scale - 1,
                             qPrintable(control));
                if (was.textWhole) QVERIFY2(is.textWhole, qPrintable(control));
            }
        }
        QVERIFY(focusRingWidth() >= 2);
    }

    // At scale 1 a window is left as designed: nothing is moved or resized.
    void designedSizeUntouched()
    {
        finishWindowSet();
        for (const WindowEntry &entry : windowTable()) {
            TForm *w = entry.window();
            const QList<Drawn> before = drawnControls(w);
            const QSize size = w->size();
            scaleDesign(w);
            QCOMPARE(w->size(), size);
            const QList<Drawn> after = drawnControls(w);
            for (qsizetype c = 0; c < before.size(); ++c) QCOMPARE(after[c].geometry, before[c].geometry);
        }
    }
};

TRAINER_TEST_MAIN(WindowScaleTest)
#include "test_windowscale.moc"
