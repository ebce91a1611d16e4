// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialog_colours.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

namespace lottavo {

namespace {

// A line edit asks as Edit and a label as Static. Every other control, push buttons included, asks
// as Button. The Dialog kind is never chosen here; applyDialogColours asks for it directly.
ColourKindE kindOf(const QWidget* control) {
    if (qobject_cast<const QLineEdit*>(control) != nullptr) return ColourKindE::Edit;
    if (qobject_cast<const QLabel*>(control) != nullptr) return ColourKindE::Static;
    return ColourKindE::Button;
}

// A push button keeps its face; the colours reach its text and the ground around it.
void applyAnswer(QWidget* control, const ColourAnswerC& answer) {
    // Starts from the application palette for the control's class, so an answer with
    // platformColours set leaves that palette unchanged.
    QPalette palette = QApplication::palette(control);
    if (!answer.platformColours) {
        palette.setColor(QPalette::Window, answer.background);
        palette.setColor(QPalette::WindowText, answer.text);
        palette.setColor(QPalette::ButtonText, answer.text);
    }
    control->setPalette(palette);
}

}  // namespace

// Only Edit keeps the desktop's colours. Dialog, Button and Static all get black text on lavender.
ColourAnswerC colourAnswerFor(ColourKindE kind) {
    if (kind == ColourKindE::Edit) return {true, {}, {}};
    return {false, kDialogText, kDialogBackground};
}

void applyDialogColours(QWidget* client, const QList<QWidget*>& controls) {
    applyAnswer(client, colourAnswerFor(ColourKindE::Dialog));
    // Without auto-fill, the client's Window colour would not be painted behind its controls.
    client->setAutoFillBackground(true);
    for (QWidget* control : controls) applyAnswer(control, colourAnswerFor(kindOf(control)));
}

}  // namespace lottavo
