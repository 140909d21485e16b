// SPDX-License-Identifier: GPL-3.0-or-later
// The pupil's result of a teacher's list, as a link to send back.
#include "shell/resultforteacher.h"

#include "platform/page.h"
#include "platform/userfiles.h"
#include "practice/ownruns.h"
#include "practice/windowid.h"
#include "shell/messageline.h"
#include "widgets/errorreport.h"
#include "widgets/qrcode.h"
#include "wordbanks/ownfile.h"
#include "wordbanks/pupilresult.h"

#include <QClipboard>
#include <QGuiApplication>

TResultForTeacher *ResultForTeacher = nullptr;

namespace {

// The name as part of a file's name: letters, digits, blanks and hyphens only, so that a name
// typed with a slash or a colon suggests no other folder and no name a system refuses.
QString fileNamePart(const QString &name)
{
    QString part;
    for (const QChar c : name) part += c.isLetterOrNumber() || c == u' ' || c == u'-' ? c : QChar(u'_');
    return part;
}

}  // namespace

TResultForTeacher::TResultForTeacher(QWidget *parent) : TForm(parent)
{
    setupUi(this);
    applyDesign();
    setGuidePage(QStringLiteral("results.html#pupil"));
    NameEdit->setMaxLength(int(pupilresult::maxNameLength));
    connectHandler(CopyLinkButton, &QPushButton::clicked, this, &TResultForTeacher::CopyLinkButtonClick);
    connectHandler(SaveButton, &QPushButton::clicked, this, &TResultForTeacher::SaveButtonClick);
    connectHandler(BackButton, &QPushButton::clicked, this, &TResultForTeacher::BackButtonClick);
    connectHandler(NameEdit, &QLineEdit::textChanged, this, &TResultForTeacher::NameEditChange);
}

QWidget *TResultForTeacher::openingFocus() const
{
    // A name once typed stays for the visit: then the link is what the pupil wants next.
    return NameEdit->text().trimmed().isEmpty() ? static_cast<QWidget *>(NameEdit) : CopyLinkButton;
}

void TResultForTeacher::FormShow()
{
    MessageLabel->hide();
    showResult();
}

void TResultForTeacher::NameEditChange()
{
    MessageLabel->hide();
    showResult();
}

QString TResultForTeacher::link() const
{
    const QString fragment = resultFragment(ownruns::result(NameEdit->text()));
    const QString address = siteAddress();
    return address.isEmpty() ? fragment : address + QLatin1Char('#') + fragment;
}

void TResultForTeacher::showResult()
{
    const PupilResult result = ownruns::result(NameEdit->text());
    SummaryEdit->setPlainText(resultSummary(result));
    const QrSymbol code(link());
    QrCode->setSymbol(code);
    QrCode->setVisible(!code.isEmpty());
    // The name first: without it the teacher cannot tell whose result it is.
    const QString hint = NameEdit->text().trimmed().isEmpty()
                             ? QStringLiteral("Напиши имя и фамилию, чтобы учитель знал, чей это результат.")
                         : code.isEmpty()
                             ? QStringLiteral("Результат слишком длинный для QR-кода: отправь учителю ссылку.")
                             : QStringLiteral("Учитель может навести на код камеру телефона. Или скопируй ссылку и "
                                              "отправь её в чат класса.");
    QrHintLabel->setText(hint);
}

void TResultForTeacher::CopyLinkButtonClick()
{
    QGuiApplication::clipboard()->setText(link());
    showMessageLine(MessageLabel, QStringLiteral("Ссылка скопирована. Вставь её в чат класса или в письмо учителю."),
                    MessageKind::Notice);
}

void TResultForTeacher::SaveButtonClick()
{
    const PupilResult result = ownruns::result(NameEdit->text());
    const QString name = result.name.isEmpty() ? QStringLiteral("Результат.txt")
                                               : QStringLiteral("Результат %1.txt").arg(fileNamePart(result.name));
    const QString text = link() + QStringLiteral("\n\n") + resultSummary(result) + QLatin1Char('\n');
    const SaveResult saved =
        saveUserFile(this, {QStringLiteral("Сохранить результат"), name, QStringLiteral("Текстовые файлы (*.txt)")},
                     ownFileBytes(text));
    if (!saved.error.isEmpty())
        showMessageLine(MessageLabel, saved.error, MessageKind::Problem);
    else if (!saved.name.isEmpty())
        showMessageLine(MessageLabel,
                        QStringLiteral("Результат сохранён в файл «%1». Его можно отправить учителю.").arg(saved.name),
                        MessageKind::Notice);
}

void TResultForTeacher::BackButtonClick() { handOver(this, WindowId::OwnWords); }
