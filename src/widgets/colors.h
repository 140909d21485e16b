// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Colours as the toolkit values the trainer was designed with, 0xBBGGRR (blue, green,
// red bytes), turned into QColor in this one place.

#include <QColor>

constexpr QRgb fromBgr(quint32 bgr) { return qRgb(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF)); }

inline QColor tkColor(quint32 bgr) { return QColor(fromBgr(bgr)); }

// Named colours of the toolkit.
inline const QColor clYellow{0xFF, 0xFF, 0x00};
inline const QColor clAqua{0x00, 0xFF, 0xFF};
inline const QColor clNavy{0x00, 0x00, 0x80};
inline const QColor clPurple{0x80, 0x00, 0x80};
inline const QColor clRed{0xFF, 0x00, 0x00};
inline const QColor clBlue{0x00, 0x00, 0xFF};
inline const QColor clBlack{0x00, 0x00, 0x00};

// The system colour of tooltip backgrounds.
QColor clInfoBk();
