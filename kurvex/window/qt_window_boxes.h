// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "window_boxes.h"

namespace kurvex {

// Boxes with an OK button, titled with the program's name; they return once closed.
class QtWindowBoxes : public WindowBoxes {
public:
    void ShowMessage(const std::string& text) override;
    void ShowError(const std::string& text) override;
};

}  // namespace kurvex
