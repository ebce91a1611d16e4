// SPDX-License-Identifier: GPL-3.0-or-later
#include "qimage_canvas.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPen>
#include <QRect>
#include <QString>
#include <algorithm>
#include <cstdlib>
#include <unordered_map>

#include "rounding.h"

namespace kurvex {

namespace {

QColor ToQColor(Rgb color) {
    return QColor(color.red, color.green, color.blue);
}

// The pictures are laid out for a screen of 96 pixels per inch; a point is 1/72 inch.
constexpr int kPixelsPerInch = 96;
constexpr int kPointsPerInch = 72;
constexpr int kLargestPixelSize = 1000;

// No text is that wide or high, so one starting this far left or above cannot show.
constexpr int kFarOff = 1 << 24;

}  // namespace

QImageCanvas::QImageCanvas(QImage& image) : image_(image) {}

QImageCanvas::~QImageCanvas() = default;  // ends the painter: the drawing is then whole

// Opened at the first step that draws: a canvas that only reads its measures paints nothing.
QPainter& QImageCanvas::Painter() {
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(&image_);
        painter_->setRenderHint(QPainter::Antialiasing, false);
    }
    return *painter_;
}

void QImageCanvas::SetPenColor(Rgb color) {
    linePen_.setColor(ToQColor(color));
    painterHasLinePen_ = false;
}

void QImageCanvas::SetPenStyle(PenStyle) {}  // solid is the only style

void QImageCanvas::SetPenWidth(int width) {
    linePen_.setWidth(std::clamp(width, 1, 100));
    painterHasLinePen_ = false;
}

void QImageCanvas::MoveTo(int x, int y) {
    position_ = QPoint(x, y);
}

// The pen is handed to the painter only when it changed: a curve is some two thousand lines.
void QImageCanvas::LineTo(int x, int y) {
    const QPoint end(x, y);
    if (!DrawStep(position_, end)) {
        QPainter& painter = Painter();
        if (!painterHasLinePen_) painter.setPen(linePen_);
        painterHasLinePen_ = true;
        painter.drawLine(position_, end);
    }
    position_ = end;
}

// The rows, counted from a line's start, that the painter fills when it draws a line one
// column on and `rise` rows down (up when negative): a run in the start's column and a run in
// the next, each empty where first > last. Learnt from the painter itself, once for each rise;
// none where a column's rows are not one run.
std::optional<QImageCanvas::StepRows> QImageCanvas::StepRowsFor(int rise) {
    static std::unordered_map<int, std::optional<StepRows>> learnt;
    const auto known = learnt.find(rise);
    if (known != learnt.end()) return known->second;
    const int reach = std::abs(rise);
    QImage scratch(2, 2 * reach + 1, QImage::Format_RGB32);
    scratch.fill(Qt::white);
    {
        QPainter painter(&scratch);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap));
        painter.drawLine(QPoint(0, reach), QPoint(1, reach + rise));
    }
    std::optional<StepRows> rows = StepRows{};
    for (int column = 0; column < 2 && rows; ++column) {
        Run& run = rows->columns[column];
        for (int row = 0; row < scratch.height(); ++row) {
            if (scratch.pixel(column, row) == QColor(Qt::white).rgb()) continue;
            if (run.first <= run.last && run.last != row - reach - 1) rows.reset();  // a gap
            if (!rows) break;
            if (run.first > run.last) run.first = row - reach;
            run.last = row - reach;
        }
    }
    return learnt.emplace(rise, rows).first->second;
}

// A line on to the next column with both ends inside the picture, as every line of a curve
// is, written straight into the image in the rows the painter would fill.
bool QImageCanvas::DrawStep(QPoint from, QPoint to) {
    if (to.x() != from.x() + 1 || linePen_.width() != 1 || !image_.rect().contains(from) ||
        !image_.rect().contains(to) || image_.format() != QImage::Format_RGB32)
        return false;
    const std::optional<StepRows> rows = StepRowsFor(to.y() - from.y());
    if (!rows) return false;
    Painter();  // the image is painted on from now, as by the painter's own lines
    const QRgb colour = linePen_.color().rgb();
    for (int column = 0; column < 2; ++column) {
        const Run& run = rows->columns[column];
        for (int row = run.first; row <= run.last; ++row)
            reinterpret_cast<QRgb*>(image_.scanLine(from.y() + row))[from.x() + column] = colour;
    }
    return true;
}

void QImageCanvas::SetFontColor(Rgb color) {
    fontColor_ = ToQColor(color);
}

void QImageCanvas::SetFontSize(int points) {
    fontPoints_ = points;
}

QFont QImageCanvas::FontForPoints(int points) {
    QFont font = QFontDatabase::hasFamily(QStringLiteral("DejaVu Sans"))
                     ? QFont(QStringLiteral("DejaVu Sans"))
                     : QGuiApplication::font();
    const int64_t pixels =
        Round(static_cast<long double>(points) * kPixelsPerInch / kPointsPerInch);
    font.setPixelSize(static_cast<int>(std::clamp<int64_t>(pixels, 1, kLargestPixelSize)));
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// Looking the face up in the font database takes longer than writing a figure. The faces go
// with the application, before the font system they hang on.
const QImageCanvas::Face& QImageCanvas::FaceFor(int points) {
    static std::map<int, Face> faces;
    static const bool forgottenAtExit = [] {
        qAddPostRoutine([] { faces.clear(); });
        return true;
    }();
    (void)forgottenAtExit;
    auto face = faces.find(points);
    if (face == faces.end()) {
        const QFont font = FontForPoints(points);
        face = faces.emplace(points, Face{font, QFontMetrics(font)}).first;
    }
    return face->second;
}

void QImageCanvas::TextOut(int x, int y, const std::string& text) {
    // A box that starts at or past the right or bottom edge shows nothing.
    if (x >= image_.width() || y >= image_.height() || x < -kFarOff || y < -kFarOff) return;
    const QString qtext = QString::fromStdString(text);
    const Face& face = FaceFor(fontPoints_);
    const QFontMetrics& metrics = face.metrics;
    // The advance box, widened to any ink that overhangs it, hides what lies beneath.
    const QRect box = QRect(x, y, metrics.horizontalAdvance(qtext), metrics.height())
                          .united(metrics.boundingRect(qtext).translated(x, y + metrics.ascent()));
    if (box.right() < 0 || box.bottom() < 0) return;

    QPainter& painter = Painter();
    painter.fillRect(box, Qt::white);
    // Handing a face to the painter resolves it anew against the image: only when it changed.
    if (painterFontPoints_ != fontPoints_) painter.setFont(face.font);
    painterFontPoints_ = fontPoints_;
    painter.setPen(fontColor_);
    painterHasLinePen_ = false;
    painter.drawText(x, y + metrics.ascent(), qtext);
}

}  // namespace kurvex
