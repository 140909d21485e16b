// SPDX-License-Identifier: GPL-3.0-or-later
// The file dialogs, and reading and writing the file the user chose.
#include "userfiles.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

const QString textFiles = QStringLiteral("Текстовые файлы (*.txt);;Все файлы (*)");

}  // namespace

#ifdef Q_OS_WASM

// The browser hands over the whole file it read; the limit is checked by the caller.
void openUserFile(QWidget *, qsizetype limit, std::function<void(const OpenedFile &)> opened)
{
    QFileDialog::getOpenFileContent(textFiles, [limit, opened](const QString &name, const QByteArray &bytes) {
        if (name.isEmpty()) return;  // cancelled
        opened({name, bytes.left(limit + 1), QString()});
    });
}

QString saveUserFile(QWidget *, const QString &suggestedName, const QByteArray &bytes)
{
    QFileDialog::saveFileContent(bytes, suggestedName);
    return QString();
}

#else

namespace {

QString startFolder() { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); }

}  // namespace

void openUserFile(QWidget *parent, qsizetype limit, std::function<void(const OpenedFile &)> opened)
{
    const QString path =
        QFileDialog::getOpenFileName(parent, QStringLiteral("Открыть список слов"), startFolder(), textFiles);
    if (path.isEmpty()) return;
    OpenedFile file{QFileInfo(path).fileName(), {}, {}};
    QFile input(path);
    if (!input.open(QIODevice::ReadOnly))
        file.error = input.errorString();
    else
        file.bytes = input.read(limit + 1);
    opened(file);
}

QString saveUserFile(QWidget *parent, const QString &suggestedName, const QByteArray &bytes)
{
    QString path = QFileDialog::getSaveFileName(parent, QStringLiteral("Сохранить список слов"),
                                                startFolder() + QLatin1Char('/') + suggestedName, textFiles);
    if (path.isEmpty()) return QString();
    // All or nothing: a file that was there stays whole if writing fails.
    QSaveFile output(path);
    if (!output.open(QIODevice::WriteOnly) || output.write(bytes) != bytes.size() || !output.commit())
        return QStringLiteral("Не удалось сохранить файл «%1»: %2")
            .arg(QFileInfo(path).fileName(), output.errorString());
    return QString();
}

#endif
