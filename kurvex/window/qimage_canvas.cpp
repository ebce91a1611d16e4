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
    QPainter& painter = Painter();
    if (!painterHasLinePen_) painter.setPen(linePen_);
    painterHasLinePen_ = true;
    painter.drawLine(position_, end);
    position_ = end;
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
