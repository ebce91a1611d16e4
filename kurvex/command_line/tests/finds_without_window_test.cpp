// SPDX-License-Identifier: GPL-3.0-or-later
// kurvex --find, run as a user runs it: the real program, its standard output and its status.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

#include "kurvex_process.h"

namespace {

// No display can be reached: Qt is told to use X, and the display named has no server.
Run RunWithoutDisplay(const QStringList& arguments, const QString& locale = QStringLiteral("C"),
                      const QString& outputFile = {}) {
    // The empty fourth argument and the optional outputFile go straight to RunKurvex. Status 0
    // under this platform shows that --find needs no display.
    return RunKurvex(arguments, locale, Platform::XcbWithDisplay, {}, outputFile);
}

QStringList Arguments(const QString& line) {
    // The line is split as a shell would, so a quoted equation such as "sin x" stays one argument.
    return QProcess::splitCommand(line);
}

}  // namespace

class FindsWithoutWindowTest : public QObject {
    Q_OBJECT

private slots:
    void listsEveryOneAcrossTheInterval_data() {
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QByteArray>("out");
        // --times-pi multiplies the limits -2 and 2 by pi, so the scan covers about -6.28 to 6.28
        // and finds the five multiples of pi. Y is printed as computed, tiny residues included,
        // with 18 decimals.
        QTest::newRow("zeros of the sine, times pi")
            << "--equation sin(x) --low -2 --high 2 --times-pi --find zeros"
            << "C"
            << QByteArray(
                   "Zero at X = -6.283185307179586480 (Y = -0.000000000000000003)\n"
                   "Zero at X = -3.141592653589793240 (Y = 0.000000000000000002)\n"
                   "Zero at X = 0.000000000000000000 (Y = 0.000000000000000000)\n"
                   "Zero at X = 3.141592653589793240 (Y = -0.000000000000000002)\n"
                   "Zero at X = 6.283185307179586480 (Y = 0.000000000000000003)\n");
        QTest::newRow("turning points of the sine")
            << "--equation SIN(X) --low -2 --high 2 --times-pi --find turning-points"
            << "C"
            << QByteArray(
                   "Maximum at X = -4.712388980384689860, Y = 1.000000000000000000\n"
                   "Minimum at X = -1.570796326794896620, Y = -1.000000000000000000\n"
                   "Maximum at X = 1.570796326794896620, Y = 1.000000000000000000\n"
                   "Minimum at X = 4.712388980384689860, Y = -1.000000000000000000\n");
        // x^2 meets the constant 0.0001 at x = -0.01 and x = 0.01. CSV starts with a Kind,X,Y
        // heading, and every line ends in CR LF.
        QTest::newRow("crossings as CSV")
            << "--equation x^2 --equation 0.0001 --low -1 --high 1 --find crossings --format csv"
            << "C"
            << QByteArray(
                   "Kind,X,Y\r\n"
                   "crossing,-0.010000000000000000,0.000100000000000000\r\n"
                   "crossing,0.010000000000000000,0.000100000000000000\r\n");
        // Under de_DE the decimal sign is a comma, so the separator becomes a semicolon. The root
        // of two is printed with the comma.
        QTest::newRow("the root of two with the locale's comma")
            << "--equation x^2-2 --low 0 --high 3 --find zeros --format csv"
            << "de_DE.UTF-8"
            << QByteArray("Kind;X;Y\r\nzero;1,414213562373095050;0,000000000000000000\r\n");
        // (x-1)*(x-1) touches zero at 1 without going below it. Nothing is listed, and the status
        // is still 0.
        QTest::newRow("a double root is no zero")
            << "--equation (x-1)*(x-1) --low -2 --high 3 --find zeros"
            << "C" << QByteArray();
        // CSV keeps its heading even when nothing is found, while text gives no output at all.
        QTest::newRow("nothing found as CSV")
            << "--equation x^2+1 --low -1 --high 1 --find zeros --format csv"
            << "C" << QByteArray("Kind,X,Y\r\n");
        // With low above high nothing is scanned. That is neither a refusal nor an error: status 0
        // and empty output.
        QTest::newRow("limits the wrong way round: nothing scanned")
            << "--equation x --low 1 --high -1 --find zeros"
            << "C" << QByteArray();
    }
    void listsEveryOneAcrossTheInterval() {
        QFETCH(QString, arguments);
        QFETCH(QString, locale);
        QFETCH(QByteArray, out);
        const Run run = RunWithoutDisplay(Arguments(arguments), locale);
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, out);
    }

    // x^3-x turns at x = -1/sqrt(3), about -0.57735, as a maximum, and at +1/sqrt(3) as a minimum
    // with y = 1/(3*sqrt(3)) - 1/sqrt(3), about -0.3849. JSON gives the numbers as strings,
    // compared on their first 12 characters.
    void jsonListsKindXAndY() {
        Run run = RunWithoutDisplay(
            Arguments("--equation x^3-x --low -2 --high 2 --find turning-points --format json"));
        QCOMPARE(run.status, 0);
        QJsonObject json = QJsonDocument::fromJson(run.out).object();
        QCOMPARE(json["equations"].toArray(), QJsonArray{"x^3-x"});
        const QJsonArray found = json["found"].toArray();
        QCOMPARE(found.size(), 2);
        QCOMPARE(found[0]["kind"].toString(), QStringLiteral("maximum"));
        QCOMPARE(found[0]["x"].toString().left(12), QStringLiteral("-0.577350269"));
        QCOMPARE(found[1]["kind"].toString(), QStringLiteral("minimum"));
        QCOMPARE(found[1]["y"].toString().left(12), QStringLiteral("-0.384900179"));

        run = RunWithoutDisplay(
            Arguments("--equation x^2+1 --low -1 --high 1 --find zeros --format json"));
        QCOMPARE(run.status, 0);
        json = QJsonDocument::fromJson(run.out).object();
        QVERIFY(json.contains("found"));
        QCOMPARE(json["found"].toArray(), QJsonArray());
    }

    void aRefusedInputListsNothing_data() {
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<QByteArray>("err");
        QTest::newRow("refused equation")
            << "--equation \"sin x\" --low -1 --high 1 --find zeros"
            << QByteArray("kurvex: Syntax Error - equation containes unrecognised characters\n");
        QTest::newRow("refused second equation")
            << "--equation x --equation \"sin x\" --low -1 --high 1 --find crossings"
            << QByteArray("kurvex: Syntax Error - equation containes unrecognised characters\n");
        QTest::newRow("a limit that is not a number")
            << "--equation x --low -1 --high abc --find zeros"
            << QByteArray("kurvex: 'abc' is not a valid floating point value\n");
    }
    // A refused equation or limit gives status 1 and exactly the window's error line after
    // "kurvex: ". Nothing is printed on standard output. This holds for crossings too when only
    // the second equation is bad.
    void aRefusedInputListsNothing() {
        QFETCH(QString, arguments);
        QFETCH(QByteArray, err);
        const Run run = RunWithoutDisplay(Arguments(arguments));
        QCOMPARE(run.status, 1);
        QCOMPARE(run.err, err);
        QCOMPARE(run.out, QByteArray());
    }

    void aFailedWriteIsOneLine() {
        // Standard output goes to /dev/full, so writing the list fails. That failure must be one
        // line naming standard output and the system's reason, with status 1.
        const Run run =
            RunWithoutDisplay(Arguments("--equation sin(x) --low -2 --high 2 --find zeros"), "C",
                              QStringLiteral("/dev/full"));
        QCOMPARE(run.status, 1);
        QCOMPARE(run.err, QByteArray("kurvex: The list was not written to standard output: No "
                                     "space left on device\n"));
    }

    void helpNamesFindAndThePicturesKeys() {
        // The help names the three --find kinds and each key listed below. A missing key is named
        // in the failure message.
        const Run run = RunWithoutDisplay({"--help"});
        QCOMPARE(run.status, 0);
        QVERIFY(run.out.contains("--find zeros|turning-points|crossings"));
        for (const char* keys : {"drag to zoom in", "Ctrl++", "Ctrl+-", "Ctrl+Shift+Left",
                                 "Alt+Left", "Alt+Z", "Alt+T", "Alt+C"})
            QVERIFY2(run.out.contains(keys), keys);
    }
};

// The test needs no GUI of its own; each program under test runs in a separate process.
QTEST_GUILESS_MAIN(FindsWithoutWindowTest)
#include "finds_without_window_test.moc"
