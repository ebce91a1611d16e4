// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPoint>
#include <optional>
#include <string>

class QLabel;
class QWidget;

namespace kurvex {

class Grapher;

// Writes into a one-line label what the picture's pixel under the pointer reads as: pointer
// moves over the picture view update it; leaving the view, or the view's page going away,
// empties it. Nothing is drawn on the picture.
class PointerReadout : public QObject {
    Q_OBJECT
public:
    PointerReadout(QWidget* pictureView, QLabel* line, const Grapher& grapher);

    // After a Go or a Clear, for a pointer that rests over the picture.
    void Refresh();
    // What a gesture on the picture has to say takes the line's place until it says nothing.
    void ShowInstead(std::optional<std::string> text);
    // What was found on the picture stands in the pointer's reading until it says nothing; a
    // gesture's line still comes first.
    void ShowFound(std::optional<std::string> text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* line_;
    const Grapher& grapher_;
    std::optional<QPoint> pixel_;  // under the pointer, while it is over the view
    std::optional<std::string> instead_;
    std::optional<std::string> found_;
};

}  // namespace kurvex
