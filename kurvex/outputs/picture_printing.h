// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSize>

namespace kurvex {

// The largest rectangle of the picture's shape that fits into the area, centred in it.
QRect FittedRect(QSize picture, const QRect& area);

// Paints the picture into the area of the painter's device (a printer's page), as large as
// it fits with its shape kept. Each pixel becomes a sharp block, as on the screen.
void PaintPictureScaled(QPainter& painter, const QImage& picture, const QRect& area);

}  // namespace kurvex
