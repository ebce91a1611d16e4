// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QPointF>
#include <QSize>
#include <QVector>
#include <string>

#include "canvas.h"

namespace kurvex {

// The picture's canvas as a vector drawing, over a painter on a vector device (an SVG
// generator) of the picture's size: the lines, texts and boxes QImageCanvas puts into pixels,
// in the same places, colours and faces. The painter's device must stay open while the canvas
// lives; whatever the canvas still holds is drawn when it goes.
class SvgCanvas : public Canvas {
public:
    SvgCanvas(QPainter& painter, QSize pictureSize);
    ~SvgCanvas() override;

    void SetPenColor(Rgb color) override;
    void SetPenStyle(PenStyle style) override;
    void SetPenWidth(int width) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void SetFontColor(Rgb color) override;
    void SetFontSize(int points) override;
    void TextOut(int x, int y, const std::string& text) override;

private:
    void DrawPendingLines();

    QPainter& painter_;
    QSize size_;
    QPen linePen_{Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin};
    QPoint position_;
    // Connected lines not drawn yet: a curve becomes one polyline, not two thousand lines.
    QVector<QPointF> pendingLine_;
    QColor fontColor_{Qt::black};
    int fontPoints_ = 10;
};

}  // namespace kurvex
