// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include "app_info.h"

namespace quorvel {

kq::ProgramCommand QuorvelCommand() {
    // The last string joins the program's title and its version number with a single space between
    // them.
    return {QStringLiteral("quorvel"), QStringLiteral("quorvel [options]"),
            QStringLiteral("Quorvel, a timed multiplication drill."),
            QString::fromUtf8(kAppTitle) + u' ' + QString::fromStdString(VersionNumber())};
}

}  // namespace quorvel
