// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <functional>
#include <string>

#include "drawing_record.h"
#include "goes_without_picture.h"

namespace kurvex {

// Presses of Go as the grapher's window makes them, drawing on a picture of the window's
// picture's size and recording every step, as the window does for Save Picture As, with no
// widget: the picture needs the application's fonts alone.
class GoesOnPicture {
public:
    GoesOnPicture(int screenWidth, int screenHeight, WindowBoxes& boxes,
                  std::string decimalSeparator,
                  std::function<std::string(const std::string&)> lowerCase);

    void EnterInputs(const Boxes& typed) { goes_.EnterInputs(typed); }
    void GoButtonClick();

    const Grapher& Logic() const { return goes_.Logic(); }
    const Boxes& ShownBoxes() const { return goes_.ShownBoxes(); }
    const QImage& Picture() const { return picture_; }
    // Every drawing step on the picture since it was blank.
    const DrawingRecord& Drawing() const { return drawing_; }

private:
    GoesWithoutPicture goes_;
    QImage picture_;
    DrawingRecord drawing_;
};

}  // namespace kurvex
