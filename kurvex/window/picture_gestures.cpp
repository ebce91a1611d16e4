// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_gestures.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <string>

#include "grapher.h"
#include "limit_texts.h"
#include "picture_view.h"
#include "pointer_readout.h"

namespace kurvex {
namespace {

constexpr long double kEighthsPerNotch = 120;  // the wheel's unit of angleDelta

// A box the keyboard types into: Backspace there deletes, wherever the pointer is.
bool TakesTyping(const QWidget* focus) {
    const auto* edit = qobject_cast<const QLineEdit*>(focus);
    return edit && !edit->isReadOnly();
}

}  // namespace

// The picture's column under the pointer, as the pointer's reading takes it; a pointer beyond
// the part of the view on the screen is held at the last column shown, not one the page hides.
int PictureGestures::Column(const QPointF& at) const {
    const int column = static_cast<int>(std::floor(at.x()));
    const QRect shown = view_->visibleRegion().boundingRect();
    return shown.isEmpty() ? column : std::clamp(column, shown.left(), shown.right());
}

PictureGestures::PictureGestures(PictureView* view, PointerReadout* readout, const Grapher& grapher)
    : QObject(view), view_(view), readout_(readout), grapher_(grapher) {
    setObjectName(QStringLiteral("PictureGestures"));
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMs);
    connect(&settle_, &QTimer::timeout, this, &PictureGestures::Settle);
    view_->installEventFilter(this);
}

bool PictureGestures::KeyWatch::eventFilter(QObject*, QEvent* event) {
    return event->type() == QEvent::KeyPress && gestures_.Key(*event);
}

bool PictureGestures::eventFilter(QObject* watched, QEvent* event) {
    if (watched != view_) return false;
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            return Press(static_cast<const QMouseEvent&>(*event));
        case QEvent::MouseMove:
            Move(static_cast<const QMouseEvent&>(*event));
            return false;  // the pointer's reading follows it too
        case QEvent::MouseButtonRelease:
            return Release(static_cast<const QMouseEvent&>(*event));
        case QEvent::Wheel:
            return Wheel(static_cast<const QWheelEvent&>(*event));
        case QEvent::Enter:
        case QEvent::Leave:
            pointerOver_ = event->type() == QEvent::Enter;
            WatchKeys();
            return false;
        default:
            return false;
    }
}

// Only a drawing can be zoomed: before the first Go, and after Clear, a press does nothing.
// Another button pressed during a drag, as for the context menu, ends the drag.
bool PictureGestures::Press(const QMouseEvent& event) {
    if (drag_ != Drag::None) {
        EndDrag();
        return false;
    }
    const Drag drag = DragFor(event.button(), event.modifiers());
    if (drag == Drag::None || Waiting() || !grapher_.LastDrawing().drawn) return false;
    drawing_ = grapher_.LastDrawing();
    drag_ = drag;
    dragButton_ = event.button();
    dragFrom_ = HeldColumn(drawing_, Column(event.position()));
    WatchKeys();
    Move(event);
    return true;
}

// The left button alone zooms; with Shift, or the middle button, pans.
PictureGestures::Drag PictureGestures::DragFor(Qt::MouseButton button,
                                               Qt::KeyboardModifiers modifiers) {
    if (button == Qt::MiddleButton) return Drag::Pan;
    if (button != Qt::LeftButton) return Drag::None;
    if (modifiers & Qt::ShiftModifier) return Drag::Pan;
    return modifiers == Qt::NoModifier ? Drag::Zoom : Drag::None;
}

void PictureGestures::Move(const QMouseEvent& event) {
    if (drag_ == Drag::None) return;
    const int column = Column(event.position());
    if (drag_ == Drag::Zoom) view_->ShowBand(std::pair{dragFrom_, HeldColumn(drawing_, column)});
    Show(DragInterval(column));
}

bool PictureGestures::Release(const QMouseEvent& event) {
    if (drag_ == Drag::None || event.button() != dragButton_) return false;
    const std::optional<XInterval> chosen = DragInterval(Column(event.position()));
    const bool same = SameDrawing();
    EndDrag();
    if (chosen && same) emit IntervalChosen(*chosen);
    return true;
}

std::optional<XInterval> PictureGestures::DragInterval(int column) const {
    if (drag_ == Drag::Zoom) return DraggedInterval(drawing_, dragFrom_, column);
    return PannedInterval(drawing_, HeldColumn(drawing_, column) - dragFrom_);
}

// The notches add up until the wheel rests; a notch that would zoom beyond what the limits can
// hold is not taken.
bool PictureGestures::Wheel(const QWheelEvent& event) {
    if (!(event.modifiers() & Qt::ControlModifier) || drag_ != Drag::None) return false;
    if (!Waiting()) {
        if (!grapher_.LastDrawing().drawn) return true;
        drawing_ = grapher_.LastDrawing();
        notches_ = 0;
        wheelColumn_ = Column(event.position());
    }
    const long double notches = notches_ + event.angleDelta().y() / kEighthsPerNotch;
    const std::optional<XInterval> zoomed = ZoomedInterval(drawing_, wheelColumn_, notches);
    if (zoomed) notches_ = notches;
    if (notches_ == 0) {  // back where it began: nothing to settle
        settle_.stop();
        WatchKeys();
        Show(std::nullopt);
        return true;
    }
    Show(ZoomedInterval(drawing_, wheelColumn_, notches_));
    settle_.start();
    WatchKeys();
    return true;
}

void PictureGestures::Settle() {
    if (notches_ == 0 && !Waiting()) return;
    settle_.stop();
    WatchKeys();
    const std::optional<XInterval> zoomed = ZoomedInterval(drawing_, wheelColumn_, notches_);
    notches_ = 0;
    Show(std::nullopt);
    if (zoomed && SameDrawing()) emit IntervalChosen(*zoomed);
}

bool PictureGestures::Key(const QEvent& event) {
    const auto& key = static_cast<const QKeyEvent&>(event);
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if (key.key() == Qt::Key_Escape && (drag_ != Drag::None || Waiting())) {
        EndDrag();
        settle_.stop();
        WatchKeys();
        notches_ = 0;
        Show(std::nullopt);
        return true;
    }
    if (key.key() == Qt::Key_Backspace && modifiers == Qt::NoModifier && BackspaceGoesBack()) {
        emit BackAsked();
        return true;
    }
    return false;
}

// With the pointer on the picture, in its own window, unless the keys are typing into a box (a
// message box of its own is another window).
bool PictureGestures::BackspaceGoesBack() const {
    return pointerOver_ && drag_ == Drag::None && QApplication::activeWindow() == view_->window() &&
           !TakesTyping(QApplication::focusWidget());
}

void PictureGestures::Show(const std::optional<XInterval>& interval) {
    readout_->ShowInstead(interval ? std::optional(IntervalLine(*interval, drawing_))
                                   : std::nullopt);
}

void PictureGestures::EndDrag() {
    if (drag_ == Drag::None) return;
    drag_ = Drag::None;
    dragButton_ = Qt::NoButton;
    WatchKeys();
    view_->ShowBand(std::nullopt);
    Show(std::nullopt);
}

// While a gesture goes on, Escape ends it wherever the keyboard's focus is; while the pointer
// is on the picture, Backspace reaches it from whatever has the focus.
void PictureGestures::WatchKeys() {
    if (drag_ != Drag::None || Waiting() || pointerOver_)
        QCoreApplication::instance()->installEventFilter(&keyWatch_);
    else
        QCoreApplication::instance()->removeEventFilter(&keyWatch_);
}

// A Go, a Clear or a step back during the gesture leaves it nothing to act on.
bool PictureGestures::SameDrawing() const {
    return grapher_.LastDrawing() == drawing_;
}

}  // namespace kurvex
