// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QWidget>
#include <optional>

namespace kurvex {

// A small ring with a cross at one pixel of the picture, drawn on the view above the picture
// (which never holds it), for what was found there. The pointer passes through it.
class PictureMark : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSize = 15;  // odd: the pixel lies at its centre

    explicit PictureMark(QWidget* view);

    // Over the picture's pixel, or hidden for nothing.
    void ShowAt(std::optional<QPoint> pixel);
    std::optional<QPoint> Pixel() const { return pixel_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<QPoint> pixel_;
};

}  // namespace kurvex
