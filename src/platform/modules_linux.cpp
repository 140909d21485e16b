// SPDX-License-Identifier: GPL-3.0-or-later
// The modules the Linux build loads when first needed.
#include "platform/modules_linux.h"

#include <QCoreApplication>
#include <QLibrary>

QFunctionPointer moduleFunction(const char *module, const char *name)
{
    QLibrary library(QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(module));
    return library.resolve(name);
}
