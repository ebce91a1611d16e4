// SPDX-License-Identifier: GPL-3.0-or-later
// The form's silver and red, and its fonts sized in pixels so that a screen's scaling of points
// does not change where the texts fit.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>
#include <QWidget>

namespace kurvex {

inline const QColor kSilver(192, 192, 192);
inline const QColor kBandRed(255, 0, 0);

inline QFont PixelFont(const QString& family, int pixels) {
    QFont font(family);
    font.setPixelSize(pixels);
    return font;
}

inline void Fill(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

}  // namespace kurvex
