// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QRegularExpression>
#include <initializer_list>

namespace kurvex {
namespace {

// Each repeat is collected in order by parser.values in GoesLine. --equation is missing from
// kSingleOptions, so repeating it is allowed.
const QCommandLineOption kEquation(
    QStringLiteral("equation"),
    QStringLiteral("Presses Go for this equation without a window; repeated, one Go each, in "
                   "order, drawn over one picture."),
    QStringLiteral("EQ"));
// The value is passed on as typed; it is not checked as a number here.
const QCommandLineOption kLow(QStringLiteral("low"),
                              QStringLiteral("The low limit of X, as the Low X box reads it."),
                              QStringLiteral("A"));
const QCommandLineOption kHigh(QStringLiteral("high"),
                               QStringLiteral("The high limit of X, as the High X box reads it."),
                               QStringLiteral("B"));
// A flag without a value: GoesLine reads it only through isSet.
const QCommandLineOption kTimesPi(QStringLiteral("times-pi"),
                                  QStringLiteral("The limits are times pi (\"Times Pi\"); "
                                                 "without it they are read as typed (\"Units\")."));
const QCommandLineOption kSpecificX(QStringLiteral("specific-x"),
                                    QStringLiteral("The specific X, never times pi."),
                                    QStringLiteral("X"));
// The value is checked by Screen() in GoesLine, after the combination of options has passed.
const QCommandLineOption kScreen(QStringLiteral("screen"),
                                 QStringLiteral("The screen the window is laid out for, from "
                                                "640x480 to 7680x4320 (default 1024x768)."),
                                 QStringLiteral("WxH"));
// "-" sends the table to standard output, and TableFormatOf then picks Text.
const QCommandLineOption kTable(QStringLiteral("table"),
                                QStringLiteral("Writes the table of values after the last Go to "
                                               "FILE, or to standard output for -."),
                                QStringLiteral("FILE"));
const QCommandLineOption kPicture(QStringLiteral("picture"),
                                  QStringLiteral("Writes the picture after the last Go to FILE, "
                                                 "a PNG image or an SVG picture by its suffix."),
                                  QStringLiteral("FILE"));
// One option serves both --table and --find. ReadFind reads it for --find, and GoesLine's table
// branch reads it for --table.
const QCommandLineOption kFormat(
    QStringLiteral("format"),
    QStringLiteral("How --table writes: text (as Copy All copies it), csv (as Save Table As "
                   "saves it) or json; by default csv for a .csv file, json for a .json file, "
                   "text otherwise. How --find lists: text (default), csv or json."),
    QStringLiteral("F"));
const QCommandLineOption kFind(
    QStringLiteral("find"),
    QStringLiteral("Lists on standard output, instead of writing a table or a picture, every "
                   "zero or turning point of the equation, or every crossing of the two "
                   "equations, across the interval; one a line, X and Y as the window writes "
                   "them."),
    QStringLiteral("zeros|turning-points|crossings"));

// What the window's picture takes beyond the buttons, as kurvex(1) tells it.
const QString kGesturesAndKeys = QStringLiteral(
    "\nOn a drawn picture: drag to zoom in, Shift+drag or the middle button to pan, Ctrl+wheel to "
    "zoom about the pointer; Ctrl++ and Ctrl+- zoom, Ctrl+Shift+Left and Ctrl+Shift+Right pan, "
    "Alt+Left or Backspace goes back; Alt+Z, Alt+T and Alt+C find a zero, a turning point or a "
    "crossing near the pointer, and Ctrl+C copies what was found (all in the picture's menu).\n");

// The options that take their value once.
const std::initializer_list<const QCommandLineOption*> kSingleOptions = {
    &kLow, &kHigh, &kSpecificX, &kScreen, &kTable, &kPicture, &kFormat, &kFind};
// Those that mean something only beside --equation.
const std::initializer_list<const QCommandLineOption*> kGoesOptions = {
    &kLow, &kHigh, &kTimesPi, &kSpecificX, &kScreen, &kTable, &kPicture, &kFormat, &kFind};

// Uses the option's first name: kLow gives "--low".
QString Dashed(const QCommandLineOption& option) {
    return QStringLiteral("--") + option.names().constFirst();
}

// Parsing and KurvexUsage both describe the parser here, so the usage matches what is accepted.
void DescribeOptions(QCommandLineParser& parser) {
    kq::DescribeStandardOptions(parser, KurvexCommand());
    for (const QCommandLineOption* option : {&kEquation, &kLow, &kHigh, &kTimesPi, &kSpecificX,
                                             &kScreen, &kTable, &kPicture, &kFormat, &kFind})
        parser.addOption(*option);
}

// A Mistake line carries only its one-line text; its goes part is empty.
KurvexCommandLine Mistake(const QString& text) {
    return {KurvexRequest::Mistake, text, {}};
}

std::optional<QSize> Screen(const QString& text) {
    // Only digits are allowed, one to five on each side, with no sign or spaces, so toInt always
    // gets a plain number. A value such as "1024 x 768" fails the pattern.
    static const QRegularExpression size(QStringLiteral("^([0-9]{1,5})x([0-9]{1,5})$"));
    const QRegularExpressionMatch match = size.match(text);
    if (!match.hasMatch()) return std::nullopt;
    const QSize screen(match.captured(1).toInt(), match.captured(2).toInt());
    // The size is rejected when either side falls outside kSmallestScreen and kLargestScreen, both
    // bounds included.
    if (screen.width() < kSmallestScreen.width() || screen.height() < kSmallestScreen.height() ||
        screen.width() > kLargestScreen.width() || screen.height() > kLargestScreen.height())
        return std::nullopt;
    return screen;
}

std::optional<PictureFormat> PictureFormatOf(const QString& path) {
    // The suffix is what follows the last dot, compared without case: "Plot.PNG" gives Png. A path
    // without a suffix gives nothing.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"png") return PictureFormat::Png;
    if (suffix == u"svg") return PictureFormat::Svg;
    return std::nullopt;
}

std::optional<TableFormat> TableFormatNamed(const QString& name) {
    // Names are matched exactly and with case: "CSV" is refused.
    if (name == u"text") return TableFormat::Text;
    if (name == u"csv") return TableFormat::Csv;
    if (name == u"json") return TableFormat::Json;
    return std::nullopt;
}

std::optional<CurveQuestion> QuestionNamed(const QString& name) {
    if (name == u"zeros") return CurveQuestion::Zero;
    if (name == u"turning-points") return CurveQuestion::TurningPoint;
    if (name == u"crossings") return CurveQuestion::Crossing;
    return std::nullopt;
}

// --find with the equations it asks about, and the format it lists in.
std::optional<QString> ReadFind(const QCommandLineParser& parser, GoesRequest& goes) {
    // The question is stored before it is checked. On a bad name, GoesLine turns the text returned
    // here into a Mistake.
    goes.find = QuestionNamed(parser.value(kFind));
    if (!goes.find)
        return QStringLiteral("--find takes zeros, turning-points or crossings, not '%1'")
            .arg(parser.value(kFind));
    const bool crossings = *goes.find == CurveQuestion::Crossing;
    // A question about crossings takes exactly two equations, every other question exactly one.
    // Example: "--find zeros" with two --equation gives "--find zeros takes one --equation".
    if (goes.equations.size() != (crossings ? 2 : 1))
        return QStringLiteral("--find %1 takes %2 --equation")
            .arg(parser.value(kFind), crossings ? QStringLiteral("two") : QStringLiteral("one"));
    // Without --format, tableFormat keeps the value it already had.
    if (!parser.isSet(kFormat)) return std::nullopt;
    const std::optional<TableFormat> format = TableFormatNamed(parser.value(kFormat));
    if (!format)
        return QStringLiteral("--format takes text, csv or json, not '%1'")
            .arg(parser.value(kFormat));
    goes.tableFormat = *format;
    return std::nullopt;
}

TableFormat TableFormatOf(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    // "out.CSV" gives Csv and "data.json" gives Json; "-" and every other name give Text.
    if (path != u"-" && suffix == u"csv") return TableFormat::Csv;
    if (path != u"-" && suffix == u"json") return TableFormat::Json;
    return TableFormat::Text;
}

// What is wrong with how the options of a run without a window are combined, if anything.
std::optional<QString> CombinationMistake(const QCommandLineParser& parser) {
    // The checks run in this order, and the first failure is the message. Repeated values are
    // reported first, even without --equation: "--low 1 --low 2" gives "--low is given more than
    // once".
    for (const QCommandLineOption* option : kSingleOptions)
        if (parser.values(*option).size() > 1)
            return QStringLiteral("%1 is given more than once").arg(Dashed(*option));
    // Without --equation, the first companion that is set, in kGoesOptions order, is named.
    if (!parser.isSet(kEquation)) {
        for (const QCommandLineOption* option : kGoesOptions)
            if (parser.isSet(*option))
                return QStringLiteral("%1 goes with --equation").arg(Dashed(*option));
    }
    // From here on, --equation is set: without it, the loop above returned, because GoesLine runs
    // only when some companion or --equation is set.
    if (!parser.isSet(kLow) || !parser.isSet(kHigh))
        return QStringLiteral("--equation needs --low and --high");
    const bool finding = parser.isSet(kFind);
    if (!finding && !parser.isSet(kTable) && !parser.isSet(kPicture))
        return QStringLiteral("--equation needs --table, --picture or both");
    if (finding && (parser.isSet(kTable) || parser.isSet(kPicture)))
        return QStringLiteral("--find goes without --table and --picture");
    if (finding && parser.isSet(kSpecificX))
        return QStringLiteral("--find goes without --specific-x");
    // With --find, --format is allowed without --table, because it then sets how the results are
    // listed.
    if (parser.isSet(kFormat) && !parser.isSet(kTable) && !finding)
        return QStringLiteral("--format goes with --table");
    // Positional arguments are checked last, after every rule about options.
    if (!parser.positionalArguments().isEmpty())
        return QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments()[0]);
    return std::nullopt;
}

// --equation with its companions, once the parser has taken the command line.
KurvexCommandLine GoesLine(const QCommandLineParser& parser) {
    // Once the combination passes, values are checked in the order screen, find, table, picture,
    // and the first bad one ends the parse.
    if (const std::optional<QString> mistake = CombinationMistake(parser)) return Mistake(*mistake);
    KurvexCommandLine line{KurvexRequest::Goes, {}, {}};
    GoesRequest& goes = line.goes;
    // Each equation is one Go, in the order it was typed.
    goes.equations = parser.values(kEquation);
    goes.low = parser.value(kLow);
    goes.high = parser.value(kHigh);
    goes.timesPi = parser.isSet(kTimesPi);
    // An unset --specific-x gives an empty string.
    goes.specificX = parser.value(kSpecificX);
    if (parser.isSet(kScreen)) {
        const std::optional<QSize> screen = Screen(parser.value(kScreen));
        if (!screen)
            return Mistake(QStringLiteral("--screen takes WIDTHxHEIGHT from 640x480 to "
                                          "7680x4320, not '%1'")
                               .arg(parser.value(kScreen)));
        goes.screen = *screen;
    }
    if (parser.isSet(kFind)) {
        if (const std::optional<QString> mistake = ReadFind(parser, goes)) return Mistake(*mistake);
    }
    if (parser.isSet(kTable)) {
        goes.table = parser.value(kTable);
        // "--table=" gives an empty value, which is refused here.
        if (goes.table->isEmpty()) return Mistake(QStringLiteral("--table needs a file or -"));
        // The format comes from the suffix unless --format names one: "--table out.csv --format
        // json" gives Json.
        goes.tableFormat = TableFormatOf(*goes.table);
        if (parser.isSet(kFormat)) {
            const std::optional<TableFormat> format = TableFormatNamed(parser.value(kFormat));
            if (!format)
                return Mistake(QStringLiteral("--format takes text, csv or json, not '%1'")
                                   .arg(parser.value(kFormat)));
            goes.tableFormat = *format;
        }
    }
    if (parser.isSet(kPicture)) {
        goes.picture = parser.value(kPicture);
        // The picture's format comes only from its suffix; --format never applies to it.
        const std::optional<PictureFormat> format = PictureFormatOf(*goes.picture);
        if (!format)
            return Mistake(QStringLiteral("--picture takes a file ending in .png or .svg, not '%1'")
                               .arg(*goes.picture));
        goes.pictureFormat = *format;
    }
    return line;
}

}  // namespace

kq::ProgramCommand KurvexCommand() {
    // KURVEX_VERSION is pasted into the string by literal concatenation, so it has to expand to a
    // string literal.
    return {QStringLiteral("kurvex"),
            QStringLiteral("kurvex [options]\n"
                           "kurvex --equation EQ [--equation EQ2 ...] --low A --high B\n"
                           "       [--times-pi] [--specific-x X] [--screen WxH]\n"
                           "       [--table FILE|-] [--picture FILE.png|FILE.svg] "
                           "[--format text|csv|json]\n"
                           "kurvex --equation EQ [--equation EQ2] --low A --high B [--times-pi]\n"
                           "       [--screen WxH] --find zeros|turning-points|crossings\n"
                           "       [--format text|csv|json]"),
            QStringLiteral("Kurvex, an equation grapher."),
            QStringLiteral("Kurvex " KURVEX_VERSION)};
}

KurvexCommandLine ParseKurvexCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    DescribeOptions(parser);
    if (const std::optional<QString> mistake = kq::ParseMistake(parser, arguments))
        return Mistake(*mistake);
    // Help and Version win once the line parses: "--help --low 1" gives Help without checking the
    // combination of options.
    switch (kq::StandardRequest(parser)) {
        case kq::Request::Help:
            return {KurvexRequest::Help, {}, {}};
        case kq::Request::Version:
            return {KurvexRequest::Version, {}, {}};
        default:
            break;
    }
    // Any companion of --equation leads to GoesLine, so that one given alone is reported there as
    // going with --equation.
    for (const QCommandLineOption* option : kGoesOptions)
        if (parser.isSet(*option)) return GoesLine(parser);
    // Needed because kEquation is not in kGoesOptions.
    if (parser.isSet(kEquation)) return GoesLine(parser);
    if (!parser.positionalArguments().isEmpty())
        return Mistake(
            QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments()[0]));
    // A value-initialised line, with no mistake and no Goes.
    return {};
}

QString KurvexUsage() {
    QCommandLineParser parser;
    DescribeOptions(parser);
    // The gestures and keys are added after the note about Qt's options.
    return kq::UsageText(parser, KurvexCommand()) + kGesturesAndKeys;
}

std::optional<int> AnswerKurvexCommandLine(const KurvexCommandLine& line, std::ostream& out,
                                           std::ostream& err) {
    // Goes also maps to Run, so Answer gives nothing and the program goes on.
    kq::Request request = kq::Request::Run;  // the window and the Goes are main's
    if (line.request == KurvexRequest::Help) request = kq::Request::Help;
    if (line.request == KurvexRequest::Version) request = kq::Request::Version;
    if (line.request == KurvexRequest::Mistake) request = kq::Request::Mistake;
    return kq::Answer(request, line.mistake, KurvexUsage(), KurvexCommand(), out, err);
}

}  // namespace kurvex
