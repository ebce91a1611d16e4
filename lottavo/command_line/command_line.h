// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <iosfwd>
#include <optional>

#include "list_formats.h"

namespace lottavo {

enum class RequestE { Run, Help, Version, Lists, Mistake };

// Lists to make without a window: how many, from which seed text, written how.
struct ListsRequestC {
    int32_t count = 0;
    QString seed = QStringLiteral("0");  // what the seed box shows at start
    ListFormatE format = ListFormatE::Text;
};

inline constexpr int32_t kMostLists = 10000;

// What the program was asked for on its command line. Qt's own options (-platform, -style,
// -display, ...) are accepted here and left in the arguments for the application object.
struct CommandLineC {
    RequestE request = RequestE::Run;
    QString mistake;             // one line, for Mistake
    QStringList startArguments;  // the positional arguments, in order
    ListsRequestC lists;         // for Lists
};

// arguments: main's, as kq::ArgumentList gives them, the program's name first.
CommandLineC parseCommandLine(const QStringList& arguments);

// The usage shown by --help and after a mistake.
QString usageText();

// "Lottavo 2.01", as the application name shows it.
QString versionLine();

// Answers --help and --version on out and a mistake on err. Gives the exit status when the
// program is to end here, nothing when it is to start. Called before any application object
// exists: none can be made without a display, and --help needs none.
std::optional<int> answerCommandLine(const CommandLineC& line, std::ostream& out,
                                     std::ostream& err);

}  // namespace lottavo
