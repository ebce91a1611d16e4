// SPDX-License-Identifier: GPL-3.0-or-later
#include "icon_420.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <array>

namespace lottavo {

namespace {

void drawGround(QPainter& painter) {
    // The fill is the same lavender as kDialogBackground.
    painter.setPen(QPen(QColor(40, 40, 120), 2));
    painter.setBrush(QColor(221, 221, 255));
    painter.drawRoundedRect(QRectF(2, 2, 60, 60), 10, 10);
}

// A sheet with a column of short list lines.
void drawSheet(QPainter& painter) {
    painter.setPen(QPen(QColor(60, 60, 60), 1));
    painter.setBrush(Qt::white);
    // The half-unit offsets put the one-unit outline on pixel centres, so it stays sharp at scale
    // 1.
    painter.drawRect(QRectF(9.5, 7.5, 30, 44));
    painter.setPen(QPen(Qt::black, 2));
    // Six rows at y = 13, 19, 25, 31, 37 and 43. Each row has a short stroke on the left and a
    // longer one beside it.
    for (int y = 13; y <= 45; y += 6) {
        painter.drawLine(13, y, 19, y);
        painter.drawLine(23, y, 36, y);
    }
}

// A red die showing five.
void drawDie(QPainter& painter) {
    painter.setPen(QPen(QColor(90, 0, 0), 1.5));
    painter.setBrush(QColor(200, 30, 30));
    // Drawn after the sheet, the die covers the sheet's lower right corner: the sheet reaches 39.5
    // across and 51.5 down, and the die starts at 30.
    painter.drawRoundedRect(QRectF(30, 30, 28, 28), 6, 6);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    // Four corner pips sit 7 units in from the die's edges, and the centre pip sits at 44, the
    // middle of 30 to 58.
    const std::array<QPointF, 5> pips = {{{37, 37}, {51, 37}, {44, 44}, {37, 51}, {51, 51}}};
    for (const QPointF& pip : pips) painter.drawEllipse(pip, 2.8, 2.8);
}

// Paints the icon into target, scaled from its 64-unit grid.
void drawIcon420(QPainter& painter, const QRectF& target) {
    // Saving and restoring the painter keeps the caller's transform and render hints as they were.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(target.topLeft());
    // For example, a 32 x 32 target scales the grid by 0.5 each way.
    painter.scale(target.width() / kIcon420Size, target.height() / kIcon420Size);
    drawGround(painter);
    drawSheet(painter);
    drawDie(painter);
    painter.restore();
}

QImage paintedImage(const QSize& pixels) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    // The image starts transparent, so the corners outside the rounded ground stay clear.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawIcon420(painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    return image;
}

class Icon420EngineC : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        // Draws into the largest square centred in rect, so a rect that is not square does not
        // stretch the icon.
        drawIcon420(*painter, squareIn(rect));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        // For example, a 48 x 32 request gives a 32 x 32 pixmap. An empty or negative size gives a
        // null pixmap.
        const int side = std::min(size.width(), size.height());
        if (side <= 0) return {};
        return QPixmap::fromImage(paintedImage({side, side}));
    }

    QIconEngine* clone() const override { return new Icon420EngineC; }
    QString key() const override { return QStringLiteral("lottavo-icon-420"); }

private:
    static QRectF squareIn(const QRect& rect) {
        const int side = std::min(rect.width(), rect.height());
        // For example, for a rect at 0, 0 of 100 x 60, the side is 60 and the square starts 20
        // pixels in.
        return {rect.x() + (rect.width() - side) / 2.0, rect.y() + (rect.height() - side) / 2.0,
                qreal(side), qreal(side)};
    }
};

}  // namespace

QImage icon420Image(qreal devicePixelRatio) {
    // For example, a ratio of 1.5 paints 96 x 96 pixels, which draw at 64 x 64 logical units
    // because the image carries that ratio.
    const int side = qRound(kIcon420Size * devicePixelRatio);
    QImage image = paintedImage({side, side});
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

QIcon icon420() {
    // QIcon takes ownership of the engine and uses clone when it needs a copy.
    return QIcon(new Icon420EngineC);
}

}  // namespace lottavo
