// SPDX-License-Identifier: GPL-3.0-or-later
// QR codes through Nayuki's qrcodegen (Debian's libqrcodegencpp).
#include "qrcode.h"

#include <QPainter>
#include <QPainterPath>
#include <qrcodegen.hpp>
#include <stdexcept>

QrSymbol::QrSymbol(const QString &text)
{
    try {
        const qrcodegen::QrCode code =
            qrcodegen::QrCode::encodeText(text.toUtf8().constData(), qrcodegen::QrCode::Ecc::LOW);
        m_size = code.getSize();
        m_dark.resize(std::size_t(m_size) * std::size_t(m_size));
        for (int y = 0; y < m_size; ++y)
            for (int x = 0; x < m_size; ++x)
                m_dark[std::size_t(y) * std::size_t(m_size) + std::size_t(x)] = code.getModule(x, y);
    } catch (const qrcodegen::data_too_long &) {
        // More than a version 40 symbol holds: no code, and the caller says so.
    }
}

void QrSymbol::paint(QPainter &painter, const QRectF &area) const
{
    painter.fillRect(area, Qt::white);
    if (isEmpty()) return;
    const qreal module = area.width() / sizeWithQuietZone();
    // Each row's runs of dark modules as rectangles of one path, filled once.
    QPainterPath dark;
    dark.setFillRule(Qt::WindingFill);
    for (int y = 0; y < m_size; ++y) {
        for (int x = 0; x < m_size;) {
            if (!isDark(x, y)) {
                ++x;
                continue;
            }
            int end = x;
            while (end < m_size && isDark(end, y)) ++end;
            dark.addRect(QRectF(area.left() + (quietZone + x) * module, area.top() + (quietZone + y) * module,
                                (end - x) * module, module));
            x = end;
        }
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillPath(dark, Qt::black);
    painter.restore();
}

TQrCodeView::TQrCodeView(QWidget *parent) : QWidget(parent) {}

void TQrCodeView::setSymbol(const QrSymbol &symbol)
{
    m_symbol = symbol;
    update();
}

QRect TQrCodeView::symbolArea() const
{
    if (m_symbol.isEmpty()) return QRect();
    // Whole device pixels per module: a camera reads sharp edges best, on a projector too.
    const qreal ratio = devicePixelRatioF();
    const int side = qMin(width(), height());
    const int modules = m_symbol.sizeWithQuietZone();
    const int devicePixels = qMax(1, int(side * ratio) / modules) * modules;
    const int logical = qMin(side, qRound(devicePixels / ratio));
    return QRect((width() - logical) / 2, (height() - logical) / 2, logical, logical);
}

void TQrCodeView::paintEvent(QPaintEvent *)
{
    if (m_symbol.isEmpty()) return;
    QPainter painter(this);
    m_symbol.paint(painter, symbolArea());
}
