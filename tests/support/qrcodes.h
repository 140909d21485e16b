// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// QR codes read back from a picture as a camera's decoder reads them: zbarimg (Debian's
// zbar-tools), on the build machine.

#include <QStringList>

// The QR codes zbarimg reads on the image at `path`, one text each; a failure of zbarimg
// itself fails the running test.
QStringList qrCodesIn(const QString &path);
