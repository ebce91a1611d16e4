// SPDX-License-Identifier: GPL-3.0-or-later
#include "goes_without_picture.h"

#include <utility>

#include "go_press.h"
#include "layout.h"

namespace kurvex {
namespace {

// The picture nobody looks at.
class NoPicture : public Canvas {
public:
    void SetPenColor(Rgb) override {}
    void SetPenStyle(PenStyle) override {}
    void SetPenWidth(int) override {}
    void MoveTo(int, int) override {}
    void LineTo(int, int) override {}
    void SetFontColor(Rgb) override {}
    void SetFontSize(int) override {}
    void TextOut(int, int, const std::string&) override {}
};

}  // namespace

// The grapher sized as the window sizes it: W and the picture's height follow from the screen
// alone, never from the measured label widths.
GoesWithoutPicture::GoesWithoutPicture(int screenWidth, int screenHeight, WindowBoxes& boxes,
                                       std::string decimalSeparator,
                                       std::function<std::string(const std::string&)> lowerCase)
    : boxes_(boxes),
      decimalSeparator_(std::move(decimalSeparator)),
      lowerCase_(std::move(lowerCase)) {
    const Layout layout = FormCreateLayout(screenWidth, screenHeight, MeasuredWidths{});
    pictureWidth_ = layout.windowWidth;
    pictureHeight_ = kurvex::PictureHeight(layout);
    grapher_.Resize(pictureWidth_, pictureHeight_, layout.windowHeight);
}

void GoesWithoutPicture::EnterInputs(const Boxes& typed) {
    shown_.Equation = typed.Equation;
    shown_.LowLim = typed.LowLim;
    shown_.HighLim = typed.HighLim;
    shown_.SpecX = typed.SpecX;
    shown_.PiItemIndex = typed.PiItemIndex != 0 ? 1 : 0;
}

// No progress hook: a Go without a window is never abandoned, as the window's never is when no
// one can see its progress dialog.
void GoesWithoutPicture::GoButtonClick() {
    NoPicture picture;
    GoButtonClick(picture);
}

void GoesWithoutPicture::GoButtonClick(Canvas& picture) {
    Boxes boxes = shown_;
    Services services{boxes_, picture, decimalSeparator_, lowerCase_, {}};
    const GoOutcome outcome = PressGo(grapher_, boxes, services);
    if (!outcome.completed) return;
    shown_.SpecY = boxes.SpecY;
    shown_.MaxX = boxes.MaxX;
    shown_.MaxY = boxes.MaxY;
    if (outcome.failure) boxes_.ShowError(*outcome.failure);
}

}  // namespace kurvex
