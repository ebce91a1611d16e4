// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include <QCommandLineParser>
#include <QRegularExpression>
#include <ostream>

#include "standard_options.h"
#include "version_info.h"

namespace lottavo {

namespace {

// The parser only takes the text after --lists. listCount checks that it is a number in range.
const QCommandLineOption kLists(
    QStringLiteral("lists"),
    QStringLiteral("Makes N lists (1 to 10000) as N presses of Generate "
                   "would, writes them to standard output and ends, "
                   "without a window."),
    QStringLiteral("N"));
// Kept as text. Here it is only copied into the request, with no check of its form.
const QCommandLineOption kSeed(QStringLiteral("seed"),
                               QStringLiteral("The seed for --lists, as the seed box takes it "
                                              "(default 0)."),
                               QStringLiteral("S"));
const QCommandLineOption kFormat(QStringLiteral("format"),
                                 QStringLiteral("How --lists writes: text (as the list window "
                                                "saves it, the default), csv or json."),
                                 QStringLiteral("F"));

// Built on first call and kept. The parser's description, the usage text, the version line and
// answerCommandLine all share this one value.
const kq::ProgramCommand& lottavoCommand() {
    static const kq::ProgramCommand command{
        QStringLiteral("lottavo"),
        QStringLiteral("lottavo [options] [arguments...]\n"
                       "lottavo --lists N [--seed S] [--format text|csv|json]"),
        QStringLiteral("Lottavo, a random integer list generator."),
        QString::fromLatin1(kVersionLine)};
    return command;
}

// Used both for parsing and for the usage text, so the two always list the same options.
void describeOptions(QCommandLineParser& parser) {
    kq::DescribeStandardOptions(parser, lottavoCommand());
    parser.addOption(kLists);
    parser.addOption(kSeed);
    parser.addOption(kFormat);
    parser.addPositionalArgument(QStringLiteral("arguments"),
                                 QStringLiteral("Taken as given; a failed start reports them."),
                                 QStringLiteral("[arguments...]"));
}

// Only the request and the text are set; the start arguments and the lists request keep their
// defaults.
CommandLineC mistake(const QString& text) {
    return {RequestE::Mistake, text, {}, {}};
}

std::optional<int32_t> listCount(const QString& text) {
    // One to five digits and nothing else, so signs, spaces, empty text and longer numbers fail
    // here. Five digits cannot overflow toInt.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,5}$"));
    if (!digits.match(text).hasMatch()) return std::nullopt;
    const int32_t count = text.toInt();
    // The pattern still lets "0" and "99999" through, so the range is checked again. "00042"
    // passes as 42.
    if (count < 1 || count > kMostLists) return std::nullopt;
    return count;
}

// Only exact lowercase names are taken; "CSV" or "Json" are refused.
std::optional<ListFormatE> listFormat(const QString& text) {
    if (text == u"text") return ListFormatE::Text;
    if (text == u"csv") return ListFormatE::Csv;
    if (text == u"json") return ListFormatE::Json;
    return std::nullopt;
}

// --lists with its companions, once the parser has taken the command line.
CommandLineC listsRequest(const QCommandLineParser& parser) {
    // This is reached only when one of the three options is set. If --lists is missing, then
    // --seed or --format was given, and --seed is named first when both were.
    if (!parser.isSet(kLists)) {
        const QCommandLineOption& alone = parser.isSet(kSeed) ? kSeed : kFormat;
        return mistake(QStringLiteral("--%1 goes with --lists").arg(alone.names().front()));
    }
    // With --lists there is no window to hand start arguments to, so any positional argument is a
    // mistake.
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
    // Without --seed, the request keeps "0", the seed box's start text.
    if (parser.isSet(kSeed)) line.lists.seed = parser.value(kSeed);
    line.lists.format = *format;
    return line;
}

}  // namespace

// The order gives the precedence: a parse mistake first, then --help or --version, which win over
// the list options, and only then the list options. Any other line is a plain Run that keeps its
// positional arguments.
CommandLineC parseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    describeOptions(parser);
    if (const std::optional<QString> wrong = kq::ParseMistake(parser, arguments)) {
        return mistake(*wrong);
    }
    CommandLineC line;
    line.startArguments = parser.positionalArguments();
    switch (kq::StandardRequest(parser)) {
        case kq::Request::Help:
            line.request = RequestE::Help;
            break;
        case kq::Request::Version:
            line.request = RequestE::Version;
            break;
        default:
            // Any one of the three options sends the line to listsRequest. Its result replaces
            // `line` completely, including the start arguments.
            if (parser.isSet(kLists) || parser.isSet(kSeed) || parser.isSet(kFormat)) {
                return listsRequest(parser);
            }
    }
    return line;
}

QString usageText() {
    // A fresh parser described as for parsing, so the usage matches what parseCommandLine accepts.
    QCommandLineParser parser;
    describeOptions(parser);
    return kq::UsageText(parser, lottavoCommand());
}

QString versionLine() {
    return lottavoCommand().versionLine;
}

std::optional<int> answerCommandLine(const CommandLineC& line, std::ostream& out,
                                     std::ostream& err) {
    kq::Request request = kq::Request::Run;  // the lists are main's to make
    // Lists maps to Run together with Run, so the answer does not end the program and main goes on
    // to make the lists.
    switch (line.request) {
        case RequestE::Help:
            request = kq::Request::Help;
            break;
        case RequestE::Version:
            request = kq::Request::Version;
            break;
        case RequestE::Mistake:
            request = kq::Request::Mistake;
            break;
        case RequestE::Run:
        case RequestE::Lists:
            break;
    }
    // The usage text is built anew on every call, including calls for Run.
    return kq::Answer(request, line.mistake, usageText(), lottavoCommand(), out, err);
}

}  // namespace lottavo
