// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_view.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

namespace kurvex {

// The picture's pixels are shown as they are. At a device pixel ratio above 1 (a high
// resolution screen, or QT_SCALE_FACTOR) each becomes a block of screen pixels, never a blend
// of its neighbours: the curve and the figures stay sharp. The page's background shows only
// beside and below the picture, which is opaque: filling under it too would double the work.
void PictureView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (const QRect& beside : event->region().subtracted(picture_.rect()))
        painter.fillRect(beside, palette().window());
    const QRect shown = event->rect() & picture_.rect();
    if (!shown.isEmpty()) painter.drawImage(shown.topLeft(), picture_, shown);
}

}  // namespace kurvex
