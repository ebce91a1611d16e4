// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include <QCommandLineParser>
#include <iostream>

namespace kurvex {
namespace {

constexpr char kCommand[] = "kurvex";
constexpr int kUsageStatus = 2;

// Qt's own options, which the application object takes out of the arguments. They are hidden
// from the usage; those with a value take the next argument, as Qt does.
struct QtOption {
    const char* name;
    bool takesValue;
};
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

const QCommandLineOption kHelp({QStringLiteral("h"), QStringLiteral("help")},
                               QStringLiteral("Shows this help and ends."));
const QCommandLineOption kVersion({QStringLiteral("v"), QStringLiteral("version")},
                                  QStringLiteral("Shows the version and ends."));

// Qt's options are single-dash words ("-platform"), so no option is a cluster of letters.
void DescribeOptions(QCommandLineParser& parser) {
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral("Kurvex, an equation grapher."));
    parser.addOption(kHelp);
    parser.addOption(kVersion);
    for (const QtOption& qt : kQtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name));
        if (qt.takesValue) option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// The option as it was typed, dashes included, for the message.
QString AsTyped(const QStringList& arguments, const QString& name) {
    for (const QString& argument : arguments.mid(1)) {
        const QString typed = argument.section(QLatin1Char('='), 0, 0);
        if (typed == u'-' + name || typed == QStringLiteral("--") + name) return typed;
    }
    return QStringLiteral("--") + name;
}

// Qt's own message, "Missing value after '-platform'.", as one line of ours.
QString AsMistake(QString text) {
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    if (!text.isEmpty()) text[0] = text[0].toLower();
    return text;
}

CommandLine Mistake(const QString& text) {
    return {CommandLine::Request::Mistake, text};
}

}  // namespace

CommandLine ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    DescribeOptions(parser);
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (unknown.isEmpty()) return Mistake(AsMistake(parser.errorText()));
        return Mistake(QStringLiteral("unknown option '%1'").arg(AsTyped(arguments, unknown[0])));
    }
    if (!parser.positionalArguments().isEmpty())
        return Mistake(
            QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments()[0]));
    if (parser.isSet(kHelp)) return {CommandLine::Request::Help, {}};
    if (parser.isSet(kVersion)) return {CommandLine::Request::Version, {}};
    return {};
}

QString UsageText() {
    QCommandLineParser parser;
    DescribeOptions(parser);
    // Qt names the program by the application object, which does not exist yet.
    const QString described = parser.helpText();
    return QStringLiteral("Usage: %1 [options]\n").arg(QLatin1String(kCommand)) +
           described.mid(described.indexOf(QLatin1Char('\n')) + 1) +
           QStringLiteral("\nQt's own options (-platform, -display, -style, ...) work too.\n");
}

QString VersionLine() {
    return QStringLiteral("Kurvex " KURVEX_VERSION);
}

std::optional<int> AnswerCommandLine(const CommandLine& line, std::ostream& out,
                                     std::ostream& err) {
    switch (line.request) {
        case CommandLine::Request::Run:
            return std::nullopt;
        case CommandLine::Request::Help:
            out << UsageText().toStdString() << std::flush;
            return 0;
        case CommandLine::Request::Version:
            out << VersionLine().toStdString() << std::endl;
            return 0;
        case CommandLine::Request::Mistake:
            err << kCommand << ": " << line.mistake.toStdString() << '\n'
                << UsageText().toStdString() << std::flush;
            return kUsageStatus;
    }
    return std::nullopt;
}

std::optional<int> AnswerCommandLine(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return AnswerCommandLine(ParseCommandLine(arguments), std::cout, std::cerr);
}

}  // namespace kurvex
