// SPDX-License-Identifier: GPL-3.0-or-later
#include "svg_canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QRect>
#include <QString>
#include <algorithm>

#include "qimage_canvas.h"

namespace kurvex {

namespace {

QColor ToQColor(Rgb color) {
    return QColor(color.red, color.green, color.blue);
}

// Pixel (x, y) of the bitmap is the unit square from (x, y) to (x + 1, y + 1): a line through
// pixel centres, with square caps, covers the pixels the bitmap's line fills.
QPointF Centre(QPoint pixel) {
    return QPointF(pixel.x() + 0.5, pixel.y() + 0.5);
}

// No text is that wide or high, so one starting this far left or above cannot show.
constexpr int kFarOff = 1 << 24;

}  // namespace

SvgCanvas::SvgCanvas(QPainter& painter, QSize pictureSize)
    : painter_(painter), size_(pictureSize) {}

SvgCanvas::~SvgCanvas() {
    DrawPendingLines();
}

void SvgCanvas::SetPenColor(Rgb color) {
    DrawPendingLines();
    linePen_.setColor(ToQColor(color));
}

void SvgCanvas::SetPenStyle(PenStyle) {}  // solid is the only style

void SvgCanvas::SetPenWidth(int width) {
    DrawPendingLines();
    linePen_.setWidth(std::clamp(width, 1, 100));
}

void SvgCanvas::MoveTo(int x, int y) {
    DrawPendingLines();
    position_ = QPoint(x, y);
}

void SvgCanvas::LineTo(int x, int y) {
    if (pendingLine_.isEmpty()) pendingLine_.append(Centre(position_));
    position_ = QPoint(x, y);
    pendingLine_.append(Centre(position_));
}

void SvgCanvas::DrawPendingLines() {
    if (pendingLine_.isEmpty()) return;
    painter_.setPen(linePen_);
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPolyline(pendingLine_.constData(), static_cast<int>(pendingLine_.size()));
    pendingLine_.clear();
}

void SvgCanvas::SetFontColor(Rgb color) {
    fontColor_ = ToQColor(color);
}

void SvgCanvas::SetFontSize(int points) {
    fontPoints_ = points;
}

// The box and its place are worked out as QImageCanvas does, from the same face's measures.
void SvgCanvas::TextOut(int x, int y, const std::string& text) {
    DrawPendingLines();  // the box hides the lines drawn before it
    if (x >= size_.width() || y >= size_.height() || x < -kFarOff || y < -kFarOff) return;
    const QString qtext = QString::fromStdString(text);
    const QFont font = QImageCanvas::FontForPoints(fontPoints_);
    const QFontMetrics metrics(font);
    const QRect box = QRect(x, y, metrics.horizontalAdvance(qtext), metrics.height())
                          .united(metrics.boundingRect(qtext).translated(x, y + metrics.ascent()));
    if (box.right() < 0 || box.bottom() < 0) return;
    painter_.fillRect(box, Qt::white);
    painter_.setFont(font);
    painter_.setPen(fontColor_);
    painter_.drawText(x, y + metrics.ascent(), qtext);
}

}  // namespace kurvex
