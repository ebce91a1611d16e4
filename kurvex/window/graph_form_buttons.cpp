// SPDX-License-Identifier: GPL-3.0-or-later
// What Go, Clear and Exit do, and the boxes they read and write.
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <optional>

#include "equation_recall.h"
#include "go_press.h"
#include "graph_form.h"
#include "picture_view.h"
#include "pointer_readout.h"
#include "qimage_canvas.h"
#include "table_model.h"

namespace kurvex {

Boxes TGraphForm::ReadBoxes() const {
    Boxes b;
    b.Equation = EquationEdit->text().toStdString();
    b.LowLim = LowLimEdit->text().toStdString();
    b.HighLim = HighLimEdit->text().toStdString();
    b.SpecX = SpecXEdit->text().toStdString();
    b.SpecY = SpecYEdit->text().toStdString();
    b.MaxX = MaxXEdit->text().toStdString();
    b.MaxY = MaxYEdit->text().toStdString();
    b.PiItemIndex = TimesPiButton->isChecked() ? 1 : 0;
    return b;
}

void TGraphForm::EnterInputs(const Boxes& typed) {
    EquationEdit->setText(QString::fromStdString(typed.Equation));
    LowLimEdit->setText(QString::fromStdString(typed.LowLim));
    HighLimEdit->setText(QString::fromStdString(typed.HighLim));
    SpecXEdit->setText(QString::fromStdString(typed.SpecX));
    (typed.PiItemIndex != 0 ? TimesPiButton : UnitsButton)->setChecked(true);
}

void TGraphForm::ShowBoxes(const Boxes& b) {
    const auto show = [](QLineEdit* edit, const std::string& text) {
        const QString shown = QString::fromStdString(text);
        if (edit->text() == shown) return;
        edit->setText(shown);
        edit->setCursorPosition(0);  // a value too long for the box shows its first digits
    };
    show(SpecYEdit, b.SpecY);
    show(MaxXEdit, b.MaxX);
    show(MaxYEdit, b.MaxY);
}

Services TGraphForm::MakeServices(Canvas& canvas, GoProgress* progress) {
    const QLocale locale;
    return Services{
        *boxes_, canvas, locale.decimalPoint().toStdString(),
        [locale](const std::string& text) {
            return locale.toLower(QString::fromStdString(text)).toStdString();
        },
        [progress](int done, int total) { return !progress || progress->Continue(done, total); }};
}

// An abandoned Go leaves the window as it was before the press.
void TGraphForm::GoButtonClick() {
    Boxes boxes = ReadBoxes();
    equationRecall_->Remember(boxes.Equation);
    const Boxes read = boxes;
    const DrawingScale before = grapher_.LastDrawing();
    const GoOutcome outcome = RunGo(boxes);
    if (!outcome.completed) return;
    RememberDrawnLimits(read, before);
    ShowBoxes(boxes);
    Image1->update();
    tableModel_->Refresh();
    pointerReadout_->Refresh();
    if (outcome.failure) boxes_->ShowError(*outcome.failure);
}

// The command on the picture; its progress dialog and its painter are gone when it returns.
GoOutcome TGraphForm::RunGo(Boxes& boxes) {
    GoProgress progress(this, clock_);
    runningGo_ = &progress;
    QImageCanvas image(picture_);
    DrawingRecorder canvas(image, drawing_);
    Services services = MakeServices(canvas, &progress);
    const GoOutcome outcome = PressGo(grapher_, boxes, services);
    runningGo_ = nullptr;
    return outcome;
}

// The boxes keep their texts; the picture is blank before the inputs are read again.
void TGraphForm::ClearButtonClick() {
    templateBitmap_ = QImage();
    FormCreate();
    std::optional<std::string> failure;
    {
        QImageCanvas image(picture_);
        DrawingRecorder canvas(image, drawing_);
        Services services = MakeServices(canvas);
        try {
            grapher_.PrepareRun(ReadBoxes(), services);
            grapher_.EmptyTableRows();
        } catch (const std::exception& e) {
            failure = e.what();
        }
    }
    tableModel_->Refresh();
    pointerReadout_->Refresh();
    if (failure) boxes_->ShowError(*failure);
}

// Closing during a Go abandons it: the window goes at once and the program ends as soon as the
// scan has stopped.
void TGraphForm::closeEvent(QCloseEvent* event) {
    if (runningGo_) runningGo_->Abandon();
    QWidget::closeEvent(event);
}

void TGraphForm::ExitButtonClick() {
    templateBitmap_ = QImage();
    close();
    QCoreApplication::quit();
}

}  // namespace kurvex
