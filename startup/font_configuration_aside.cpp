// SPDX-License-Identifier: GPL-3.0-or-later
#include "font_configuration_aside.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

namespace kq {

FontConfigurationAside::FontConfigurationAside(Reading reading) {
    try {
        reader_ = std::thread(reading);
    } catch (const std::system_error&) {
    }
}

// fontconfig makes its current configuration once, atomically: should Qt ask for it while this
// thread still reads, one of the two readings is kept and nothing breaks.
void FontConfigurationAside::ReadFontConfiguration() {
    FcInit();
}

FontConfigurationAside::~FontConfigurationAside() {
    Wait();
}

void FontConfigurationAside::Wait() {
    if (reader_.joinable()) reader_.join();
}

}  // namespace kq
