// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialog_units.h"

#include <QStringList>
#include <cstdint>
#include <cstdlib>

namespace lottavo {

QFont templateFont(const DialogTemplateC& dialog) {
    QFont font;
    // The second family is used when the template's face is not installed.
    font.setFamilies({QString::fromLatin1(dialog.fontFace), QStringLiteral("Liberation Mono")});
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSize(dialog.fontPoints);
    return font;
}

DialogBaseUnitsC baseUnitsOf(const QFontMetrics& metrics) {
    const int letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // Rounds the average letter width half up. For example, 375 pixels for the 52 letters gives
    // 375/26 = 14, twice the average of about 7.2, and (14+1)/2 = 7. With 390 pixels, (15+1)/2 = 8
    // for an average of 7.5.
    return {(letters / 26 + 1) / 2, metrics.height()};
}

int mulDiv(int value, int numerator, int denominator) {
    // The 64-bit product cannot overflow before the division.
    const int64_t product = int64_t{value} * numerator;
    const int64_t half = std::abs(int64_t{denominator}) / 2;
    const bool negative = (product < 0) != (denominator < 0);
    // For example, mulDiv(-5, 7, 4): the product is -35 and half is 2, so (35+2)/4 = 9, negated to
    // -9; -8.75 rounds away from zero.
    const int64_t rounded = (std::abs(product) + half) / std::abs(int64_t{denominator});
    return static_cast<int>(negative ? -rounded : rounded);
}

QRect toPixels(const QRect& units, DialogBaseUnitsC base) {
    // For example, with base.x = 7, an x of 10 units gives 70/4 = 17.5, which rounds to 18 pixels.
    return {mulDiv(units.x(), base.x, 4), mulDiv(units.y(), base.y, 8),
            mulDiv(units.width(), base.x, 4), mulDiv(units.height(), base.y, 8)};
}

QSize toPixels(const QSize& units, DialogBaseUnitsC base) {
    return {mulDiv(units.width(), base.x, 4), mulDiv(units.height(), base.y, 8)};
}

}  // namespace lottavo
