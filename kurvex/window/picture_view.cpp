// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_view.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <algorithm>

namespace kurvex {
namespace {

// A blue that neither the curve's red nor the axes' black is mistaken for, light enough that
// the curve shows through.
const QColor kBandFill(0, 120, 215, 56);
const QColor kBandEdge(0, 120, 215, 160);

}  // namespace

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
    if (band_) {
        const QRect band = BandRect();
        painter.fillRect(band, kBandFill);
        painter.fillRect(band.left(), band.top(), 1, band.height(), kBandEdge);
        painter.fillRect(band.right(), band.top(), 1, band.height(), kBandEdge);
    }
}

void PictureView::ShowBand(std::optional<std::pair<int, int>> columns) {
    if (columns == band_) return;
    if (band_) update(BandRect());
    band_ = columns;
    if (band_) update(BandRect());
}

// Down the whole picture, its end columns included.
QRect PictureView::BandRect() const {
    const auto [first, last] = std::minmax(band_->first, band_->second);
    return QRect(first, 0, last - first + 1, picture_.height());
}

}  // namespace kurvex
