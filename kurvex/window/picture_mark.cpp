// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_mark.h"

#include <QPainter>

namespace kurvex {
namespace {

// The zoom band's blue: neither the curve's red nor the axes' black.
const QColor kMarkColour(0, 120, 215);

}  // namespace

PictureMark::PictureMark(QWidget* view) : QWidget(view) {
    setObjectName(QStringLiteral("PictureMark"));
    // The pointer passes through to the view beneath, so presses, moves and the wheel still reach
    // the picture and its gestures.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    resize(kSize, kSize);
    hide();
}

void PictureMark::ShowAt(std::optional<QPoint> pixel) {
    pixel_ = pixel;
    if (!pixel_) {
        hide();
        return;
    }
    // With kSize 15, half is 7: a pixel at (40, 20) puts the top-left at (33, 13), so the widget's
    // centre pixel (7, 7) lands on (40, 20).
    move(*pixel_ - QPoint(kSize / 2, kSize / 2));
    raise();
    show();
    update();
}

void PictureMark::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kMarkColour, 2));
    // The 1.5 inset keeps the 2-pixel pen's stroke inside the widget's 15 pixels.
    painter.drawEllipse(QRectF(1.5, 1.5, kSize - 3, kSize - 3));
    const int middle = kSize / 2;
    painter.setPen(QPen(kMarkColour, 1));
    painter.drawLine(middle, 0, middle, kSize - 1);
    painter.drawLine(0, middle, kSize - 1, middle);
}

}  // namespace kurvex
