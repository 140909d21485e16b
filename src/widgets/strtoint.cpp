// SPDX-License-Identifier: GPL-3.0-or-later
// Whole numbers read from list lines, with the conversion error.
#include "widgets/trainererror.h"

qint32 StrToInt(const QString &text)
{
    qint64 value = 0;
    int start = 0;
    bool negative = false;
    if (!text.isEmpty() && (text[0] == QLatin1Char('-') || text[0] == QLatin1Char('+'))) {
        negative = text[0] == QLatin1Char('-');
        start = 1;
    }
    // Empty text and a lone sign leave no digits to read, so they fail here.
    bool ok = start < text.size();
    for (int i = start; ok && i < text.size(); ++i) {
        const QChar c = text[i];
        ok = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        value = value * 10 + (c.unicode() - '0');
        // Stopping past 2^31 keeps the 64-bit value from overflowing on a long run of digits; 2^31
        // itself passes, because "-2147483648" reaches it before the sign is applied.
        ok = ok && value <= qint64(1) << 31;
    }
    if (negative) value = -value;
    // Without a minus, 2147483648 passes the loop and is refused here.
    if (!ok || value > INT32_MAX || value < INT32_MIN)
        throw EConvertError(QStringLiteral("\"%1\" is an invalid integer").arg(text));
    return qint32(value);
}
