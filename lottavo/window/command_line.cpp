#include "command_line.h"

#include <QCommandLineParser>
#include <ostream>

#include "version_info.h"

namespace lottavo {

namespace {

constexpr char kCommand[] = "lottavo";
constexpr int kUsageStatus = 2;

// Qt's own options, which the application object takes out of the arguments. They are hidden
// from the usage; those with a value take the next argument, as Qt does.
struct QtOptionC {
    const char* name;
    bool takesValue;
};
constexpr QtOptionC kQtOptions[] = {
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
// Options of the program's own join here, in the usage and in the parsing alike.
void describeOptions(QCommandLineParser& parser) {
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral("Lottavo, a random integer list generator."));
    parser.addOption(kHelp);
    parser.addOption(kVersion);
    for (const QtOptionC& qt : kQtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name));
        if (qt.takesValue) option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    parser.addPositionalArgument(QStringLiteral("arguments"),
                                 QStringLiteral("Taken as given; a failed start reports them."),
                                 QStringLiteral("[arguments...]"));
}

// The option as it was typed, dashes included, for the message.
QString asTyped(const QStringList& arguments, const QString& name) {
    for (const QString& argument : arguments.mid(1)) {
        const QString typed = argument.section(QLatin1Char('='), 0, 0);
        if (typed == u'-' + name || typed == QStringLiteral("--") + name) return typed;
    }
    return QStringLiteral("--") + name;
}

// Qt's own message, "Missing value after '-platform'.", as one line of ours.
QString asMistake(QString text) {
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    if (!text.isEmpty()) text[0] = text[0].toLower();
    return text;
}

CommandLineC mistake(const QString& text) {
    return {RequestE::Mistake, text, {}};
}

}  // namespace

QStringList argumentList(int argc, const char* const argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

CommandLineC parseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    describeOptions(parser);
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (unknown.isEmpty()) return mistake(asMistake(parser.errorText()));
        return mistake(QStringLiteral("unknown option '%1'").arg(asTyped(arguments, unknown[0])));
    }
    CommandLineC line;
    line.startArguments = parser.positionalArguments();
    if (parser.isSet(kHelp)) {
        line.request = RequestE::Help;
    } else if (parser.isSet(kVersion)) {
        line.request = RequestE::Version;
    }
    return line;
}

QString usageText() {
    QCommandLineParser parser;
    describeOptions(parser);
    // Qt names the program by the application object, which does not exist yet.
    const QString described = parser.helpText();
    return QStringLiteral("Usage: %1 [options] [arguments...]\n").arg(QLatin1String(kCommand)) +
           described.mid(described.indexOf(QLatin1Char('\n')) + 1) +
           QStringLiteral("\nQt's own options (-platform, -display, -style, ...) work too.\n");
}

QString versionLine() {
    return QString::fromLatin1(kVersionLine);
}

std::optional<int> answerCommandLine(const CommandLineC& line, std::ostream& out,
                                     std::ostream& err) {
    switch (line.request) {
        case RequestE::Run:
            return std::nullopt;
        case RequestE::Help:
            out << usageText().toStdString() << std::flush;
            return 0;
        case RequestE::Version:
            out << versionLine().toStdString() << std::endl;
            return 0;
        case RequestE::Mistake:
            err << kCommand << ": " << line.mistake.toStdString() << '\n'
                << usageText().toStdString() << std::flush;
            return kUsageStatus;
    }
    return std::nullopt;
}

}  // namespace lottavo
