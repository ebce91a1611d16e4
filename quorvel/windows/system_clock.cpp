// SPDX-License-Identifier: GPL-3.0-or-later
#include "system_clock.h"

#include <QTime>

#include "time_message.h"

namespace quorvel {

// Takes the milliseconds since local midnight and turns them into a fraction of the day with
// DayFraction.
double SystemClock::Now() const {
    return DayFraction(QTime::currentTime().msecsSinceStartOfDay());
}

}  // namespace quorvel
