// SPDX-License-Identifier: GPL-3.0-or-later
#include "standard_options.h"

#include <QCommandLineParser>
#include <iostream>

namespace kq {
namespace {

// Qt's own options, which the application object takes out of the arguments. Those with a
// value take the next argument, as Qt does.
struct QtOption {
    // The option's name without dashes. Since single-dash words are parsed as long options, both
    // "-platform" and "--platform" match it.
    const char* name;
    // When true, the option gets a value name, so the parser takes the next argument, or the text
    // after '=', as its value. When false, as for -reverse, the option stands alone.
    bool takesValue;
};
// Each entry is added to the parser hidden from help, only so that parsing accepts it instead of
// reporting an unknown option. The argument list itself is not changed, so the application object
// made later still finds these options.
constexpr QtOption kQtOptions[] = {
    {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},
    {"qwindowtitle", true},    {"session", true},
    {"display", true},         {"geometry", true},
    {"style", true},           {"stylesheet", true},
    {"qmljsdebugger", true},   {"reverse", false},
    {"widgetcount", false},
};

// One option carries both names, so isSet(kHelp) is true for either "-h" or "--help".
const QCommandLineOption kHelp({QStringLiteral("h"), QStringLiteral("help")},
                               QStringLiteral("Shows this help and ends."));
const QCommandLineOption kVersion({QStringLiteral("v"), QStringLiteral("version")},
                                  QStringLiteral("Shows the version and ends."));

// The option as it was typed, dashes included, for the message.
QString AsTyped(const QStringList& arguments, const QString& name) {
    // mid(1) skips the program's name. The first argument that spells the option with one or two
    // dashes wins. When none does, the name is given with two dashes.
    for (const QString& argument : arguments.mid(1)) {
        // Only the part before '=' is compared, so the argument "--frobnicate=3" yields
        // "--frobnicate", without its value.
        const QString typed = argument.section(QLatin1Char('='), 0, 0);
        if (typed == u'-' + name || typed == QStringLiteral("--") + name) return typed;
    }
    return QStringLiteral("--") + name;
}

// Qt's own message, "Missing value after '-platform'.", as one line of ours.
QString AsMistake(QString text) {
    // "Missing value after '-platform'." becomes "missing value after '-platform'". The isEmpty
    // guard keeps an empty text from being indexed at [0].
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    if (!text.isEmpty()) text[0] = text[0].toLower();
    return text;
}

}  // namespace

// argv[0] is kept first because QCommandLineParser::parse treats the first entry as the program's
// name and skips it. Each argument is decoded by the local 8-bit encoding.
QStringList ArgumentList(int argc, const char* const argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// Qt's options are single-dash words ("-platform"), so no option is a cluster of letters.
void DescribeStandardOptions(QCommandLineParser& parser, const ProgramCommand& program) {
    // "-hv" is read as one unknown long option "hv", not as -h followed by -v.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(program.description);
    parser.addOption(kHelp);
    parser.addOption(kVersion);
    for (const QtOption& qt : kQtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name));
        if (qt.takesValue) option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// When unknown options exist, only the first one is reported, spelt as typed: "--help --bogus"
// gives "unknown option '--bogus'". Every other failure, such as a missing or unexpected value,
// takes Qt's own error text.
std::optional<QString> ParseMistake(QCommandLineParser& parser, const QStringList& arguments) {
    if (parser.parse(arguments)) return std::nullopt;
    const QStringList unknown = parser.unknownOptionNames();
    if (unknown.isEmpty()) return AsMistake(parser.errorText());
    return QStringLiteral("unknown option '%1'").arg(AsTyped(arguments, unknown[0]));
}

QString TryHelpLine(const ProgramCommand& program) {
    return QStringLiteral("Try '%1 --help' for more information.").arg(program.command);
}

Request StandardRequest(const QCommandLineParser& parser) {
    // Help is checked before Version, so "-h -v" asks for Help.
    if (parser.isSet(kHelp)) return Request::Help;
    if (parser.isSet(kVersion)) return Request::Version;
    return Request::Run;
}

QString UsageText(const QCommandLineParser& described, const ProgramCommand& program) {
    QString usage;
    // The indent is seven spaces, the width of "Usage: ". The synopsis "a\nb" becomes "Usage: a\n
    // b\n".
    const QString indent(QStringLiteral("Usage: ").size(), u' ');
    for (const QString& form : program.synopsis.split(u'\n')) {
        usage += (usage.isEmpty() ? QStringLiteral("Usage: ") : indent) + form + u'\n';
    }
    // Qt names the program by the application object, which does not exist yet.
    const QString options = described.helpText();
    // Everything up to and including the first newline of Qt's help text is cut, leaving the
    // description and the list of options.
    return usage + options.mid(options.indexOf(QLatin1Char('\n')) + 1) +
           QStringLiteral("\nQt's own options (-platform, -display, -style, ...) work too.\n");
}

std::optional<int> Answer(Request request, const QString& mistake, const QString& usage,
                          const ProgramCommand& program, std::ostream& out, std::ostream& err) {
    switch (request) {
        case Request::Run:
            return std::nullopt;
        // Left for the program's last flush of standard output, which tells why it failed.
        case Request::Help:
            out << usage.toStdString();
            return 0;
        case Request::Version:
            out << program.versionLine.toStdString() << '\n';
            return 0;
        // Standard error is flushed here so both lines are out before the program ends with
        // kMistakeStatus.
        case Request::Mistake:
            err << program.command.toStdString() << ": " << mistake.toStdString() << '\n'
                << TryHelpLine(program).toStdString() << '\n'
                << std::flush;
            return kMistakeStatus;
    }
    // Reached only for a Request value outside its four enumerators.
    return std::nullopt;
}

OptionsOnly ParseOptionsOnly(const QStringList& arguments, const ProgramCommand& program) {
    QCommandLineParser parser;
    DescribeStandardOptions(parser, program);
    // The parse's mistakes are checked first, so a mistake wins over --help.
    if (const std::optional<QString> mistake = ParseMistake(parser, arguments)) {
        return {Request::Mistake, *mistake};
    }
    // Positional arguments are checked only after a clean parse, and only the first one is named.
    if (!parser.positionalArguments().isEmpty()) {
        return {Request::Mistake,
                QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments()[0])};
    }
    return {StandardRequest(parser), {}};
}

// A fresh parser is described the same way as the one that parses, so the usage lists exactly the
// options that are accepted.
QString OptionsOnlyUsage(const ProgramCommand& program) {
    QCommandLineParser parser;
    DescribeStandardOptions(parser, program);
    return UsageText(parser, program);
}

std::optional<int> AnswerOptionsOnly(const OptionsOnly& line, const ProgramCommand& program,
                                     std::ostream& out, std::ostream& err) {
    // The usage is built on every call, including Run and Mistake, where Answer does not print it.
    return Answer(line.request, line.mistake, OptionsOnlyUsage(program), program, out, err);
}

std::optional<int> AnswerOptionsOnly(int argc, char* argv[], const ProgramCommand& program) {
    return AnswerOptionsOnly(ParseOptionsOnly(ArgumentList(argc, argv), program), program,
                             std::cout, std::cerr);
}

}  // namespace kq
