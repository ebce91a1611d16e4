// SPDX-License-Identifier: GPL-3.0-or-later
// The window's zoom commands: the limits a gesture on the picture chooses, pressed through
// Clear and Go, and the way back to the limits before each.
#include <QAction>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include "graph_form.h"
#include "limit_texts.h"
#include "picture_actions.h"

namespace kurvex {

// In the picture's menu, and by Alt+Left anywhere in the window: the edit boxes give Alt+Left
// no meaning of their own.
void TGraphForm::CreateZoomBack() {
    zoomBack_ = new QAction(QStringLiteral("Zoom &Back"), this);
    zoomBack_->setObjectName(QStringLiteral("ZoomBackAction"));
    zoomBack_->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Left));
    zoomBack_->setShortcutContext(Qt::WindowShortcut);
    const QString description =
        QStringLiteral("Returns to the limits before the last zoom or pan, and draws again");
    zoomBack_->setToolTip(description);
    zoomBack_->setStatusTip(description);
    zoomBack_->setEnabled(false);
    connect(zoomBack_, &QAction::triggered, this, &TGraphForm::ZoomBack);
    addAction(zoomBack_);
    pictureActions_->Menu()->addSeparator();
    pictureActions_->Menu()->addAction(zoomBack_);
}

// The texts a zoom's Back returns to: those of the Go that drew the picture, when it read them.
void TGraphForm::RememberDrawnLimits(const Boxes& read, const DrawingScale& before) {
    const DrawingScale& now = grapher_.LastDrawing();
    if (!now.drawn || read.LowLim.empty() || read.HighLim.empty()) return;
    if (now == before && drawnLimits_) return;  // the same drawing again
    drawnLimits_ = ShownLimits{read.LowLim, read.HighLim, read.PiItemIndex};
}

// Not while a Go runs: its progress lets a wheel's gesture settle meanwhile.
void TGraphForm::ZoomTo(const XInterval& interval) {
    if (runningGo_) return;
    zoomHistory_.Push(drawnLimits_ ? *drawnLimits_
                                   : ShownLimits{LowLimEdit->text().toStdString(),
                                                 HighLimEdit->text().toStdString(),
                                                 TimesPiButton->isChecked() ? 1 : 0});
    const LimitTexts texts =
        WrittenLimits(interval, TimesPiButton->isChecked(), QLocale().decimalPoint().toStdString());
    EnterLimits({texts.low, texts.high, TimesPiButton->isChecked() ? 1 : 0});
    zoomBack_->setEnabled(true);
    ClearButton->click();
    GoButton->click();
}

void TGraphForm::ZoomBack() {
    if (runningGo_) return;
    const std::optional<ShownLimits> limits = zoomHistory_.Pop();
    zoomBack_->setEnabled(!zoomHistory_.Empty());
    if (!limits) return;
    EnterLimits(*limits);
    ClearButton->click();
    GoButton->click();
}

void TGraphForm::EnterLimits(const ShownLimits& limits) {
    LowLimEdit->setText(QString::fromStdString(limits.low));
    HighLimEdit->setText(QString::fromStdString(limits.high));
    (limits.piItemIndex != 0 ? TimesPiButton : UnitsButton)->setChecked(true);
}

}  // namespace kurvex
