// SPDX-License-Identifier: GPL-3.0-or-later
// Files the user asks for, in the browser: the browser's file picker, files dropped on the page,
// and a download for a save.
#include "platform/userfiles.h"

#include <QFileDialog>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include <emscripten.h>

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
    QFileDialog::getOpenFileContent(wordListFileKinds(), [limit, opened](const QString &name, const QByteArray &bytes) {
        if (name.isEmpty()) return;  // cancelled
        opened({name, bytes.left(limit + 1), QString()});
    });
}

SaveResult saveUserFile(QWidget *, const SaveRequest &request, const QByteArray &bytes)
{
    QFileDialog::saveFileContent(bytes, request.suggestedName);
    return {QString(), request.suggestedName};
}
