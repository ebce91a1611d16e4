// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPoint>
#include <QTimer>
#include <optional>

#include "pointer_reading.h"
#include "zoom_arithmetic.h"

class QEvent;
class QPointF;
class QMouseEvent;
class QWheelEvent;

namespace kurvex {

class Grapher;
class PictureView;
class PointerReadout;

// What the pointer does on the picture to choose another X interval, read against the drawing
// of the last Go. A left-button drag selects the interval between its ends, shown as a band on
// the view; Shift with the left button, or the middle button, drags the picture sideways;
// Ctrl with the wheel narrows or widens it about the pointer, and settles, as one gesture, once
// the wheel has rested for a moment. Meanwhile the status line shows the interval coming; the
// Escape key, or a change of the drawing underneath, drops the gesture. Backspace on the
// picture, with the pointer over it, asks to go back.
class PictureGestures : public QObject {
    Q_OBJECT
public:
    static constexpr int kSettleMs = 300;

    PictureGestures(PictureView* view, PointerReadout* readout, const Grapher& grapher);

    // How long the wheel must rest before its gesture settles.
    void SetSettleDelay(int milliseconds) { settle_.setInterval(milliseconds); }
    // A wheel gesture waiting to settle settles now.
    void Settle();
    bool Waiting() const { return settle_.isActive(); }

signals:
    void IntervalChosen(kurvex::XInterval interval);
    void BackAsked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Drag { None, Zoom, Pan };

    // Hears the application's keys while a gesture goes on or the pointer is on the picture.
    class KeyWatch : public QObject {
    public:
        explicit KeyWatch(PictureGestures& gestures) : gestures_(gestures) {}
        bool eventFilter(QObject* watched, QEvent* event) override;

    private:
        PictureGestures& gestures_;
    };

    int Column(const QPointF& at) const;
    static Drag DragFor(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    bool Press(const QMouseEvent& event);
    void Move(const QMouseEvent& event);
    bool Release(const QMouseEvent& event);
    bool Wheel(const QWheelEvent& event);
    bool Key(const QEvent& event);
    bool BackspaceGoesBack() const;
    std::optional<XInterval> DragInterval(int column) const;
    void Show(const std::optional<XInterval>& interval);
    void EndDrag();
    void WatchKeys();
    bool SameDrawing() const;

    PictureView* view_;
    PointerReadout* readout_;
    const Grapher& grapher_;
    DrawingScale drawing_;  // the drawing the gesture began on
    Drag drag_ = Drag::None;
    Qt::MouseButton dragButton_ = Qt::NoButton;
    int dragFrom_ = 0;
    QTimer settle_;
    long double notches_ = 0;
    int wheelColumn_ = 0;
    bool pointerOver_ = false;
    KeyWatch keyWatch_{*this};
};

}  // namespace kurvex
