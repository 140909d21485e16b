// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The errors the program's own code can raise: a read outside a list of lines and a
// failed number conversion. They end the event handler that raised them and go to the
// error report (widgets/errorreport.h).

#include <QString>
#include <stdexcept>

class TrainerError : public std::runtime_error {
public:
    explicit TrainerError(const QString &message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

// A read at or past the end of a list: "List index exceeds bounds (N)".
class EListError : public TrainerError {
    using TrainerError::TrainerError;
};

// A number text that is not a plain decimal integer.
class EConvertError : public TrainerError {
    using TrainerError::TrainerError;
};

// Plain decimal string-to-integer conversion: an optional sign and digits, nothing else,
// within the 32-bit range; throws EConvertError otherwise.
qint32 StrToInt(const QString &text);
