// SPDX-License-Identifier: GPL-3.0-or-later
#include "drill_dialog.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include "twips_layout.h"

namespace quorvel {

DrillDialog::DrillDialog(QWidget* parent, bool hasCancelButton)
    : QDialog(parent), hasCancelButton_(hasCancelButton) {
    // A closed window deletes itself, so pointers to it go stale once its close is accepted.
    setAttribute(Qt::WA_DeleteOnClose);
}

void DrillDialog::closeEvent(QCloseEvent* event) {
    if (!MayUnload()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
    // The base handler may still ignore the event, so unloaded() fires only for a close that
    // stands.
    if (event->isAccepted()) emit unloaded();
}

void DrillDialog::keyPressEvent(QKeyEvent* event) {
    // Without a cancel button, Esc stops here, since QDialog would otherwise reject and close the
    // window.
    if (event->key() == Qt::Key_Escape && !hasCancelButton_) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

void DrillDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Centred on the first show only; later shows leave it where it was moved.
    if (centred_) return;
    centred_ = true;
    CentreOnScreen(this);
}

}  // namespace quorvel
