// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The small speaker button of the test windows: a painted loudspeaker on a light disc that
// reads on every window colour. A click (or space, or Return) asks for the word again; a
// right-click, the context menu key or a long press turns speaking after right answers
// off and on, for every speaker button at once, and a crossed-out speaker shows it off.

#include <QAbstractButton>
#include <QTimer>

class TSpeakerButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit TSpeakerButton(QWidget *parent = nullptr);
    ~TSpeakerButton() override;

    // Whether right answers speak their word: the pupil's choice for this run of the
    // program, shared by all speaker buttons; on at start.
    static bool speaksAfterRightAnswers();
    static void setSpeaksAfterRightAnswers(bool on);

    QSize sizeHint() const override;

    // How long the pointer must be held down to turn speaking off or on.
    static constexpr int LongPressMs = 700;

signals:
    // Speaking after right answers was turned off or on by the pupil.
    void speakingToggled(bool on);

protected:
    void paintEvent(QPaintEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

private:
    void toggleSpeaking();
    void describe();

    QTimer m_longPress;
    bool m_longPressed = false;
};
