// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include <QCommandLineParser>
#include <QRegularExpression>
#include <ostream>

#include "version_info.h"

namespace lottavo {

namespace {

// Names the program in the usage lines and prefixes each mistake written to standard error.
constexpr char kCommand[] = "lottavo";
// The exit status answerCommandLine returns for a mistake; help and version return 0.
constexpr int kUsageStatus = 2;

// Qt's own options, which the application object takes out of the arguments. They are hidden
// from the usage; those with a value take the next argument, as Qt does.
struct QtOptionC {
    const char* name;
    bool takesValue;
};
// Declared to the parser only so that it accepts them instead of calling them unknown; one that
// takes a value swallows the next argument, so "-style fusion" leaves no positional argument.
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
const QCommandLineOption kLists(
    QStringLiteral("lists"),
    QStringLiteral("Makes N lists (1 to 10000) as N presses of Generate "
                   "would, writes them to standard output and ends, "
                   "without a window."),
    QStringLiteral("N"));
const QCommandLineOption kSeed(QStringLiteral("seed"),
                               QStringLiteral("The seed for --lists, as the seed box takes it "
                                              "(default 0)."),
                               QStringLiteral("S"));
const QCommandLineOption kFormat(QStringLiteral("format"),
                                 QStringLiteral("How --lists writes: text (as the list window "
                                                "saves it, the default), csv or json."),
                                 QStringLiteral("F"));

// Qt's options are single-dash words ("-platform"), so no option is a cluster of letters.
// Options of the program's own join here, in the usage and in the parsing alike.
void describeOptions(QCommandLineParser& parser) {
    // In this mode "-seed 5" reads as "--seed 5", and "-hv" is one unknown option named hv rather
    // than -h and -v.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral("Lottavo, a random integer list generator."));
    parser.addOption(kHelp);
    parser.addOption(kVersion);
    parser.addOption(kLists);
    parser.addOption(kSeed);
    parser.addOption(kFormat);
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
    // The first argument is the program and is skipped; only the part before '=' is compared, so
    // "-foo=1" is shown as "-foo". When nothing matches, the name gets two dashes.
    for (const QString& argument : arguments.mid(1)) {
        const QString typed = argument.section(QLatin1Char('='), 0, 0);
        if (typed == u'-' + name || typed == QStringLiteral("--") + name) return typed;
    }
    return QStringLiteral("--") + name;
}

// Qt's own message, "Missing value after '-platform'.", as one line of ours.
QString asMistake(QString text) {
    // "Missing value after '-platform'." becomes "missing value after '-platform'".
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    if (!text.isEmpty()) text[0] = text[0].toLower();
    return text;
}

// A Mistake request carrying the message; the remaining members are value-initialized.
CommandLineC mistake(const QString& text) {
    return {RequestE::Mistake, text, {}, {}};
}

std::optional<int32_t> listCount(const QString& text) {
    // One to five digits only, so signs, spaces, an empty text and anything long enough to
    // overflow toInt fail here; "00042" passes as 42, while "0" passes the pattern and fails the
    // range check below.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,5}$"));
    if (!digits.match(text).hasMatch()) return std::nullopt;
    const int32_t count = text.toInt();
    if (count < 1 || count > kMostLists) return std::nullopt;
    return count;
}

std::optional<ListFormatE> listFormat(const QString& text) {
    // Exact, case-sensitive names: "CSV" fails.
    if (text == u"text") return ListFormatE::Text;
    if (text == u"csv") return ListFormatE::Csv;
    if (text == u"json") return ListFormatE::Json;
    return std::nullopt;
}

// --lists with its companions, once the parser has taken the command line.
CommandLineC listsRequest(const QCommandLineParser& parser) {
    // Only called when --lists, --seed or --format is set, so without --lists one of the other two
    // is; --seed is named when both stand alone.
    if (!parser.isSet(kLists)) {
        const QCommandLineOption& alone = parser.isSet(kSeed) ? kSeed : kFormat;
        return mistake(QStringLiteral("--%1 goes with --lists").arg(alone.names().front()));
    }
    // Any positional argument beside --lists is a mistake.
    if (!parser.positionalArguments().isEmpty()) {
        return mistake(QStringLiteral("unexpected argument '%1' beside --lists")
                           .arg(parser.positionalArguments().front()));
    }
    const std::optional<int32_t> count = listCount(parser.value(kLists));
    if (!count) {
        return mistake(QStringLiteral("--lists takes a number from 1 to %1, not '%2'")
                           .arg(kMostLists)
                           .arg(parser.value(kLists)));
    }
    const QString formatName =
        parser.isSet(kFormat) ? parser.value(kFormat) : QStringLiteral("text");
    const std::optional<ListFormatE> format = listFormat(formatName);
    if (!format) {
        return mistake(
            QStringLiteral("--format takes text, csv or json, not '%1'").arg(formatName));
    }
    CommandLineC line;
    line.request = RequestE::Lists;
    line.lists.count = *count;
    // The seed is kept as typed and not checked here; without --seed the member keeps
    // CommandLineC's default.
    if (parser.isSet(kSeed)) line.lists.seed = parser.value(kSeed);
    line.lists.format = *format;
    return line;
}

}  // namespace

QStringList argumentList(int argc, const char* const argv[]) {
    QStringList arguments;
    // Decoded by the local 8-bit encoding; argv[0] stays, since the parser expects the program
    // name first.
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

CommandLineC parseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    describeOptions(parser);
    // Unknown options get a message of ours naming the first as typed; any other parse error, such
    // as a missing value, passes Qt's text through asMistake.
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (unknown.isEmpty()) return mistake(asMistake(parser.errorText()));
        return mistake(QStringLiteral("unknown option '%1'").arg(asTyped(arguments, unknown[0])));
    }
    CommandLineC line;
    line.startArguments = parser.positionalArguments();
    // Help wins over version and both win over --lists, so "--help --lists x" answers with help
    // without checking x.
    if (parser.isSet(kHelp)) {
        line.request = RequestE::Help;
    } else if (parser.isSet(kVersion)) {
        line.request = RequestE::Version;
    } else if (parser.isSet(kLists) || parser.isSet(kSeed) || parser.isSet(kFormat)) {
        return listsRequest(parser);
    }
    // With none of these options set, the request stays as CommandLineC gives it.
    return line;
}

QString usageText() {
    QCommandLineParser parser;
    describeOptions(parser);
    // Qt names the program by the application object, which does not exist yet.
    const QString described = parser.helpText();
    // Qt's first help line, its own usage line, is cut off below and replaced by these two, which
    // name kCommand.
    return QStringLiteral(
               "Usage: %1 [options] [arguments...]\n"
               "       %1 --lists N [--seed S] [--format text|csv|json]\n")
               .arg(QLatin1String(kCommand)) +
           described.mid(described.indexOf(QLatin1Char('\n')) + 1) +
           QStringLiteral("\nQt's own options (-platform, -display, -style, ...) work too.\n");
}

QString versionLine() {
    return QString::fromLatin1(kVersionLine);
}

// nullopt tells the caller to carry on and do the work; a number is the exit status to end with.
std::optional<int> answerCommandLine(const CommandLineC& line, std::ostream& out,
                                     std::ostream& err) {
    switch (line.request) {
        case RequestE::Run:
        case RequestE::Lists:
            return std::nullopt;
        case RequestE::Help:
            out << usageText().toStdString() << std::flush;
            return 0;
        case RequestE::Version:
            out << versionLine().toStdString() << std::endl;
            return 0;
        case RequestE::Mistake:
            // A mistake goes to err, followed by the full usage.
            err << kCommand << ": " << line.mistake.toStdString() << '\n'
                << usageText().toStdString() << std::flush;
            return kUsageStatus;
    }
    // Reached only for a value outside the enumerators.
    return std::nullopt;
}

}  // namespace lottavo
