// SPDX-License-Identifier: GPL-3.0-or-later
#include "equation_recall.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <optional>

namespace kurvex {

// Parented to the edit box, so it is deleted with the box.
EquationRecall::EquationRecall(QLineEdit* edit) : QObject(edit), edit_(edit) {
    setObjectName(QStringLiteral("EquationRecall"));
    // Only the user's own edits: a recalled equation shown in the box is no typing.
    connect(edit_, &QLineEdit::textEdited, this, [this] { history_.Typed(); });
    edit_->installEventFilter(this);
}

bool EquationRecall::eventFilter(QObject* watched, QEvent* event) {
    if (watched != edit_ || event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Up or Down with Shift, Ctrl or another modifier goes to the box as usual; keypad arrows
    // still count as plain.
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    std::optional<std::string> shown;
    if (key->key() == Qt::Key_Up)
        shown = history_.Older(edit_->text().toStdString());
    else if (key->key() == Qt::Key_Down)
        shown = history_.Newer();
    else
        return false;
    if (shown) edit_->setText(QString::fromStdString(*shown));
    // Consumed even when nothing is recalled, so the box never sees a plain Up or Down.
    return true;
}

}  // namespace kurvex
