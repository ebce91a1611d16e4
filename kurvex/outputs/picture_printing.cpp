// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_printing.h"

namespace kurvex {

// An empty picture or area gives an empty rectangle. For example, a 200×100 picture in a 400×400
// area scales to 400×200, with a margin of (0, 100) that centres it vertically.
QRect FittedRect(QSize picture, const QRect& area) {
    if (picture.isEmpty() || area.isEmpty()) return {};
    const QSize fitted = picture.scaled(area.size(), Qt::KeepAspectRatio);
    const QPoint margin((area.width() - fitted.width()) / 2, (area.height() - fitted.height()) / 2);
    return QRect(area.topLeft() + margin, fitted);
}

void PaintPictureScaled(QPainter& painter, const QImage& picture, const QRect& area) {
    const QRect target = FittedRect(picture.size(), area);
    if (target.isEmpty()) return;
    // Save and restore keep the caller's rendering hints after smoothing is turned off.
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(target, picture);
    painter.restore();
}

}  // namespace kurvex
