// SPDX-License-Identifier: GPL-3.0-or-later
#include "pointer_readout.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QWidget>
#include <cmath>
#include <utility>

#include "grapher.h"
#include "pointer_reading.h"

namespace kurvex {

PointerReadout::PointerReadout(QWidget* pictureView, QLabel* line, const Grapher& grapher)
    : QObject(pictureView), line_(line), grapher_(grapher) {
    pictureView->setMouseTracking(true);  // moves without a button held
    pictureView->installEventFilter(this);
}

void PointerReadout::ShowInstead(std::optional<std::string> text) {
    instead_ = std::move(text);
    Refresh();
}

void PointerReadout::ShowFound(std::optional<std::string> text) {
    found_ = std::move(text);
    Refresh();
}

void PointerReadout::Refresh() {
    std::string text;
    if (instead_) {
        text = *instead_;
    } else if (found_) {
        text = *found_;
    } else if (pixel_) {
        const DrawingScale& scale = grapher_.LastDrawing();
        const PointerReading reading = ReadPointer(scale, pixel_->x(), pixel_->y());
        const std::string empty;
        text = ReadingLine(reading, scale,
                           reading.hasSample ? grapher_.Cell(1, reading.sample) : empty);
    }
    line_->setText(QString::fromStdString(text));
}

// The picture is shown pixel for pixel from the view's top left, so the pixel under the
// pointer is its position with the fraction dropped, whatever the device pixel ratio.
bool PointerReadout::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseMove: {
            const QPointF at = static_cast<QMouseEvent*>(event)->position();
            pixel_ =
                QPoint(static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y())));
            Refresh();
            break;
        }
        case QEvent::Leave:  // also when another page hides the view under the pointer
            pixel_.reset();
            Refresh();
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace kurvex
