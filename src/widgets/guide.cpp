// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the guide in the system's web browser.
#include "widgets/guide.h"

#include "platform/guide.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

namespace {

// Returns while the box is still up, since open() does not wait for an answer; openGuide() ends
// right after calling it.
void tellGuideNotOpened(QWidget *window, const QString &why)
{
    auto *box = new QMessageBox(QMessageBox::Warning, QApplication::applicationDisplayName(),
                                QStringLiteral("Не удалось открыть справку."), QMessageBox::Ok, window);
    box->setObjectName(QStringLiteral("GuideNotOpenedBox"));
    box->setTextFormat(Qt::PlainText);
    box->setInformativeText(why);
    // The box is on the heap because it outlives this call; without this attribute each closed box
    // would linger until `window` is destroyed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

}  // namespace

void openGuide(QWidget *window, const QString &page)
{
    const QUrl address = guidePageAddress(page);
    // Only a local file can be looked for beforehand; any other address goes straight to
    // openUrl(). toLocalFile() leaves out a fragment such as #save, so the check is for the page's
    // file alone.
    if (address.isLocalFile() && !QFileInfo(address.toLocalFile()).isFile()) {
        tellGuideNotOpened(window, QStringLiteral("Нет файла «%1»: справка ставится вместе с программой, "
                                                  "переустановите программу.")
                                       .arg(QDir::toNativeSeparators(address.toLocalFile())));
        return;
    }
    if (!QDesktopServices::openUrl(address))
        tellGuideNotOpened(
            window,
            QStringLiteral("Не нашлось программы, которая показывает страницу «%1».").arg(address.toDisplayString()));
}
