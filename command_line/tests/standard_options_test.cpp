// SPDX-License-Identifier: GPL-3.0-or-later
#include "standard_options.h"

#include <QCommandLineParser>
#include <QtTest>
#include <sstream>

using kq::OptionsOnly;
using kq::Request;

// Lets Request serve as a column type in QTest data and be read back by QFETCH.
Q_DECLARE_METATYPE(Request)

namespace {

// Its fields in order are command, synopsis, description and versionLine. The expected texts below
// are built from them, such as "grapher: ..." and "Grapher 1.2.3\n".
const kq::ProgramCommand kProgram{"grapher", "grapher [options]", "Grapher, a test program.",
                                  "Grapher 1.2.3"};

}  // namespace

// The command line is read before any application object exists, as in main.
class StandardOptionsTest : public QObject {
    Q_OBJECT

private slots:
    // Each row lists only the arguments after the program's name, which parsesRequests puts in
    // front. The mistake is empty for every request but Mistake.
    void parsesRequests_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Request>("request");
        QTest::addColumn<QString>("mistake");
        const QString none;
        QTest::newRow("nothing") << QStringList{} << Request::Run << none;
        QTest::newRow("--help") << QStringList{"--help"} << Request::Help << none;
        QTest::newRow("-h") << QStringList{"-h"} << Request::Help << none;
        QTest::newRow("--version") << QStringList{"--version"} << Request::Version << none;
        QTest::newRow("-v") << QStringList{"-v"} << Request::Version << none;
        QTest::newRow("-platform offscreen")
            << QStringList{"-platform", "offscreen"} << Request::Run << none;
        // The two-dash spelling of a Qt option is accepted as well, because single-dash words are
        // parsed as long options.
        QTest::newRow("--platform offscreen")
            << QStringList{"--platform", "offscreen"} << Request::Run << none;
        QTest::newRow("-style fusion") << QStringList{"-style", "fusion"} << Request::Run << none;
        // The value can also be attached with '=' instead of given as the next argument.
        QTest::newRow("-style=fusion") << QStringList{"-style=fusion"} << Request::Run << none;
        QTest::newRow("-display :1") << QStringList{"-display", ":1"} << Request::Run << none;
        QTest::newRow("-geometry, -stylesheet, -reverse")
            << QStringList{"-geometry", "640x480+0+0", "-stylesheet", "look.qss", "-reverse"}
            << Request::Run << none;
        QTest::newRow("-qwindowgeometry, -qwindowtitle")
            << QStringList{"-qwindowgeometry", "800x600", "-qwindowtitle", "Graph"} << Request::Run
            << none;
        // "xcb" is taken as the value of -platform, not left as a positional argument, so
        // --version still decides the request.
        QTest::newRow("a Qt option's value, then --version")
            << QStringList{"-platform", "xcb", "--version"} << Request::Version << none;
        QTest::newRow("--frobnicate")
            << QStringList{"--frobnicate"} << Request::Mistake << "unknown option '--frobnicate'";
        // AsTyped keeps the single dash the user typed.
        QTest::newRow("-x, one dash")
            << QStringList{"-x"} << Request::Mistake << "unknown option '-x'";
        // -h and -v are each valid, yet together they form one unknown long option.
        QTest::newRow("-hv is no cluster")
            << QStringList{"-hv"} << Request::Mistake << "unknown option '-hv'";
        // The value after '=' is dropped from the message, because AsTyped compares only the part
        // before '='.
        QTest::newRow("--frobnicate=3, without its value")
            << QStringList{"--frobnicate=3"} << Request::Mistake << "unknown option '--frobnicate'";
        // A mistake wins over --help, since ParseOptionsOnly checks the parse before reading
        // requests.
        QTest::newRow("a mistake beside --help")
            << QStringList{"--help", "--bogus"} << Request::Mistake << "unknown option '--bogus'";
        // Qt's own error text, lowercased at its start and stripped of its final period by
        // AsMistake.
        QTest::newRow("-platform without its value")
            << QStringList{"-platform"} << Request::Mistake << "missing value after '-platform'";
        // --version takes no value, so Qt reports the attached one and its text is passed on.
        QTest::newRow("--version=2") << QStringList{"--version=2"} << Request::Mistake
                                     << "unexpected value after '--version'";
        // A program that takes options only rejects the first positional argument after an
        // otherwise clean parse.
        QTest::newRow("a file") << QStringList{"curve.txt"} << Request::Mistake
                                << "unexpected argument 'curve.txt'";
    }
    void parsesRequests() {
        QFETCH(QStringList, arguments);
        QFETCH(Request, request);
        QFETCH(QString, mistake);
        // "grapher" is put first because parsing skips the first entry as the program's name.
        const OptionsOnly line = ParseOptionsOnly(QStringList{"grapher"} + arguments, kProgram);
        QCOMPARE(line.request, request);
        QCOMPARE(line.mistake, mistake);
    }

    // The synopsis line comes first, then the description. The hidden Qt options must not show up
    // in the usage; only the closing note mentions them.
    void usageNamesTheOptionsButNotQts() {
        const QString usage = kq::OptionsOnlyUsage(kProgram);
        QVERIFY2(usage.startsWith(u"Usage: grapher [options]\nGrapher, a test program.\n"),
                 qPrintable(usage));
        QVERIFY(usage.contains(u"-h, --help"));
        QVERIFY(usage.contains(u"-v, --version"));
        QVERIFY(!usage.contains(u"--platform"));
        QVERIFY(
            usage.endsWith(u"\nQt's own options (-platform, -display, -style, ...) work too.\n"));
    }

    // Each form of a synopsis on a line of its own, under the first.
    void usageListsEveryForm() {
        kq::ProgramCommand program = kProgram;
        // Two forms separated by '\n' check that the second line is indented to the width of
        // "Usage: ".
        program.synopsis = "grapher [options]\ngrapher --plot FILE";
        QCommandLineParser parser;
        kq::DescribeStandardOptions(parser, program);
        QVERIFY(kq::UsageText(parser, program)
                    .startsWith(u"Usage: grapher [options]\n       grapher --plot FILE\n"
                                u"Grapher, a test program.\n"));
    }

    void answers_data() {
        QTest::addColumn<QStringList>("arguments");
        // answers() maps an empty optional to -1 with value_or, so a row with -1 expects no exit
        // status.
        QTest::addColumn<int>("status");  // -1: the program goes on
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        const QString usage = kq::OptionsOnlyUsage(kProgram);
        QTest::newRow("nothing") << QStringList{} << -1 << QString() << QString();
        // The help row is compared with OptionsOnlyUsage itself, so any change to the usage text
        // keeps this row valid.
        QTest::newRow("help") << QStringList{"-h"} << 0 << usage << QString();
        QTest::newRow("version") << QStringList{"-v"} << 0 << QStringLiteral("Grapher 1.2.3\n")
                                 << QString();
        QTest::newRow("mistake") << QStringList{"--bogus"} << 2 << QString()
                                 << QStringLiteral(
                                        "grapher: unknown option '--bogus'\n"
                                        "Try 'grapher --help' for more information.\n");
        QTest::newRow("an argument") << QStringList{"curve.txt"} << 2 << QString()
                                     << QStringLiteral(
                                            "grapher: unexpected argument 'curve.txt'\n"
                                            "Try 'grapher --help' for more information.\n");
    }
    void answers() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        // Capturing the output in string streams checks exactly what Answer writes, and that
        // nothing goes to the other stream.
        std::ostringstream outStream, errStream;
        const std::optional<int> answer = kq::AnswerOptionsOnly(
            kq::ParseOptionsOnly(QStringList{"grapher"} + arguments, kProgram), kProgram, outStream,
            errStream);
        QCOMPARE(answer.value_or(-1), status);
        QCOMPARE(QString::fromStdString(outStream.str()), out);
        QCOMPARE(QString::fromStdString(errStream.str()), err);
    }

    void argumentListKeepsTheArgumentsInOrder() {
        // "%s" checks that an argument is copied as text, never used as a format. The last
        // argument is raw bytes, compared with their UTF-8 decoding, so this check expects a UTF-8
        // local 8-bit encoding.
        const char* const argv[] = {"grapher", "-platform", "offscreen", "%s",
                                    "gr\xc3\xbc\xc3\x9f"};
        QCOMPARE(kq::ArgumentList(5, argv), (QStringList{"grapher", "-platform", "offscreen", "%s",
                                                         QString::fromUtf8("gr\xc3\xbc\xc3\x9f")}));
    }
};

// Runs without an application object, as main reads its command line before one exists.
QTEST_APPLESS_MAIN(StandardOptionsTest)

#include "standard_options_test.moc"
