// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <iosfwd>
#include <optional>

class QCommandLineParser;

// The command line every program of the project shares: -h/--help and -v/--version answered on
// standard output, Qt's own options (-platform, -style, -display, ...) accepted and left in the
// arguments for the application object, and a wrong command line told on standard error in one
// line naming the mistake and one pointing to --help, with status 2. It runs before any
// application object exists: none can be made without a display, and --help needs none. Each
// program builds it in; no program needs another's.
namespace kq {

// How a program introduces itself on its command line.
struct ProgramCommand {
    QString command;      // "kurvex"
    QString synopsis;     // what follows "Usage: ", a line each form: "kurvex [options]"
    QString description;  // "Kurvex, an equation grapher."
    QString versionLine;  // "Kurvex 0.1.0"
};

enum class Request { Run, Help, Version, Mistake };

inline constexpr int kMistakeStatus = 2;

// main's arguments as text, the program's name first.
QStringList ArgumentList(int argc, const char* const argv[]);

// -h/--help, -v/--version and Qt's own options, hidden from the usage, on a parser to which a
// program may add options of its own.
void DescribeStandardOptions(QCommandLineParser& parser, const ProgramCommand& program);

// Parses `arguments` with `parser`; gives the mistake in one line, nothing when they parse.
std::optional<QString> ParseMistake(QCommandLineParser& parser, const QStringList& arguments);

// Help or Version when asked for, else Run, from a parser that has parsed.
Request StandardRequest(const QCommandLineParser& parser);

// What follows a mistake: "Try 'kurvex --help' for more information."
QString TryHelpLine(const ProgramCommand& program);

// The usage of a program whose options `described` holds.
QString UsageText(const QCommandLineParser& described, const ProgramCommand& program);

// Answers Help and Version on `out`, unflushed (CloseStandardOutput flushes it), and a Mistake
// on `err`. Gives the exit status when the program is to end here, nothing for Run.
std::optional<int> Answer(Request request, const QString& mistake, const QString& usage,
                          const ProgramCommand& program, std::ostream& out, std::ostream& err);

// A program that takes the standard options only, and no arguments.
struct OptionsOnly {
    Request request = Request::Run;
    QString mistake;  // one line, for Mistake
};
OptionsOnly ParseOptionsOnly(const QStringList& arguments, const ProgramCommand& program);
QString OptionsOnlyUsage(const ProgramCommand& program);
std::optional<int> AnswerOptionsOnly(const OptionsOnly& line, const ProgramCommand& program,
                                     std::ostream& out, std::ostream& err);
// Both on main's arguments, answering on the standard streams.
std::optional<int> AnswerOptionsOnly(int argc, char* argv[], const ProgramCommand& program);

}  // namespace kq
