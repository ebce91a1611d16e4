// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <QtGlobal>
#include <string>

#include "graph_form.h"

// What the widget tests of the grapher's window share.
namespace form_test {

// Keeps the texts of the window's message and error boxes instead of showing them.
struct RecordingBoxes : kurvex::WindowBoxes {
    QStringList messages, errors;
    void ShowMessage(const std::string& text) override { messages << QString::fromStdString(text); }
    void ShowError(const std::string& text) override { errors << QString::fromStdString(text); }
};

// The window's child of that object name; a missing one ends the test run, as no test of it
// could mean anything.
template <typename T>
T* Child(const QWidget& window, const char* name) {
    T* child = window.findChild<T*>(QString::fromUtf8(name));
    if (!child) qFatal("no %s", name);
    return child;
}

}  // namespace form_test
