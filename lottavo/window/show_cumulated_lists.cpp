// SPDX-License-Identifier: GPL-3.0-or-later
#include "show_cumulated_lists.h"

#include <memory>

#include "cumulator.h"

namespace lottavo {

void showCumulatedLists(RandomizeC& engine, const AppServicesC& services) {
    // The cumulator is built on the run's text even when it will not run. It is destroyed only
    // when the function returns, after the text has been emptied.
    auto cumulator = std::make_unique<CumulatorC>(kCumulatorName, engine.getTextPtr(), services);
    if (engine.getTextPtrLen() > 0 && engine.getCumShown() == 0) {
        // The flag is set before run() so the window cannot be opened a second time.
        engine.setCumShown(1);
        cumulator->run();
    }
    // The text is emptied in every case, including when the window was not shown.
    engine.setTextPtr(0, "");
}

}  // namespace lottavo
