// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A label of plain text whose lines stand a fixed height apart, as a title drawn line by line
// on a coloured box does. It draws them where a label of rich text with a fixed line height
// draws them (from the top-left corner, each baseline at four fifths of its line), but without
// parsing HTML and CSS: the main page's title is on the first frame, and Qt's rich text costs
// the browser build more there than all of the page's other captions together.

#include <QLabel>

class TSpacedLabel : public QLabel {
    Q_OBJECT
    // The height of each line in pixels at the window's designed size; 0 draws as a label.
    Q_PROPERTY(int lineHeight READ lineHeight WRITE setLineHeight)

public:
    explicit TSpacedLabel(QWidget *parent = nullptr);

    int lineHeight() const { return m_lineHeight; }
    void setLineHeight(int pixels);

    // The box that the letters of the text take, in the label.
    QRect inkRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Where line `line` (from 0) starts on its baseline.
    QPointF baselineStart(int line) const;

    int m_lineHeight = 0;
};
