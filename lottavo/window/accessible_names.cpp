// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessible_names.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

namespace lottavo {

namespace {

// Vertical spans overlap, edges included: a rect on rows 10 to 21 and one on rows 20 to 30 share a
// line.
bool onSameLine(const QRect& a, const QRect& b) {
    return a.top() <= b.bottom() && b.top() <= a.bottom();
}

// The label ending nearest to the left of box on its line, or null.
QLabel* labelLeftOf(const QRect& box, const QList<QWidget*>& controls) {
    QLabel* nearest = nullptr;
    for (QWidget* control : controls) {
        auto* label = qobject_cast<QLabel*>(control);
        // Skips non-labels and any label whose right edge reaches the box's left edge, that is,
        // one overlapping the box or lying to its right.
        if (label == nullptr || label->geometry().right() >= box.left()) continue;
        if (!onSameLine(label->geometry(), box)) continue;
        // The largest right edge belongs to the closest label.
        if (nearest == nullptr || label->geometry().right() > nearest->geometry().right()) {
            nearest = label;
        }
    }
    return nearest;
}

}  // namespace

void nameControlsForAssistiveTechnology(const QList<QWidget*>& controls) {
    for (QWidget* control : controls) {
        if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            button->setAccessibleName(button->text());
        } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            // An edit box with no label to its left keeps its name; labels and other controls are
            // left as they are.
            if (QLabel* label = labelLeftOf(edit->geometry(), controls)) {
                edit->setAccessibleName(label->text());
                label->setBuddy(edit);
            }
        }
    }
}

}  // namespace lottavo
