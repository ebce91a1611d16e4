// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include <QtTest>
#include <sstream>

using kurvex::GoesRequest;
using kurvex::KurvexRequest;
using kurvex::PictureFormat;
using kurvex::TableFormat;

// Registering both request types lets them be stored in QTest data columns and read back with
// QFETCH. Without this, the addColumn and QFETCH calls below have no metatype to work with.
Q_DECLARE_METATYPE(GoesRequest)
Q_DECLARE_METATYPE(KurvexRequest)

namespace {

// The command line as a shell would split it; <empty> stands for an empty argument.
QStringList Line(const QString& arguments) {
    // The program name comes first, as in argv. QProcess::splitCommand honours double quotes, so
    // "\" -1,5e0 \"" stays one argument with its spaces kept.
    QStringList line{QStringLiteral("kurvex")};
    for (const QString& argument : QProcess::splitCommand(arguments))
        line << (argument == u"<empty>" ? QString() : argument);
    return line;
}

// The equation and both limits, but nothing to write. Rows append --table, --picture or --find to
// make a full request, and the trailing space lets them append directly.
const QString kGoes = QStringLiteral("--equation x --low -1 --high 1 ");

}  // namespace

// What the grapher's command line takes, and the one line it answers a mistake with; the
// parsing of the standard options is the shared command line's.
class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    // Checks three things: the version line, the first three usage lines word for word, and that
    // each option is named in the usage. It then checks that ParseOptionsOnly gives the same
    // refusal for a stray argument that the grapher's own parser gives further down.
    void introducesTheGrapher() {
        const kq::ProgramCommand kurvex = kurvex::KurvexCommand();
        QCOMPARE(kurvex.versionLine, QStringLiteral("Kurvex " KURVEX_VERSION));
        const QString usage = kurvex::KurvexUsage();
        QVERIFY(
            usage.startsWith(u"Usage: kurvex [options]\n"
                             u"       kurvex --equation EQ [--equation EQ2 ...] --low A "
                             u"--high B\n"
                             u"              [--times-pi] [--specific-x X] [--screen WxH]\n"));
        QVERIFY(usage.contains(u"\nKurvex, an equation grapher.\n"));
        for (const char* option : {"--equation <EQ>", "--low <A>", "--high <B>", "--times-pi",
                                   "--specific-x <X>", "--screen <WxH>", "--table <FILE>",
                                   "--picture <FILE>", "--format <F>", "-v, --version"})
            QVERIFY2(usage.contains(QString::fromUtf8(option)), option);
        QCOMPARE(kq::ParseOptionsOnly({"kurvex", "curve.txt"}, kurvex).mistake,
                 QStringLiteral("unexpected argument 'curve.txt'"));
    }

    // Without --equation the request is the window, help or version. --help wins even beside a
    // complete Goes request, as the row with kGoes shows.
    void withoutEquationTheWindowOpens_data() {
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<KurvexRequest>("request");
        QTest::newRow("nothing") << "" << KurvexRequest::Window;
        // Qt's own options such as -platform and -style must pass through to the window rather
        // than be reported as unknown.
        QTest::newRow("Qt's own options")
            << "-platform offscreen -style fusion" << KurvexRequest::Window;
        QTest::newRow("help") << "--help" << KurvexRequest::Help;
        QTest::newRow("help beside the Goes") << kGoes + "--table - --help" << KurvexRequest::Help;
        QTest::newRow("version") << "-v" << KurvexRequest::Version;
    }
    void withoutEquationTheWindowOpens() {
        QFETCH(QString, arguments);
        QFETCH(KurvexRequest, request);
        QCOMPARE(kurvex::ParseKurvexCommandLine(Line(arguments)).request, request);
    }

    void eachMistakeIsOneLineAndStatus2_data() {
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<QString>("line");
        // Each row holds a command line and the exact line the parser must answer with, without
        // the "kurvex: " prefix.
        const auto row = [](const char* name, const QString& arguments, const char* line) {
            QTest::newRow(name) << arguments << QString::fromUtf8(line);
        };
        row("unknown option", "--bogus", "unknown option '--bogus'");
        row("an argument beside the window", "curve.txt", "unexpected argument 'curve.txt'");
        row("an argument beside the Goes", kGoes + "--table - curve.txt",
            "unexpected argument 'curve.txt'");
        row("equation without its value", "--equation", "missing value after '--equation'");
        row("low without equation", "--low 1 --high 2 --table -", "--low goes with --equation");
        row("times pi without equation", "--times-pi", "--times-pi goes with --equation");
        row("table without equation", "--table t.csv", "--table goes with --equation");
        row("picture without equation", "--picture p.png", "--picture goes with --equation");
        row("screen without equation", "--screen 800x600", "--screen goes with --equation");
        row("no low", "--equation x --high 1 --table -", "--equation needs --low and --high");
        row("no high", "--equation x --low 1 --table -", "--equation needs --low and --high");
        row("nothing to write", kGoes, "--equation needs --table, --picture or both");
        row("format without table", kGoes + "--picture p.png --format csv",
            "--format goes with --table");
        row("format unknown", kGoes + "--table - --format xml",
            "--format takes text, csv or json, not 'xml'");
        row("low twice", kGoes + "--low 2 --table -", "--low is given more than once");
        row("table twice", kGoes + "--table a --table b", "--table is given more than once");
        row("table empty", kGoes + "--table <empty>", "--table needs a file or -");
        row("picture of another kind", kGoes + "--picture p.gif",
            "--picture takes a file ending in .png or .svg, not 'p.gif'");
        row("picture without suffix", kGoes + "--picture picture",
            "--picture takes a file ending in .png or .svg, not 'picture'");
        row("picture to standard output", kGoes + "--picture -",
            "--picture takes a file ending in .png or .svg, not '-'");
        row("find without equation", "--find zeros", "--find goes with --equation");
        row("find unknown", kGoes + "--find roots",
            "--find takes zeros, turning-points or crossings, not 'roots'");
        row("find beside a table", kGoes + "--find zeros --table -",
            "--find goes without --table and --picture");
        row("find beside a picture", kGoes + "--find zeros --picture p.png",
            "--find goes without --table and --picture");
        row("find beside a specific X", kGoes + "--find zeros --specific-x 1",
            "--find goes without --specific-x");
        row("crossings of one equation", kGoes + "--find crossings",
            "--find crossings takes two --equation");
        row("zeros of two equations", kGoes + "--equation x^2 --find zeros",
            "--find zeros takes one --equation");
        row("find twice", kGoes + "--find zeros --find zeros", "--find is given more than once");
        row("find in an unknown format", kGoes + "--find zeros --format xml",
            "--format takes text, csv or json, not 'xml'");
        // Each screen breaks one rule: a missing part, a wrong separator or a sign. Others are one
        // pixel below 640x480 or above 7680x4320 in a single dimension, far too large, three
        // parts, or a leading space.
        const char* screenMistakes[] = {"1024",      "1024x",       "x768",       "1024*768",
                                        "-1024x768", "639x480",     "640x479",    "7681x4320",
                                        "7680x4321", "99999x99999", "1024x768x2", " 1024x768"};
        for (const char* screen : screenMistakes) {
            // The screen is quoted so that " 1024x768" reaches the parser as one argument with its
            // space. The row name carries the screen so that failing rows can be told apart.
            QTest::newRow(qPrintable(QStringLiteral("screen '%1'").arg(screen)))
                << kGoes + "--table - --screen \"" + screen + "\""
                << QStringLiteral("--screen takes WIDTHxHEIGHT from 640x480 to 7680x4320, not '%1'")
                       .arg(screen);
        }
    }
    // A mistake must be parsed as Mistake with exactly the expected line. Answering it must give
    // status 2 and nothing on standard output. The first line of standard error must be that line
    // after "kurvex: "; any later lines of standard error are not checked.
    void eachMistakeIsOneLineAndStatus2() {
        QFETCH(QString, arguments);
        QFETCH(QString, line);
        const kurvex::KurvexCommandLine parsed = kurvex::ParseKurvexCommandLine(Line(arguments));
        QCOMPARE(parsed.request, KurvexRequest::Mistake);
        QCOMPARE(parsed.mistake, line);
        std::ostringstream out, err;
        QCOMPARE(kurvex::AnswerKurvexCommandLine(parsed, out, err), std::optional<int>(2));
        QCOMPARE(out.str(), std::string());
        const QString told = QString::fromStdString(err.str());
        QCOMPARE(told.section(u'\n', 0, 0), QStringLiteral("kurvex: ") + line);
    }

    // plain is what kGoes + "--table -" must give. Each later row copies it and changes only the
    // fields its options touch, so a parse that disturbs any other field fails the comparison.
    void eachOptionReachesTheGoes_data() {
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<GoesRequest>("expected");
        GoesRequest plain;
        plain.equations = {"x"};
        plain.low = "-1";
        plain.high = "1";
        plain.table = "-";
        const auto row = [](const char* name, const QString& arguments, const GoesRequest& goes) {
            QTest::newRow(name) << arguments << goes;
        };
        row("the least", kGoes + "--table -", plain);

        GoesRequest two = plain;
        two.equations = {"x", "(x^2)/10-5", "SIN(X)"};
        row("equations in order",
            "--equation x --equation (x^2)/10-5 --equation SIN(X) --low -1 --high 1 --table -",
            two);

        GoesRequest typed = plain;
        // Limits and specific X are kept exactly as typed, spaces and comma included. Reading them
        // as numbers is left to the Goes, where the locale decides the decimal sign.
        typed.low = " -1,5e0 ";
        typed.high = "abc";
        typed.specificX = "0,25";
        row("limits and specific X as typed",
            "--equation x --low \" -1,5e0 \" --high abc --specific-x 0,25 --table -", typed);

        GoesRequest empty = plain;
        // An empty --low is kept as an empty string, not as a missing value, just as an empty box
        // would be.
        empty.low = "";
        row("an empty limit, as an empty box", "--equation x --low <empty> --high 1 --table -",
            empty);

        GoesRequest pi = plain;
        pi.timesPi = true;
        row("times pi", kGoes + "--times-pi --table -", pi);

        GoesRequest screen = plain;
        screen.screen = QSize(1920, 1080);
        row("screen", kGoes + "--screen 1920x1080 --table -", screen);
        screen.screen = QSize(640, 480);
        row("smallest screen", kGoes + "--screen 640x480 --table -", screen);
        screen.screen = QSize(7680, 4320);
        row("largest screen", kGoes + "--screen 7680x4320 --table -", screen);

        GoesRequest csv = plain;
        // The suffix is matched without regard to case, so "t.CSV" chooses CSV.
        csv.table = "t.CSV";
        csv.tableFormat = TableFormat::Csv;
        row("a .csv table is CSV", kGoes + "--table t.CSV", csv);
        GoesRequest json = plain;
        json.table = "t.json";
        json.tableFormat = TableFormat::Json;
        row("a .json table is JSON", kGoes + "--table t.json", json);
        // A table ending in .txt leaves tableFormat at the GoesRequest default, which stands for
        // text here.
        GoesRequest text = plain;
        text.table = "t.txt";
        row("any other table is text", kGoes + "--table t.txt", text);
        GoesRequest chosen = plain;
        chosen.table = "t.csv";
        chosen.tableFormat = TableFormat::Json;
        // An explicit --format beats the suffix: "t.csv" is written as JSON. When the table is "-"
        // there is no suffix, so only --format chooses.
        row("format wins over the suffix", kGoes + "--table t.csv --format json", chosen);
        chosen.table = "-";
        chosen.tableFormat = TableFormat::Csv;
        row("format on standard output", kGoes + "--table - --format csv", chosen);

        GoesRequest png = plain;
        // table is optional; a picture alone leaves it unset. The format is not set either, so the
        // default must fit "graph.PNG".
        png.table.reset();
        png.picture = "graph.PNG";
        row("a PNG picture alone", kGoes + "--picture graph.PNG", png);
        // svg keeps plain's "--table -", so both outputs are requested at once. Only the .svg
        // suffix changes pictureFormat.
        GoesRequest svg = plain;
        svg.picture = "out/graph.svg";
        svg.pictureFormat = PictureFormat::Svg;
        row("an SVG picture beside the table", kGoes + "--table - --picture out/graph.svg", svg);
    }
    // Each field is compared on its own so that a failure names the field. Answering a Goes
    // request then gives nullopt and writes nothing to either stream, unlike help, version or a
    // mistake.
    void eachOptionReachesTheGoes() {
        QFETCH(QString, arguments);
        QFETCH(GoesRequest, expected);
        const kurvex::KurvexCommandLine parsed = kurvex::ParseKurvexCommandLine(Line(arguments));
        QCOMPARE(parsed.mistake, QString());
        QCOMPARE(parsed.request, KurvexRequest::Goes);
        const GoesRequest& goes = parsed.goes;
        QCOMPARE(goes.equations, expected.equations);
        QCOMPARE(goes.low, expected.low);
        QCOMPARE(goes.high, expected.high);
        QCOMPARE(goes.specificX, expected.specificX);
        QCOMPARE(goes.timesPi, expected.timesPi);
        QCOMPARE(goes.screen, expected.screen);
        QCOMPARE(goes.table, expected.table);
        QCOMPARE(goes.tableFormat, expected.tableFormat);
        QCOMPARE(goes.picture, expected.picture);
        QCOMPARE(goes.pictureFormat, expected.pictureFormat);
        std::ostringstream out, err;
        QCOMPARE(kurvex::AnswerKurvexCommandLine(parsed, out, err), std::nullopt);
        QCOMPARE(out.str() + err.str(), std::string());
    }
};

// No application object is made, so parsing and answering run here without any Qt application.
QTEST_APPLESS_MAIN(CommandLineTest)

#include "command_line_test.moc"
