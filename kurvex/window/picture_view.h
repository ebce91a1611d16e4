// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QWidget>
#include <optional>
#include <utility>

namespace kurvex {

// Shows the picture from its top left corner, at its own size, and over it, while a drag
// chooses an interval, a translucent band across the columns chosen. The band belongs to the
// view: the picture never holds it.
class PictureView : public QWidget {
    Q_OBJECT
public:
    explicit PictureView(const QImage& picture, QWidget* parent = nullptr)
        : QWidget(parent), picture_(picture) {
        setFocusPolicy(Qt::NoFocus);
    }

    // The band over the picture's columns first..last, either way round; none with nothing.
    void ShowBand(std::optional<std::pair<int, int>> columns);
    std::optional<std::pair<int, int>> Band() const { return band_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect BandRect() const;

    const QImage& picture_;
    std::optional<std::pair<int, int>> band_;
};

}  // namespace kurvex
