// SPDX-License-Identifier: GPL-3.0-or-later
#include "message_boxes.h"

#include <QMessageBox>

#include "app_info.h"
#include "drill_messages.h"

namespace quorvel {
namespace {

// This maps the box's default answer to a Qt button. `Ok`, and any value outside the three cases,
// falls through to `QMessageBox::Ok`.
QMessageBox::StandardButton StandardButton(BoxAnswer answer) {
    switch (answer) {
        case BoxAnswer::Yes:
            return QMessageBox::Yes;
        case BoxAnswer::No:
            return QMessageBox::No;
        case BoxAnswer::Ok:
            break;
    }
    return QMessageBox::Ok;
}

// Every drill box has the program's title, a single Ok button and Ok as its default. Callers
// change these fields afterwards.
BoxRequest DrillBox(const char* text, BoxIcon icon) {
    return {QString::fromUtf8(kAppTitle), QString::fromUtf8(text), icon, BoxButtons::Ok,
            BoxAnswer::Ok};
}

}  // namespace

BoxRequest ExclamationBox(const char* text) {
    return DrillBox(text, BoxIcon::Exclamation);
}

BoxRequest PlainBox(const char* text) {
    return DrillBox(text, BoxIcon::None);
}

// Yes is the default, so pressing Enter confirms the exit.
BoxRequest ExitQuestionBox() {
    BoxRequest request = ExclamationBox(kExitQuestion);
    request.buttons = BoxButtons::YesNo;
    request.defaultAnswer = BoxAnswer::Yes;
    return request;
}

BoxAnswer QtMessageBoxes::Show(QWidget* owner, const BoxRequest& request) {
    const auto icon =
        request.icon == BoxIcon::Exclamation ? QMessageBox::Warning : QMessageBox::NoIcon;
    const auto buttons = request.buttons == BoxButtons::YesNo
                             ? QMessageBox::StandardButtons(QMessageBox::Yes | QMessageBox::No)
                             : QMessageBox::StandardButtons(QMessageBox::Ok);
    QMessageBox box(icon, request.title, request.text, buttons, owner);
    // The box blocks every window of the program, not only `owner`. `exec` waits in its own event
    // loop until the box is answered.
    box.setWindowModality(Qt::ApplicationModal);
    box.setDefaultButton(StandardButton(request.defaultAnswer));
    switch (box.exec()) {
        case QMessageBox::Yes:
            return BoxAnswer::Yes;
        case QMessageBox::No:
            return BoxAnswer::No;
        // Reached for Ok and for a box closed without a button. A closed Ok box still answers Ok.
        default:
            // Closing a Yes/No box without a choice is a No.
            return request.buttons == BoxButtons::YesNo ? BoxAnswer::No : BoxAnswer::Ok;
    }
}

}  // namespace quorvel
