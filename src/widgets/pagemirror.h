// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader finds where Qt draws the whole window as one picture (the browser):
// the page keeps a copy of the shown window, an element for each control with its role,
// name, description and state. The copy says which control has the keyboard focus,
// and reads out, without moving the focus, what announce() announces. A copy that the page
// activates (a screen reader's "click") activates its control.

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

class PageMirror : public QObject {
public:
    // `send` receives the description of the shown window whenever it changed, as JSON:
    //   {"window": caption, "focus": id of the focused control or 0,
    //    "controls": [{"id", "role", "name", "description", "value", "checked", "disabled",
    //                  "multiline", "cells"}, ...],
    //    "say": [announcements since the last description, oldest first]}
    // Roles: button, radio, checkbox, textbox, combobox, text, img, table (its "cells": rows of
    // texts, the column headings first; "current": the row and column of the current cell).
    // Members without a value are left out.
    explicit PageMirror(std::function<void(const QByteArray &)> send, QObject *parent = nullptr);
    ~PageMirror() override;

    // The mirror the program runs with, or nullptr.
    static PageMirror *current();

    // Queues an announcement; it goes out with the next description, after the focus in it.
    void say(const QString &text);

    // The page activated the copy of control `id`: a button is clicked, a radio button
    // chosen, a text field given the focus. False for an id that names no shown control.
    bool activate(int id);

    // Describes the shown window now (otherwise it is described once control is back in the
    // event loop after anything that may have changed it).
    void refreshNow();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refreshSoon();

    std::function<void(const QByteArray &)> m_send;
    QStringList m_pending;
    QByteArray m_lastSent;
    QList<QPointer<QObject>> m_controls;
    bool m_refreshQueued = false;
};

// Makes the page's copy where the program runs in a page (the browser); nothing elsewhere.
void installPageMirror();
