// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KQ_STARTUP_FONT_CONFIGURATION_ASIDE_H
#define KQ_STARTUP_FONT_CONFIGURATION_ASIDE_H

#include <thread>

namespace kq {

// Reads the desktop's font configuration (fontconfig's XML files and font caches, a few
// milliseconds of work) on a second thread while the application object connects to the
// display, so the first text a window measures does not wait for it. Made before the
// application object, waited for right after it:
//
//     kq::FontConfigurationAside fonts;
//     QApplication application(argc, argv);
//     fonts.Wait();
//
// Where no thread can be started the configuration is read on first use, as it would be anyway.
class FontConfigurationAside {
public:
    using Reading = void (*)();
    // reading: what reads the configuration; tests hand in their own.
    explicit FontConfigurationAside(Reading reading = ReadFontConfiguration);
    ~FontConfigurationAside();
    FontConfigurationAside(const FontConfigurationAside&) = delete;
    FontConfigurationAside& operator=(const FontConfigurationAside&) = delete;

    // Returns once the configuration has been read; at once after the first call.
    void Wait();

    static void ReadFontConfiguration();

private:
    std::thread reader_;
};

}  // namespace kq

#endif
