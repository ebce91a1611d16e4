// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <set>
#include <string>

#include "message_sink.h"

namespace kurvex {

// Passes each text on to the boxes the first time only: one Go evaluates the equation some two
// thousand times, and a box per sample for the same cause, each to be closed in turn, reads as
// a hang.
class OnceMessages : public MessageSink {
public:
    explicit OnceMessages(MessageSink& shown) : shown_(shown) {}

    void ShowMessage(const std::string& text) override {
        if (seen_.insert(text).second) shown_.ShowMessage(text);
    }

private:
    MessageSink& shown_;
    std::set<std::string> seen_;
};

}  // namespace kurvex
