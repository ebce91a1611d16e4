// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include <QtTest>
#include <sstream>

using lottavo::CommandLineC;
using lottavo::RequestE;

// Tests how the program's arguments become a CommandLineC, the usage and version text, and what
// answerCommandLine writes and returns for a parsed line, all without an application object. Each
// `_data` slot builds rows of arguments with the expected fields, and the slot of the same name
// runs every row through parse and compares the request, start arguments, mistake text or list
// options. answers passes a parsed line to answerCommandLine with string streams as standard
// output and error, so the exit status and the exact text of both streams can be compared.
// Q_DECLARE_METATYPE lets RequestE be used as a QTest data column.
Q_DECLARE_METATYPE(RequestE)

// The command line is read before any application object exists, as in main.
class CommandLineTest : public QObject {
    Q_OBJECT

private:
    // Puts "lottavo" in front as the program's own name, so the rows list only what a user types;
    // the "nothing" row shows that this first word never becomes a start argument.
    static CommandLineC parse(const QStringList& arguments) {
        return lottavo::parseCommandLine(QStringList{"lottavo"} + arguments);
    }

private slots:
    void parsesRequests_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<RequestE>("request");
        QTest::addColumn<QStringList>("startArguments");
        // An empty list, used both for "no arguments typed" and "no start arguments expected".
        const QStringList none;
        QTest::newRow("nothing") << none << RequestE::Run << none;
        QTest::newRow("--help") << QStringList{"--help"} << RequestE::Help << none;
        QTest::newRow("-h") << QStringList{"-h"} << RequestE::Help << none;
        QTest::newRow("--version") << QStringList{"--version"} << RequestE::Version << none;
        QTest::newRow("-v") << QStringList{"-v"} << RequestE::Version << none;
        QTest::newRow("one start argument")
            << QStringList{"alpha"} << RequestE::Run << QStringList{"alpha"};
        // Percent signs in start arguments come back unchanged: they are kept as plain values,
        // never used as formats.
        QTest::newRow("formats are values")
            << QStringList{"%s%n", "%d %x", "third"} << RequestE::Run
            << QStringList{"%s%n", "%d %x", "third"};
        // Qt's own options are dropped together with the word after them when they take a value
        // ("-platform offscreen", "-style fusion"), and alone when they take none ("-reverse");
        // only "alpha" is left.
        QTest::newRow("Qt's options with values are not start arguments")
            << QStringList{"-platform", "offscreen", "alpha", "-style", "fusion", "-reverse"}
            << RequestE::Run << QStringList{"alpha"};
        // Covers both ways of giving a Qt option its value, joined by '=' and as the next word,
        // for the rest of Qt's options that take one.
        QTest::newRow("-style=fusion, -display, -geometry, -stylesheet, -qwindowgeometry")
            << QStringList{"-style=fusion", "-display",         ":1",
                           "-geometry",     "640x480",          "-stylesheet",
                           "look.qss",      "-qwindowgeometry", "800x600"}
            << RequestE::Run << none;
        // After "--" nothing is read as an option, so "--help" becomes a start argument and the
        // request stays Run.
        QTest::newRow("after --, dashes too")
            << QStringList{"--", "-x", "--help"} << RequestE::Run << QStringList{"-x", "--help"};
        // A start argument does not stop --version from being seen, and it is still kept in
        // startArguments.
        QTest::newRow("start arguments beside --version")
            << QStringList{"alpha", "--version"} << RequestE::Version << QStringList{"alpha"};
    }
    void parsesRequests() {
        QFETCH(QStringList, arguments);
        QFETCH(RequestE, request);
        QFETCH(QStringList, startArguments);
        const CommandLineC line = parse(arguments);
        QCOMPARE(line.request, request);
        QCOMPARE(line.startArguments, startArguments);
        // Every accepted row must also leave the mistake empty.
        QCOMPARE(line.mistake, QString());
    }

    void namesMistakes_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("mistake");
        // The count is refused when it falls outside 1 to 10000, whether it is given as the next
        // word or after '='.
        QTest::newRow("no lists") << QStringList{"--lists", "0"}
                                  << "--lists takes a number from 1 to 10000, not '0'";
        QTest::newRow("too many lists") << QStringList{"--lists=10001"}
                                        << "--lists takes a number from 1 to 10000, not '10001'";
        QTest::newRow("lists not a number")
            << QStringList{"--lists", "3x"} << "--lists takes a number from 1 to 10000, not '3x'";
        // A leading '+' is refused even though 3 is within range; the text quotes the value
        // exactly as it was typed.
        QTest::newRow("a signed count")
            << QStringList{"--lists", "+3"} << "--lists takes a number from 1 to 10000, not '+3'";
        QTest::newRow("--lists without its value")
            << QStringList{"--lists"} << "missing value after '--lists'";
        QTest::newRow("unknown format") << QStringList{"--lists", "1", "--format", "xml"}
                                        << "--format takes text, csv or json, not 'xml'";
        // --seed and --format are mistakes unless --lists is also given.
        QTest::newRow("seed alone") << QStringList{"--seed", "5"} << "--seed goes with --lists";
        QTest::newRow("format alone")
            << QStringList{"--format=csv"} << "--format goes with --lists";
        // --lists makes the program print lists, so any start argument beside it is a mistake.
        QTest::newRow("a start argument beside --lists")
            << QStringList{"--lists", "1", "alpha"} << "unexpected argument 'alpha' beside --lists";
        // Options are still checked after the first start argument, so an unknown one is caught
        // there too.
        QTest::newRow("after a start argument")
            << QStringList{"alpha", "--bogus"} << "unknown option '--bogus'";
    }
    void namesMistakes() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, mistake);
        const CommandLineC line = parse(arguments);
        QCOMPARE(line.request, RequestE::Mistake);
        QCOMPARE(line.mistake, mistake);
    }

    void readsListRequests_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("seed");
        QTest::addColumn<int>("format");
        // The format is compared as an int, so ListFormatE needs no metatype declaration for the
        // data column.
        const int text = int(lottavo::ListFormatE::Text), csv = int(lottavo::ListFormatE::Csv),
                  json = int(lottavo::ListFormatE::Json);
        // Without --seed the seed is the text "0"; without --format the format is text.
        QTest::newRow("the seed box's seed and text by default")
            << QStringList{"--lists", "3"} << 3 << "0" << text;
        QTest::newRow("seed and format")
            << QStringList{"--lists=10000", "--seed", "12345", "--format", "json"} << 10000
            << "12345" << json;
        // "--seed=" is accepted and gives an empty seed; Qt's "-platform offscreen" can sit
        // between the options.
        QTest::newRow("options in any order, Qt's beside")
            << QStringList{"--format=csv", "-platform", "offscreen", "--seed=", "--lists", "1"} << 1
            << "" << csv;
        // The parser keeps any seed text, even "-1"; it is refused only later, when lists are
        // made.
        QTest::newRow("a seed the box would refuse is the engine's to refuse")
            << QStringList{"--lists", "2", "--seed", "-1"} << 2 << "-1" << text;
    }
    void readsListRequests() {
        QFETCH(QStringList, arguments);
        QFETCH(int, count);
        QFETCH(QString, seed);
        QFETCH(int, format);
        const CommandLineC line = parse(arguments);
        QCOMPARE(line.mistake, QString());
        QCOMPARE(line.request, RequestE::Lists);
        QCOMPARE(line.lists.count, count);
        QCOMPARE(line.lists.seed, seed);
        QCOMPARE(int(line.lists.format), format);
    }

    void usageNamesTheOptionsButNotQts() {
        const QString usage = lottavo::usageText();
        // The first three lines must match exactly, including the six-space indent that lines up
        // the second form under the first.
        QVERIFY2(usage.startsWith(u"Usage: lottavo [options] [arguments...]\n"
                                  u"       lottavo --lists N [--seed S] [--format text|csv|json]\n"
                                  u"Lottavo, a random integer list generator.\n"),
                 qPrintable(usage));
        QVERIFY(usage.contains(u"--lists <N>"));
        QVERIFY(usage.contains(u"--seed <S>"));
        QVERIFY(usage.contains(u"--format <F>"));
        QVERIFY(usage.contains(u"-h, --help"));
        QVERIFY(usage.contains(u"-v, --version"));
        // Qt's options must not appear in the usage, even though the parser accepts them.
        QVERIFY(!usage.contains(u"--platform"));
        QVERIFY(usage.endsWith(u'\n'));
    }

    // The version the application name shows.
    void versionIsTheProgramsNameAndNumber() {
        QCOMPARE(lottavo::versionLine(), QStringLiteral("Lottavo 2.01"));
    }

    void answers_data() {
        QTest::addColumn<QStringList>("arguments");
        // -1 stands for an empty optional: no exit status, because the program goes on.
        QTest::addColumn<int>("status");  // -1: the program goes on
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        const QString usage = lottavo::usageText();
        QTest::newRow("start arguments") << QStringList{"alpha"} << -1 << QString() << QString();
        QTest::newRow("help") << QStringList{"-h"} << 0 << usage << QString();
        QTest::newRow("version") << QStringList{"-v"} << 0 << QStringLiteral("Lottavo 2.01\n")
                                 << QString();
        const QString tryHelp = QStringLiteral("Try 'lottavo --help' for more information.\n");
        // A mistake writes nothing to standard output; standard error gets the mistake after
        // "lottavo: " and then the help hint, and the status is 2.
        QTest::newRow("mistake") << QStringList{"--bogus"} << 2 << QString()
                                 << "lottavo: unknown option '--bogus'\n" + tryHelp;
        QTest::newRow("a mistake of --lists")
            << QStringList{"--lists", "0"} << 2 << QString()
            << "lottavo: --lists takes a number from 1 to 10000, not '0'\n" + tryHelp;
        QTest::newRow("--seed alone") << QStringList{"--seed", "5"} << 2 << QString()
                                      << "lottavo: --seed goes with --lists\n" + tryHelp;
    }
    void answers() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        std::ostringstream outStream, errStream;
        const std::optional<int> answer =
            lottavo::answerCommandLine(parse(arguments), outStream, errStream);
        // value_or(-1) turns "the program goes on" into the -1 used in the rows.
        QCOMPARE(answer.value_or(-1), status);
        QCOMPARE(QString::fromStdString(outStream.str()), out);
        QCOMPARE(QString::fromStdString(errStream.str()), err);
    }
};

// Creates no application object, so the parser is tested in the same state it meets in main.
QTEST_APPLESS_MAIN(CommandLineTest)

#include "command_line_test.moc"
