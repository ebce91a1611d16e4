// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

#include "grapher.h"
#include "window_boxes.h"

namespace kurvex {

// Presses of Go as the grapher's window makes them, for what they write into the boxes and the
// table, with no window: the boxes are the texts its edit boxes would hold and the picture a
// canvas that keeps nothing, so that nothing is laid out, measured or drawn. What a Go writes
// outside the picture never depends on the picture: the table and the boxes come out as the
// window's would on a screen of that size. A caller that wants the picture lends a canvas of
// the window's picture's size to each press.
class GoesWithoutPicture {
public:
    // boxes: where the window's boxes are shown; decimalSeparator and lowerCase: the window's
    // locale, as its Services lend them to Go.
    GoesWithoutPicture(int screenWidth, int screenHeight, WindowBoxes& boxes,
                       std::string decimalSeparator,
                       std::function<std::string(const std::string&)> lowerCase);

    // As TGraphForm's: the equation, the limits, the specific X and the units are typed, the
    // output boxes left alone.
    void EnterInputs(const Boxes& typed);
    void GoButtonClick();
    // The same press, drawing on the picture as the window draws on its own.
    void GoButtonClick(Canvas& picture);

    // The window's picture on that screen: W wide, and as high as its Graph page shows.
    int PictureWidth() const { return pictureWidth_; }
    int PictureHeight() const { return pictureHeight_; }

    const Grapher& Logic() const { return grapher_; }
    const Boxes& ShownBoxes() const { return shown_; }

private:
    Grapher grapher_;
    int pictureWidth_ = 0, pictureHeight_ = 0;
    Boxes shown_;  // empty, "Times Pi" chosen, as the window starts
    WindowBoxes& boxes_;
    std::string decimalSeparator_;
    std::function<std::string(const std::string&)> lowerCase_;
};

}  // namespace kurvex
