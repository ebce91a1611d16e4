// SPDX-License-Identifier: GPL-3.0-or-later
#include "twips_layout.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "twips.h"

namespace quorvel {
namespace {

// Falls back to 96 dots per inch when there is no primary screen, as when no display is connected.
qreal PrimaryDotsPerInch() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInch() : 96.0;
}

}  // namespace

// The resolution is read once here, so a layout keeps it even if the window later moves to another
// screen.
TwipsLayout::TwipsLayout() : dotsPerInch_(PrimaryDotsPerInch()) {}

int TwipsLayout::Px(int twips) const {
    return TwipsToPixels(twips, dotsPerInch_);
}

QSize TwipsLayout::Size(int width, int height) const {
    return {Px(width), Px(height)};
}

QRect TwipsLayout::Rect(int left, int top, int width, int height) const {
    return {Px(left), Px(top), Px(width), Px(height)};
}

void TwipsLayout::Place(QWidget* widget, int left, int top, int width, int height) const {
    widget->setGeometry(Rect(left, top, width, height));
}

// setFixedSize sets both the minimum and the maximum size, so the user cannot drag the window
// larger or smaller.
void TwipsLayout::SetClientSize(QWidget* window, int width, int height, bool fixed) const {
    if (fixed) {
        window->setFixedSize(Size(width, height));
    } else {
        window->resize(Size(width, height));
    }
}

// Uses the screen's full geometry, taskbars included; a window with no screen is left where it is.
void CentreOnScreen(QWidget* window) {
    const QScreen* screen = window->screen();
    if (!screen) return;
    const QRect area = screen->geometry();
    const QSize outer = window->frameGeometry().size();
    // With a screen 1920 pixels wide at left 0 and a frame 800 wide, the window moves to x = (1920
    // - 800) / 2 = 560.
    window->move(area.left() + (area.width() - outer.width()) / 2,
                 area.top() + (area.height() - outer.height()) / 2);
}

}  // namespace quorvel
