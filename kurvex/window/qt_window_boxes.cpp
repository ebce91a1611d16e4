// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt_window_boxes.h"

#include <QApplication>
#include <QMessageBox>

namespace kurvex {
namespace {

// Modal over the active window, or parentless when none has the focus; exec blocks until the user
// closes the box, so ShowMessage and ShowError return only then.
void ShowBox(QMessageBox::Icon icon, const std::string& text) {
    QMessageBox box(icon, QStringLiteral("Kurvex"), QString::fromStdString(text), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

}  // namespace

void QtWindowBoxes::ShowMessage(const std::string& text) {
    ShowBox(QMessageBox::NoIcon, text);
}

void QtWindowBoxes::ShowError(const std::string& text) {
    ShowBox(QMessageBox::Critical, text);
}

}  // namespace kurvex
