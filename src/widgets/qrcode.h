// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A link as a QR code, for a phone or tablet camera to open: made by the qrcodegen library,
// drawn black on white with its quiet zone, on the screen in whole pixels per module and on
// paper at any size.

#include <QString>
#include <QWidget>
#include <vector>

class QPainter;

class QrSymbol {
public:
    QrSymbol() = default;
    // The symbol that holds `text` as UTF-8, with low error correction raised where the
    // symbol's size allows; an empty symbol when the text is too long for any QR code.
    explicit QrSymbol(const QString &text);

    bool isEmpty() const { return m_size == 0; }
    bool isDark(int x, int y) const { return m_dark[std::size_t(y) * std::size_t(m_size) + std::size_t(x)]; }
    // Modules on a side with the quiet zone that readers need around the symbol.
    int sizeWithQuietZone() const { return m_size + 2 * quietZone; }

    static constexpr int quietZone = 4;

    // Draws the symbol and its quiet zone filling the square `area` (white, then the dark
    // modules as one shape, so that no seam shows between neighbours).
    void paint(QPainter &painter, const QRectF &area) const;

private:
    int m_size = 0;
    std::vector<bool> m_dark;
};

// A QR code on the screen, as large as the control allows with every module the same whole
// number of pixels, centred; nothing where the symbol is empty.
class TQrCodeView : public QWidget {
    Q_OBJECT

public:
    explicit TQrCodeView(QWidget *parent = nullptr);

    void setSymbol(const QrSymbol &symbol);
    const QrSymbol &symbol() const { return m_symbol; }
    // The square the symbol with its quiet zone is drawn in, in the control's pixels.
    QRect symbolArea() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QrSymbol m_symbol;
};
