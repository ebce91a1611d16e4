// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <iosfwd>
#include <optional>

namespace kurvex {

// What the program was asked for on its command line. Qt's own options (-platform, -style,
// -display, ...) are accepted here and left in the arguments for the application object.
struct CommandLine {
    enum class Request { Run, Help, Version, Mistake };
    Request request = Request::Run;
    QString mistake;  // one line, for Mistake
};

// arguments: as main received them, the program's name first.
CommandLine ParseCommandLine(const QStringList& arguments);

// The usage shown by --help and after a mistake.
QString UsageText();

// "Kurvex 0.1.0"
QString VersionLine();

// Answers --help and --version on out and a mistake on err. Gives the exit status when the
// program is to end here, nothing when it is to open its window.
std::optional<int> AnswerCommandLine(const CommandLine& line, std::ostream& out, std::ostream& err);

// Both on main's arguments, before any application object exists: none can be made without a
// display, and --help needs none.
std::optional<int> AnswerCommandLine(int argc, char* argv[]);

}  // namespace kurvex
