// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "canvas.h"

namespace kurvex {

// The picture's canvas on a QImage that its owner keeps (RGB32, white when new). Lines are one
// pixel wide with both end points drawn, texts are not smoothed, so every drawn pixel has
// exactly the pen or font colour, or the white of a text's box.
// One painter serves all the steps of a drawing, from the first step until the canvas goes.
class QImageCanvas : public Canvas {
public:
    explicit QImageCanvas(QImage& image);
    ~QImageCanvas() override;

    void SetPenColor(Rgb color) override;
    void SetPenStyle(PenStyle style) override;
    void SetPenWidth(int width) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void SetFontColor(Rgb color) override;
    void SetFontSize(int points) override;
    void TextOut(int x, int y, const std::string& text) override;

    // The face texts are written in, at the pixel size that stands for the given points.
    static QFont FontForPoints(int points);

private:
    // A face at one size, with its measures: looked up once per size while the program runs.
    struct Face {
        QFont font;
        QFontMetrics metrics;
    };
    static const Face& FaceFor(int points);
    QPainter& Painter();

    // Rows, from a line's start, that the painter fills in one column.
    struct Run {
        int first = 0, last = -1;
    };
    struct StepRows {
        Run columns[2];
    };
    static std::optional<StepRows> StepRowsFor(int rise);
    bool DrawStep(QPoint from, QPoint to);

    QImage& image_;
    std::unique_ptr<QPainter> painter_;
    QPen linePen_{Qt::black, 1, Qt::SolidLine, Qt::SquareCap};
    bool painterHasLinePen_ = false;
    int painterFontPoints_ = -1;  // the size of the face the painter has, if any
    QPoint position_;
    QColor fontColor_{Qt::black};
    int fontPoints_ = 10;
};

}  // namespace kurvex
