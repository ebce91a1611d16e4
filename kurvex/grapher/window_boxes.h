// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "engine.h"

namespace kurvex {

// The window's modal boxes: plain messages (the syntax check, the 18-digit rule) and the
// error box that reports a failed command. The window shows real boxes (QtWindowBoxes), the command
// line writes them on standard error and tests record them.
class WindowBoxes : public MessageSink {
public:
    virtual void ShowError(const std::string& text) = 0;
};

}  // namespace kurvex
