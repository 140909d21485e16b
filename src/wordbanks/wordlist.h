#pragma once
// One word list: the lines of one level of one block, read by zero-based index.

#include <QString>
#include <cstddef>
#include <stdexcept>

// Errors of list reads and number conversions. They end the event handler that raised
// them and go to the error report (app/errorreport.h).
class TrainerError : public std::runtime_error {
public:
    explicit TrainerError(const QString &message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

// A read at or past the end of a list: "List index exceeds bounds (N)".
class EListError : public TrainerError {
    using TrainerError::TrainerError;
};

// A number line that is not a plain decimal integer.
class EConvertError : public TrainerError {
    using TrainerError::TrainerError;
};

class TWordList {
public:
    template <std::size_t N>
    constexpr TWordList(const char *const (&lines)[N]) : m_lines(lines), m_count(int(N)) {}

    int count() const { return m_count; }

    // The line exactly as stored; throws EListError outside 0..count()-1.
    QString operator[](int index) const;

private:
    const char *const *m_lines;
    int m_count;
};

// Plain decimal string-to-integer conversion: an optional sign and digits, nothing else,
// within the 32-bit range; throws EConvertError otherwise.
qint32 StrToInt(const QString &text);
