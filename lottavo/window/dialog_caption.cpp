// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialog_caption.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionTitleBar>

namespace lottavo {

namespace {

// The state is always active, whatever the focus, and only the label sub-control is asked for, so
// no title-bar buttons are drawn.
QStyleOptionTitleBar titleBarOption(const QWidget& bar) {
    QStyleOptionTitleBar option;
    option.initFrom(&bar);
    option.text = bar.windowTitle();
    option.titleBarFlags = Qt::Window | Qt::WindowTitleHint;
    option.titleBarState = Qt::WindowActive;
    option.state |= QStyle::State_Active;
    option.subControls = QStyle::SC_TitleBarLabel;
    return option;
}

}  // namespace

DialogCaptionC::DialogCaptionC(const QString& title, QWidget* parent) : QWidget(parent) {
    setWindowTitle(title);
}

QSize DialogCaptionC::sizeHint() const {
    const QStyleOptionTitleBar option = titleBarOption(*this);
    // Keeps the current width and takes the height the style gives a title bar.
    return {width(), style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, this)};
}

void DialogCaptionC::paintEvent(QPaintEvent*) {
    const QStyleOptionTitleBar option = titleBarOption(*this);
    QPainter painter(this);
    // The style paints the ground and the title together, from the same option that sizeHint
    // measures.
    style()->drawComplexControl(QStyle::CC_TitleBar, &option, &painter, this);
}

}  // namespace lottavo
