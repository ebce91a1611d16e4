// SPDX-License-Identifier: GPL-3.0-or-later
#include "goes_on_picture.h"

#include <algorithm>
#include <utility>

#include "qimage_canvas.h"

namespace kurvex {

// White, as the window's picture is before its first Go.
GoesOnPicture::GoesOnPicture(int screenWidth, int screenHeight, WindowBoxes& boxes,
                             std::string decimalSeparator,
                             std::function<std::string(const std::string&)> lowerCase)
    : goes_(screenWidth, screenHeight, boxes, std::move(decimalSeparator), std::move(lowerCase)),
      picture_(std::max(1, goes_.PictureWidth()), goes_.PictureHeight(), QImage::Format_RGB32) {
    picture_.fill(Qt::white);
}

// A painter for each press, ended when it returns, as the window's.
void GoesOnPicture::GoButtonClick() {
    QImageCanvas image(picture_);
    DrawingRecorder canvas(image, drawing_);
    goes_.GoButtonClick(canvas);
}

}  // namespace kurvex
