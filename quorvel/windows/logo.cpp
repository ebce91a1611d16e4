// SPDX-License-Identifier: GPL-3.0-or-later
#include "logo.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <optional>

namespace quorvel {
namespace {

const QColor kBody(255, 140, 26);    // warm orange case
const QColor kOutline(176, 84, 0);   // its darker edge
const QColor kFace(255, 255, 255);   // dial
const QColor kTicks(120, 120, 120);  // quarter marks
const QColor kTimes(30, 111, 217);   // the times sign

// Every coordinate is a fraction of the side `s`, so the logo scales to any size. For example, at
// s = 32 the crown's cap is 5.12 by 2.88 px at (13.44, 1.28).
void PaintCrown(QPainter& painter, qreal s) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(kOutline);
    painter.drawRoundedRect(QRectF(0.42 * s, 0.04 * s, 0.16 * s, 0.09 * s), 0.03 * s, 0.03 * s);
    painter.drawRect(QRectF(0.47 * s, 0.11 * s, 0.06 * s, 0.06 * s));
    // the side button, tilted towards the crown
    painter.save();
    // The rectangle is centred on the origin and the painter is moved to (0.80s, 0.24s), so the
    // 45° turn spins the button about its own centre. `save`/`restore` keep the turn off
    // everything drawn later.
    painter.translate(0.80 * s, 0.24 * s);
    painter.rotate(45);
    painter.drawRoundedRect(QRectF(-0.05 * s, -0.03 * s, 0.10 * s, 0.06 * s), 0.02 * s, 0.02 * s);
    painter.restore();
}

void PaintCase(QPainter& painter, qreal s, const QPointF& centre) {
    painter.setPen(QPen(kOutline, 0.04 * s));
    painter.setBrush(kBody);
    // The 0.40s case around the 0.30s face leaves a 0.10s orange ring. Centred at 0.56s, the case
    // reaches 0.96s, plus half of the 0.04s pen, which is 0.98s, so it stays inside the pixmap.
    painter.drawEllipse(centre, 0.40 * s, 0.40 * s);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kFace);
    painter.drawEllipse(centre, 0.30 * s, 0.30 * s);
}

void PaintTicks(QPainter& painter, qreal s, const QPointF& centre) {
    painter.setPen(QPen(kTicks, 0.035 * s, Qt::SolidLine, Qt::RoundCap));
    // Each pass turns 90° about the centre and draws from radius 0.26s to 0.21s. This places marks
    // at the top, right, bottom and left, just inside the 0.30s face.
    for (int quarter = 0; quarter < 4; ++quarter) {
        painter.save();
        painter.translate(centre);
        painter.rotate(90.0 * quarter);
        painter.drawLine(QPointF(0, -0.26 * s), QPointF(0, -0.21 * s));
        painter.restore();
    }
}

void PaintTimesSign(QPainter& painter, qreal s, const QPointF& centre) {
    const qreal arm = 0.12 * s;
    painter.setPen(QPen(kTimes, 0.08 * s, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre + QPointF(-arm, -arm), centre + QPointF(arm, arm));
    painter.drawLine(centre + QPointF(-arm, arm), centre + QPointF(arm, -arm));
}

}  // namespace

QPixmap PaintLogo(int size) {
    QPixmap logo(size, size);
    // The pixmap is cleared to transparent, so everything outside the case shows what lies behind
    // the logo.
    logo.fill(Qt::transparent);
    QPainter painter(&logo);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    // The centre sits below the middle to leave room above it for the crown.
    const QPointF centre(0.5 * s, 0.56 * s);
    PaintCrown(painter, s);
    PaintCase(painter, s, centre);
    PaintTicks(painter, s, centre);
    PaintTimesSign(painter, s, centre);
    return logo;
}

void ShowLogo(QLabel* label) {
    const qreal density = label->devicePixelRatioF();
    // The logo is painted at the label's larger side times the pixel density. For example, a 64 by
    // 64 label at ratio 2 gets a 128-pixel logo; tagged with ratio 2, it draws at 64 logical
    // pixels.
    QPixmap logo = PaintLogo(qRound(qMax(label->width(), label->height()) * density));
    logo.setDevicePixelRatio(density);
    label->setScaledContents(true);
    label->setPixmap(logo);
}

// Painting the seven sizes is a good part of the start, and every window asks for the icon: it
// is painted once per application and let go before the application's own teardown.
QIcon ProgramIcon() {
    // `qAddPostRoutine` resets the icon while the `QCoreApplication` is being destroyed, before
    // static objects are torn down.
    static std::optional<QIcon> icon;
    if (!icon) {
        icon.emplace();
        for (int size : {16, 24, 32, 48, 64, 128, 256}) icon->addPixmap(PaintLogo(size));
        qAddPostRoutine([] { icon.reset(); });
    }
    return *icon;
}

}  // namespace quorvel
