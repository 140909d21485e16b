// SPDX-License-Identifier: GPL-3.0-or-later
// The file dialogs, files dropped on a window, and reading and writing the file the user chose.
#include "userfiles.h"

#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QPointer>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>
#include <vector>

#ifdef Q_OS_WASM
#include <algorithm>
#include <cstdlib>
#include <emscripten.h>
#endif

namespace {

// Lists as Notepad and spreadsheets save them; any other file may be tried too.
const QString textFiles = QStringLiteral("Списки слов (*.txt *.csv *.tsv);;Все файлы (*)");

}  // namespace

SaveRequest wordListSave(const QString &suggestedName)
{
    return {QStringLiteral("Сохранить список слов"), suggestedName, textFiles};
}

OpenedFile readUserFile(const QString &path, qsizetype limit)
{
    OpenedFile file{QFileInfo(path).fileName(), {}, {}};
    QFile input(path);
    if (!input.open(QIODevice::ReadOnly))
        file.error = input.errorString();
    else
        file.bytes = input.read(limit + 1);
    return file;
}

#ifdef Q_OS_WASM

namespace {

struct DropTarget {
    QPointer<QWidget> window;
    qsizetype limit;
    std::function<void(const OpenedFile &)> dropped;
};
std::vector<DropTarget> dropTargets;

// The page (packaging/web/index.html) takes every file dropped on it, so that the browser
// never opens the file in place of the trainer, and hands the first one here: its name and
// bytes, read up to one past the largest limit asked for.
// clang-format off
EM_JS(void, listenForDroppedFiles, (double limit), {
    if (!globalThis.trainerPage) return;
    globalThis.trainerPage.fileDropped = file => {
        file.slice(0, limit + 1).arrayBuffer().then(buffer => {
            const bytes = new Uint8Array(buffer);
            const data = _malloc(Math.max(bytes.length, 1));
            HEAPU8.set(bytes, data);
            Module._trainerFileDropped(stringToNewUTF8(file.name), data, bytes.length);
        });
    };
});
// clang-format on

}  // namespace

// The shown window that asked for dropped files gets the file.
extern "C" EMSCRIPTEN_KEEPALIVE void trainerFileDropped(char *name, char *data, int size)
{
    const OpenedFile file{QString::fromUtf8(name), QByteArray(data, size), QString()};
    std::free(name);
    std::free(data);
    for (const DropTarget &target : dropTargets)
        if (target.window && target.window->isVisible())
            target.dropped({file.name, file.bytes.left(target.limit + 1), QString()});
}

void acceptFileDrops(QWidget *window, qsizetype limit, std::function<void(const OpenedFile &)> dropped)
{
    dropTargets.push_back({window, limit, std::move(dropped)});
    qsizetype largest = 0;
    for (const DropTarget &target : dropTargets) largest = std::max(largest, target.limit);
    listenForDroppedFiles(double(largest));
}

// The browser hands over the whole file it read; the limit is checked by the caller.
void openUserFile(QWidget *, qsizetype limit, std::function<void(const OpenedFile &)> opened)
{
    QFileDialog::getOpenFileContent(textFiles, [limit, opened](const QString &name, const QByteArray &bytes) {
        if (name.isEmpty()) return;  // cancelled
        opened({name, bytes.left(limit + 1), QString()});
    });
}

SaveResult saveUserFile(QWidget *, const SaveRequest &request, const QByteArray &bytes)
{
    QFileDialog::saveFileContent(bytes, request.suggestedName);
    return {QString(), request.suggestedName};
}

#else

namespace {

QString startFolder() { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); }

// The first local file a drag carries; empty for text, a link or a file of no disk.
QString draggedFile(const QMimeData *data)
{
    if (!data || !data->hasUrls()) return QString();
    const QList<QUrl> urls = data->urls();
    return urls.isEmpty() || !urls.first().isLocalFile() ? QString() : urls.first().toLocalFile();
}

// Takes file drags on a window and every control in it before the control sees them (a
// text box would insert the file's path); other drags go on as before.
class FileDrops : public QObject {
public:
    FileDrops(QWidget *window, qsizetype limit, std::function<void(const OpenedFile &)> dropped)
        : QObject(window), m_limit(limit), m_dropped(std::move(dropped))
    {
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto *drag = static_cast<QDragMoveEvent *>(event);
            if (draggedFile(drag->mimeData()).isEmpty()) return false;
            drag->setDropAction(Qt::CopyAction);
            drag->accept();
            return true;
        }
        case QEvent::Drop: {
            auto *drop = static_cast<QDropEvent *>(event);
            const QString path = draggedFile(drop->mimeData());
            if (path.isEmpty()) return false;
            drop->setDropAction(Qt::CopyAction);
            drop->accept();
            m_dropped(readUserFile(path, m_limit));
            return true;
        }
        default: return false;
        }
    }

private:
    qsizetype m_limit;
    std::function<void(const OpenedFile &)> m_dropped;
};

}  // namespace

void acceptFileDrops(QWidget *window, qsizetype limit, std::function<void(const OpenedFile &)> dropped)
{
    auto *drops = new FileDrops(window, limit, std::move(dropped));
    window->setAcceptDrops(true);
    window->installEventFilter(drops);
    // Drags reach the control under the pointer that takes drops (a text box's viewport),
    // or else the window.
    for (QWidget *control : window->findChildren<QWidget *>()) control->installEventFilter(drops);
}

void openUserFile(QWidget *parent, qsizetype limit, std::function<void(const OpenedFile &)> opened)
{
    const QString path =
        QFileDialog::getOpenFileName(parent, QStringLiteral("Открыть список слов"), startFolder(), textFiles);
    if (path.isEmpty()) return;
    opened(readUserFile(path, limit));
}

SaveResult saveUserFile(QWidget *parent, const SaveRequest &request, const QByteArray &bytes)
{
    const QString path = QFileDialog::getSaveFileName(
        parent, request.caption, startFolder() + QLatin1Char('/') + request.suggestedName, request.filter);
    if (path.isEmpty()) return {};
    const QString name = QFileInfo(path).fileName();
    // All or nothing: a file that was there stays whole if writing fails.
    QSaveFile output(path);
    if (!output.open(QIODevice::WriteOnly) || output.write(bytes) != bytes.size() || !output.commit())
        return {QStringLiteral("Не удалось сохранить файл «%1»: %2").arg(name, output.errorString()), QString()};
    return {QString(), name};
}

#endif
