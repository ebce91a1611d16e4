// SPDX-License-Identifier: GPL-3.0-or-later
#include "etched_line.h"

#include <QPainter>
#include <algorithm>

#include "twips_layout.h"

namespace quorvel {

EtchedLine::EtchedLine(const Lines& lines, QWidget* parent) : QWidget(parent) {
    const TwipsLayout twips;
    const QLine grey(twips.Px(lines.greyLeft), twips.Px(lines.greyY), twips.Px(lines.greyRight),
                     twips.Px(lines.greyY));
    const QLine white(twips.Px(lines.whiteLeft), twips.Px(lines.whiteY), twips.Px(lines.whiteRight),
                      twips.Px(lines.whiteY));
    // The widget's box is the smallest rectangle holding both lines, in the parent's pixels.
    const int left = std::min(grey.x1(), white.x1());
    const int right = std::max(grey.x2(), white.x2());
    const int top = std::min(grey.y1(), white.y1());
    // The white pen is two pixels wide and flat-capped, so it reaches one row below its own y.
    const int bottom = std::max(grey.y1(), white.y1()) + 1;  // room for the 2-pixel white line
    // End pixels are inclusive, hence the +1: lines spanning x 24 to x 432 need a width of 409.
    setGeometry(left, top, right - left + 1, bottom - top + 1);
    // Both lines are shifted by the box's corner, so they fit the geometry set just above.
    grey_ = grey.translated(-left, -top);
    white_ = white.translated(-left, -top);
}

void EtchedLine::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(QColor(128, 128, 128), 1));
    painter.drawLine(grey_);
    // Drawn after the grey line, so the white one lies over it where they meet; the flat cap keeps
    // its ends at its end points.
    painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(white_);
}

}  // namespace quorvel
