// SPDX-License-Identifier: GPL-3.0-or-later
#include <QProcess>
#include <QProcessEnvironment>
#include <QtTest>

#include "test_suites.h"

// The real program, started as a child process with its test hook (test_hook.h), on the
// offscreen platform. Its boxes then go to its standard error stream.
class ProgramExitTest : public QObject {
    Q_OBJECT

private:
    struct EndC {
        int exitCode;
        QString errors;
    };

    // Starts LOTTAVO_PROGRAM on the offscreen platform, with the hook named in LOTTAVO_TEST_HOOK,
    // and waits up to 30 seconds. A timeout is reported as -1000 and a crash as -2000, negative
    // codes that the expected 255 never matches.
    static EndC runProgram(const char* hook, const QStringList& arguments) {
        QProcess program;
        // Starting from the system environment keeps the test's own environment for the child and
        // only adds the two variables.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("LOTTAVO_TEST_HOOK"), QString::fromLatin1(hook));
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(LOTTAVO_PROGRAM), arguments);
        // A child that does not end is killed and waited for, so no process outlives the test.
        if (!program.waitForFinished(30000)) {
            program.kill();
            program.waitForFinished();
            return {-1000, QStringLiteral("did not end")};
        }
        // Checked before exitCode, which Qt only defines for a normal exit.
        if (program.exitStatus() != QProcess::NormalExit) return {-2000, QStringLiteral("crashed")};
        return {program.exitCode(), QString::fromUtf8(program.readAllStandardError())};
    }

private slots:
    // The "fatal-report" run must end with status -1, and its error stream must hold both the
    // error box text and the closing abort line.
    void aFatalReportEndsWithItsStatus() {
        const EndC end = runProgram("fatal-report", {});
        // An exit status keeps only its low eight bits, so the status -1 reaches this test as 255.
        QCOMPARE(end.exitCode, 255);  // -1
        // QVERIFY2 prints all the captured error text on failure, so a mismatch shows what the
        // program actually wrote.
        QVERIFY2(end.errors.contains(
                     u"[Lottavo ERROR]\nRandomizeC ctor:  Can't allocate\n128 byte TextBufPtr for "
                     u"text window.\n\n   -----> Status = -1 *****\n"),
                 qPrintable(end.errors));
        QVERIFY(end.errors.contains(u"\n\nFatal Error.   Aborting ...\n"));
    }

    void aFailedStartReportsItsArguments_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("shown");  // argv[1] and argv[2] in the report
        QTest::newRow("none") << QStringList{} << QStringList{"(null)", "(null)"};
        QTest::newRow("one") << QStringList{"alpha"} << QStringList{"alpha", "(null)"};
        // Format directives passed as arguments must appear unchanged, so the report shows them as
        // values. The third argument lies past argv[2] and is not shown.
        QTest::newRow("formats are values")
            << QStringList{"%s%n", "%d %x", "third"} << QStringList{"%s%n", "%d %x"};
        // Qt's own -platform option is expected in the report just as it was passed.
        QTest::newRow("as called, Qt's own options too")
            << QStringList{"-platform", "offscreen"} << QStringList{"-platform", "offscreen"};
    }
    void aFailedStartReportsItsArguments() {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, shown);
        const EndC end = runProgram("failed-start", arguments);
        QCOMPARE(end.exitCode, 255);  // -1
        // %1 takes the index and %2 the value, filled in turn by the chained arg calls.
        const QString line = QStringLiteral("            argv[%1]: -->|%2|<--\n");
        // argc counts the program path too: for the row "one", arguments.size() + 1 = 2. argv[0]
        // is the path the program was started with.
        const QString expected =
            QStringLiteral("[Lottavo ERROR]\nOwlMain:  appMain.Run() returned failure.\n\n") +
            QStringLiteral("Called with argc=[%1];\n\n").arg(arguments.size() + 1) +
            line.arg(0).arg(QStringLiteral(LOTTAVO_PROGRAM)) + line.arg(1).arg(shown[0]) +
            line.arg(2).arg(shown[1]) + QStringLiteral(".\n   -----> Status = -1 *****\n");
        QVERIFY2(end.errors.contains(expected), qPrintable(end.errors));
    }
};

// Runs this class's tests on the shared command line and returns qExec's result, which is nonzero
// when any test failed.
int runProgramExitTests(int argc, char** argv) {
    ProgramExitTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "program_exit_test.moc"
