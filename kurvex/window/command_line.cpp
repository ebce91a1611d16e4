// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

namespace kurvex {

// KURVEX_VERSION has to be a string literal, since it is joined to the text before QStringLiteral
// takes it.
kq::ProgramCommand KurvexCommand() {
    return {QStringLiteral("kurvex"), QStringLiteral("kurvex [options]"),
            QStringLiteral("Kurvex, an equation grapher."),
            QStringLiteral("Kurvex " KURVEX_VERSION)};
}

}  // namespace kurvex
