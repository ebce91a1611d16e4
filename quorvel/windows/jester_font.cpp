// SPDX-License-Identifier: GPL-3.0-or-later
#include "jester_font.h"

#include <QApplication>
#include <QFontDatabase>

namespace quorvel {

QString JesterFamily() {
    const QString face = QString::fromUtf8(kJesterFace);
    // The installed families are looked up on every call. If the playful face is missing, the
    // application's default family is used instead.
    return QFontDatabase::families().contains(face) ? face : QApplication::font().family();
}

QFont JesterFont(qreal points, bool bold) {
    QFont font(JesterFamily());
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

}  // namespace quorvel
