// SPDX-License-Identifier: GPL-3.0-or-later
// Files the user asks for, on a desktop (Linux, Windows): the system's file dialogs, files
// dragged from the desktop onto a window, and writing the file the user chose.
#include "platform/userfiles.h"

#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>
#include <QWidget>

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
        QFileDialog::getOpenFileName(parent, QStringLiteral("Открыть список слов"), startFolder(), wordListFileKinds());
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
