// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QRect>
#include <algorithm>
#include <string>

#include "canvas.h"
#include "qimage_canvas.h"

// The picture's canvas drawn the slow way: a painter of its own for every line and every text,
// and the face looked up afresh for every text. What it draws is the reference that
// QImageCanvas, with its one painter and its faces kept, must match pixel for pixel.
class PainterPerStepCanvas : public kurvex::Canvas {
public:
    explicit PainterPerStepCanvas(QImage& image) : image_(image) {}

    void SetPenColor(kurvex::Rgb color) override { penColor_ = Color(color); }
    void SetPenStyle(kurvex::PenStyle) override {}
    void SetPenWidth(int width) override { penWidth_ = std::clamp(width, 1, 100); }
    void MoveTo(int x, int y) override { position_ = QPoint(x, y); }
    void LineTo(int x, int y) override {
        QPainter painter(&image_);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(penColor_, penWidth_, Qt::SolidLine, Qt::SquareCap));
        painter.drawLine(position_, QPoint(x, y));
        position_ = QPoint(x, y);
    }
    void SetFontColor(kurvex::Rgb color) override { fontColor_ = Color(color); }
    void SetFontSize(int points) override { fontPoints_ = points; }
    void TextOut(int x, int y, const std::string& text) override {
        constexpr int kFarOff = 1 << 24;
        if (x >= image_.width() || y >= image_.height() || x < -kFarOff || y < -kFarOff) return;
        const QString qtext = QString::fromStdString(text);
        const QFont font = kurvex::QImageCanvas::FontForPoints(fontPoints_);
        const QFontMetrics metrics(font);
        const QRect box =
            QRect(x, y, metrics.horizontalAdvance(qtext), metrics.height())
                .united(metrics.boundingRect(qtext).translated(x, y + metrics.ascent()));
        if (box.right() < 0 || box.bottom() < 0) return;
        QPainter painter(&image_);
        painter.fillRect(box, Qt::white);
        painter.setFont(font);
        painter.setPen(fontColor_);
        painter.drawText(x, y + metrics.ascent(), qtext);
    }

private:
    static QColor Color(kurvex::Rgb c) { return QColor(c.red, c.green, c.blue); }

    QImage& image_;
    QColor penColor_{Qt::black};
    int penWidth_ = 1;
    QPoint position_;
    QColor fontColor_{Qt::black};
    int fontPoints_ = 10;
};
