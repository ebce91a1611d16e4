// SPDX-License-Identifier: GPL-3.0-or-later
#include "locale_number_format.h"

namespace quorvel {

NumberFormat LocaleNumberFormat(const QLocale& locale) {
    // Only the decimal mark and the two signs are carried over; group separators are not.
    return {locale.decimalPoint().toStdString(), locale.negativeSign().toStdString(),
            locale.positiveSign().toStdString()};
}

}  // namespace quorvel
