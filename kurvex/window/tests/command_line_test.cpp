// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include <QtTest>
#include <sstream>

using kurvex::CommandLine;
using Request = kurvex::CommandLine::Request;

Q_DECLARE_METATYPE(Request)

// The command line is read before any application object exists, as in main.
class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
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
        QTest::newRow("--platform offscreen")
            << QStringList{"--platform", "offscreen"} << Request::Run << none;
        QTest::newRow("-style fusion") << QStringList{"-style", "fusion"} << Request::Run << none;
        QTest::newRow("-style=fusion") << QStringList{"-style=fusion"} << Request::Run << none;
        QTest::newRow("-display :1") << QStringList{"-display", ":1"} << Request::Run << none;
        QTest::newRow("-geometry, -stylesheet, -reverse")
            << QStringList{"-geometry", "640x480+0+0", "-stylesheet", "look.qss", "-reverse"}
            << Request::Run << none;
        QTest::newRow("-qwindowgeometry, -qwindowtitle")
            << QStringList{"-qwindowgeometry", "800x600", "-qwindowtitle", "Graph"} << Request::Run
            << none;
        QTest::newRow("a Qt option's value, then --version")
            << QStringList{"-platform", "xcb", "--version"} << Request::Version << none;
        QTest::newRow("--frobnicate")
            << QStringList{"--frobnicate"} << Request::Mistake << "unknown option '--frobnicate'";
        QTest::newRow("-x, one dash")
            << QStringList{"-x"} << Request::Mistake << "unknown option '-x'";
        QTest::newRow("-hv is no cluster")
            << QStringList{"-hv"} << Request::Mistake << "unknown option '-hv'";
        QTest::newRow("--frobnicate=3, without its value")
            << QStringList{"--frobnicate=3"} << Request::Mistake << "unknown option '--frobnicate'";
        QTest::newRow("a mistake beside --help")
            << QStringList{"--help", "--bogus"} << Request::Mistake << "unknown option '--bogus'";
        QTest::newRow("-platform without its value")
            << QStringList{"-platform"} << Request::Mistake << "missing value after '-platform'";
        QTest::newRow("--version=2") << QStringList{"--version=2"} << Request::Mistake
                                     << "unexpected value after '--version'";
        QTest::newRow("a file") << QStringList{"curve.txt"} << Request::Mistake
                                << "unexpected argument 'curve.txt'";
    }
    void parsesRequests() {
        QFETCH(QStringList, arguments);
        QFETCH(Request, request);
        QFETCH(QString, mistake);
        const CommandLine line = kurvex::ParseCommandLine(QStringList{"kurvex"} + arguments);
        QCOMPARE(line.request, request);
        QCOMPARE(line.mistake, mistake);
    }

    void usageNamesTheOptionsButNotQts() {
        const QString usage = kurvex::UsageText();
        QVERIFY2(usage.startsWith(u"Usage: kurvex [options]\nKurvex, an equation grapher.\n"),
                 qPrintable(usage));
        QVERIFY(usage.contains(u"-h, --help"));
        QVERIFY(usage.contains(u"-v, --version"));
        QVERIFY(!usage.contains(u"--platform"));
        QVERIFY(usage.endsWith(u'\n'));
    }

    void versionIsTheProgramsNameAndNumber() {
        QCOMPARE(kurvex::VersionLine(), QStringLiteral("Kurvex " KURVEX_VERSION));
    }

    void answers_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");  // -1: the program goes on
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        const QString usage = kurvex::UsageText();
        QTest::newRow("nothing") << QStringList{} << -1 << QString() << QString();
        QTest::newRow("help") << QStringList{"-h"} << 0 << usage << QString();
        QTest::newRow("version") << QStringList{"-v"} << 0 << kurvex::VersionLine() + u'\n'
                                 << QString();
        QTest::newRow("mistake") << QStringList{"--bogus"} << 2 << QString()
                                 << QStringLiteral("kurvex: unknown option '--bogus'\n") + usage;
    }
    void answers() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        std::ostringstream outStream, errStream;
        const std::optional<int> answer = kurvex::AnswerCommandLine(
            kurvex::ParseCommandLine(QStringList{"kurvex"} + arguments), outStream, errStream);
        QCOMPARE(answer.value_or(-1), status);
        QCOMPARE(QString::fromStdString(outStream.str()), out);
        QCOMPARE(QString::fromStdString(errStream.str()), err);
    }
};

QTEST_APPLESS_MAIN(CommandLineTest)

#include "command_line_test.moc"
