// SPDX-License-Identifier: GPL-3.0-or-later
// zbarimg on a picture.
#include "support/qrcodes.h"

#include <QProcess>
#include <QTest>

QStringList qrCodesIn(const QString &path)
{
    QProcess process;
    process.start(QStringLiteral("zbarimg"), {QStringLiteral("--quiet"), QStringLiteral("--raw"),
                                              QStringLiteral("-Sdisable"), QStringLiteral("-Sqrcode.enable"), path});
    process.waitForFinished(60000);
    // zbarimg ends with 4 where it finds no code at all.
    if (process.exitCode() != 0 && process.exitCode() != 4)
        QTest::qFail(qPrintable(QString::fromUtf8(process.readAllStandardError())), __FILE__, __LINE__);
    QString out = QString::fromUtf8(process.readAllStandardOutput());
    if (out.endsWith(u'\n')) out.chop(1);
    return out.isEmpty() ? QStringList() : out.split(u'\n');
}
