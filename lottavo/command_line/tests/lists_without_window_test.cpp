// SPDX-License-Identifier: GPL-3.0-or-later
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>

#include "engine_rig.h"
#include "generator_commands.h"

// The real program making lists on its standard output, started with no display and with Qt
// told to use X11, which would end the program at once if it made an application object: the
// lists must come without one. The test hook "fixed-clock" makes the lists known beforehand.
class ListsWithoutWindowTest : public QObject {
    Q_OBJECT

private:
    // The result of one run: an exit status, the raw standard output and standard error as text.
    // -1000 (did not end) and -2000 (crashed) are set by finish and cannot be real exit codes.
    struct EndC {
        int status = -1;
        QByteArray out;
        QString errors;
    };

    static QProcessEnvironment environment(bool fixedClock) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // With both display variables removed and xcb required, an application object cannot
        // connect to any display.
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        if (fixedClock) {
            environment.insert(QStringLiteral("LOTTAVO_TEST_HOOK"), QStringLiteral("fixed-clock"));
        } else {
            // Removed rather than left alone, so a hook set in the test's own environment cannot
            // reach a real-clock run.
            environment.remove(QStringLiteral("LOTTAVO_TEST_HOOK"));
        }
        return environment;
    }

    static void start(QProcess& program, const QStringList& arguments, bool fixedClock) {
        program.setProcessEnvironment(environment(fixedClock));
        // LOTTAVO_PROGRAM is a path given at build time to the program under test.
        program.start(QStringLiteral(LOTTAVO_PROGRAM), arguments);
        QVERIFY(program.waitForStarted());
    }

    static EndC finish(QProcess& program) {
        // Waits at most 60 seconds; a program that hangs is killed and reaped so that no process
        // is left behind.
        if (!program.waitForFinished(60000)) {
            program.kill();
            program.waitForFinished();
            return {-1000, {}, QStringLiteral("did not end")};
        }
        // A program ended by a signal is not a normal exit and counts as crashed. This is why the
        // Ctrl-C test can expect 130 only if the program itself exits with that status, and why
        // the SIGPIPE test reads the status through a shell.
        if (program.exitStatus() != QProcess::NormalExit) return {-2000, {}, "crashed"};
        return {program.exitCode(), program.readAllStandardOutput(),
                QString::fromUtf8(program.readAllStandardError())};
    }

    // fixedClock defaults to true so that the output can be predicted from the seed alone.
    static EndC run(const QStringList& arguments, bool fixedClock = true) {
        QProcess program;
        start(program, arguments, fixedClock);
        return finish(program);
    }

    // The cumulative text the engine holds after `count` presses of Generate with `seed`, on
    // the clock of "fixed-clock" and without waits.
    static QByteArray engineText(const char* seed, int count) {
        lottavo::EngineRig rig;
        // The seed is handed over as text, the same way the seed box hands it over.
        rig.engine.setUSeedStr(seed);
        // Each call adds one list to the engine's cumulative text, as one press of Generate does.
        for (int n = 0; n < count; ++n) lottavo::generateCommand(rig.engine, rig.err);
        // Copies the text up to its terminator.
        return QByteArray(rig.engine.getTextPtr());
    }

    // The numbers of every complete list in a text, in order; a cut list makes it empty.
    static QList<QList<quint32>> listsInText(const QByteArray& text) {
        // One list: a blank line, "List #NNN:", 16 lines of a two-digit index, two spaces, a
        // ten-digit decimal, " = " and eight hex digits, then a blank line, "Printable:" and three
        // more lines.
        static const QRegularExpression list(
            QStringLiteral("\n\nList #(\\d{3}):\n((?:\\d\\d  \\d{10} = [0-9A-F]{8}\n){16})\n"
                           "Printable:\n[^\n]*\n[^\n]*\n[^\n]*\n"));
        QList<QList<quint32>> lists;
        // If the text has no newline, indexOf gives -1 and the count starts at 0.
        qsizetype covered = text.indexOf('\n') + 1;  // past the heading
        for (auto match = list.globalMatch(QString::fromLatin1(text)); match.hasNext();) {
            const QRegularExpressionMatch found = match.next();
            // Each list must begin exactly where the last one ended, so any gap or stray text in
            // between gives an empty result.
            if (found.capturedStart() != covered) return {};
            covered = found.capturedEnd();
            QList<quint32> numbers;
            for (const QString& line : found.captured(2).split(u'\n', Qt::SkipEmptyParts)) {
                // In "03  0123456789 = 075BCD15" the decimal starts at index 4 and is 10
                // characters long.
                numbers << line.mid(4, 10).toUInt();
            }
            lists << numbers;
        }
        // Text left over after the last full list, such as a list cut off halfway, also gives an
        // empty result.
        return covered == text.size() ? lists : QList<QList<quint32>>{};
    }

private slots:
    void theTextIsTheEnginesCumulativeTextByteForByte() {
        const EndC end = run({"--lists", "3", "--seed", "12345"});
        QCOMPARE(end.status, 0);
        QCOMPARE(end.errors, QString());
        // The output must equal what the engine builds in-process for the same seed and count,
        // byte for byte.
        QCOMPARE(end.out, engineText("12345", 3));
        QCOMPARE(listsInText(end.out).size(), 3);
    }

    // The seed as the seed box takes it: five characters at the most, one byte each.
    void theSeedIsReadAsTheSeedBoxReadsIt() {
        // Only the first five characters of "123456" are used, so its output is the same as for
        // "12345"; with no --seed the engine gets "0".
        QCOMPARE(run({"--lists", "1", "--seed", "123456"}).out, engineText("12345", 1));
        QCOMPARE(run({"--lists", "1"}).out, engineText("0", 1));
    }

    void eachFormatHasItsShape_data() {
        QTest::addColumn<QString>("format");
        QTest::newRow("text") << "text";
        QTest::newRow("csv") << "csv";
        QTest::newRow("json") << "json";
    }
    // On the real clock, with the real waits.
    void eachFormatHasItsShape() {
        QFETCH(QString, format);
        // On the real clock the numbers cannot be predicted, so only the shape of the output is
        // checked.
        const EndC end = run({"--lists", "2", "--seed", "777", "--format", format}, false);
        QCOMPARE(end.status, 0);
        QCOMPARE(end.errors, QString());
        if (format == u"text") {
            const QList<QList<quint32>> lists = listsInText(end.out);
            QCOMPARE(lists.size(), 2);
            QCOMPARE(lists[1].size(), 16);
        } else if (format == u"csv") {
            const QList<QByteArray> rows = end.out.split('\n');
            // 2 lists of 16 numbers give 32 rows, plus the header and the empty piece after the
            // final newline: 34 in all.
            QCOMPARE(rows.size(), 2 + 2 * 16);  // the header, the numbers, nothing after the last
            // Rows end in "\r\n", so splitting on '\n' leaves a '\r' at the end of each row;
            // chopped(1) removes it below.
            QCOMPARE(rows.front(), QByteArray("list,index,decimal,hexadecimal\r"));
            QVERIFY(rows.back().isEmpty());
            for (int row = 1; row <= 2 * 16; ++row) {
                const QList<QByteArray> fields = rows[row].chopped(1).split(',');
                QCOMPARE(fields.size(), 4);
                // Row 17 gives list 1 + 16/16 = 2 and index 16 % 16 = 0: lists are counted from 1
                // and indexes from 0.
                QCOMPARE(fields[0].toInt(), 1 + (row - 1) / 16);
                QCOMPARE(fields[1].toInt(), (row - 1) % 16);
                QCOMPARE(fields[3].size(), 8);
                // The hexadecimal field must be the same number as the decimal field.
                QCOMPARE(fields[2].toUInt(), fields[3].toUInt(nullptr, 16));
            }
        } else {
            QJsonParseError error{};
            const QJsonDocument document = QJsonDocument::fromJson(end.out, &error);
            QCOMPARE(error.error, QJsonParseError::NoError);
            const QJsonArray lists = document.array();
            QCOMPARE(lists.size(), 2);
            for (int n = 0; n < 2; ++n) {
                QCOMPARE(lists[n].toObject().value("list").toInt(), n + 1);
                const QJsonArray values = lists[n].toObject().value("values").toArray();
                QCOMPARE(values.size(), 16);
                for (const QJsonValue& value : values) {
                    QVERIFY(value.isDouble());
                    // Each JSON number must be a whole number from 0 to 2^32 - 1, the range of a
                    // 32-bit unsigned value.
                    QVERIFY(value.toDouble() >= 0 && value.toDouble() <= 4294967295.0);
                    QCOMPARE(value.toDouble(), std::floor(value.toDouble()));
                }
            }
        }
    }

    // JSON and CSV carry the numbers the text shows for the same lists.
    void theFormatsAgreeOnTheNumbers() {
        // Each run uses the fixed clock and the default seed, so all three separate processes make
        // the same lists and can be compared.
        const QList<QList<quint32>> text = listsInText(run({"--lists", "2"}).out);
        const QJsonArray json =
            QJsonDocument::fromJson(run({"--lists", "2", "--format", "json"}).out).array();
        const QList<QByteArray> csv = run({"--lists", "2", "--format", "csv"}).out.split('\n');
        QCOMPARE(text.size(), 2);
        for (int n = 0; n < 2; ++n) {
            const QJsonArray values = json[n].toObject().value("values").toArray();
            for (int i = 0; i < 16; ++i) {
                QCOMPARE(values[i].toDouble(), double(text[n][i]));
                // The CSV row for number i of list n is 1 + 16n + i (counting the header as row
                // 0), and its decimal is field 2.
                QCOMPARE(csv[1 + 16 * n + i].split(',')[2].toUInt(), text[n][i]);
            }
        }
    }

    void aRefusedSeedIsToldAsTheDialogTellsIt_data() {
        QTest::addColumn<QString>("seed");
        QTest::addColumn<QString>("shown");  // as the box shows the seed
        QTest::addColumn<int>("refusal");
        // The refusal status depends on the case: -4 for a value above 32000, -3 for a non-digit
        // or a minus sign, -2 for an empty seed, a leading blank or a non-ASCII character.
        QTest::newRow("above 32000") << "32001"
                                     << "32001" << -4;
        QTest::newRow("letters") << "12a"
                                 << "12a" << -3;
        QTest::newRow("empty") << ""
                               << "" << -2;
        QTest::newRow("leading blank") << " 5"
                                       << " 5" << -2;
        QTest::newRow("negative") << "-1"
                                  << "-1" << -3;
        // One byte per character in the engine, told in UTF-8 as the dialog shows it.
        QTest::newRow("not ASCII") << QStringLiteral("\u00e95") << QStringLiteral("\u00e95") << -2;
    }
    void aRefusedSeedIsToldAsTheDialogTellsIt() {
        QFETCH(QString, seed);
        QFETCH(QString, shown);
        QFETCH(int, refusal);
        // The refusal must be the same for every format: status 2, nothing on standard output, and
        // the dialog's text on standard error.
        for (const char* format : {"text", "csv", "json"}) {
            const EndC end = run({"--lists", "2", "--seed", seed, "--format", format});
            QCOMPARE(end.status, 2);
            QCOMPARE(end.out, QByteArray());
            QCOMPARE(end.errors,
                     "Generate: Please enter a decimal seed value\n between 0 and 32000.\n\n"
                     "Invalid input = [" +
                         shown + "]\n\n   -----> Status = " + QString::number(refusal) +
                         " *****\n");
        }
    }

    void aFullDiskEndsWithStatus1AndOneLine_data() {
        QTest::addColumn<QString>("format");
        for (const char* format : {"text", "csv", "json"}) QTest::newRow(format) << format;
    }
    void aFullDiskEndsWithStatus1AndOneLine() {
        QFETCH(QString, format);
        QProcess program;
        // Every write to /dev/full fails with "No space left on device", so the program's first
        // write of lists fails.
        program.setStandardOutputFile(QStringLiteral("/dev/full"));
        start(program, {"--lists", "2", "--format", format}, true);
        const EndC end = finish(program);
        QCOMPARE(end.status, 1);
        QCOMPARE(end.errors, QStringLiteral("lottavo: cannot write the lists: No space left on "
                                            "device\n"));
    }

    // Files may grow to 100 bytes only: the write past them fails, and the program says so as
    // it says a full disk, rather than being ended by the limit's signal.
    void aFileSizeLimitEndsWithStatus1AndOneLine() {
        QTemporaryDir folder;
        QProcess shell;
        shell.setProcessEnvironment(environment(true));
        shell.setWorkingDirectory(folder.path());
        // The program's path is passed as bash's $0, so it is quoted by "$0" and never placed
        // inside the script text.
        shell.start(QStringLiteral("bash"),
                    {"-c", "prlimit --fsize=100 \"$0\" --lists 2 >lists.txt",
                     QStringLiteral(LOTTAVO_PROGRAM)});
        const EndC end = finish(shell);
        QCOMPARE(end.status, 1);
        QCOMPARE(end.errors, QStringLiteral("lottavo: cannot write the lists: File too large\n"));
        // The file holds exactly 100 bytes: the writes up to the limit went through, and only the
        // write past it failed.
        QCOMPARE(QFileInfo(folder.filePath(QStringLiteral("lists.txt"))).size(), 100);
    }

    // The reader of a pipe takes one line and goes, as head -1 does: the program ends as the
    // shell's tools do, by SIGPIPE and without a word. The shell gives the program's status.
    void aReaderThatGoesEndsItQuietly_data() {
        QTest::addColumn<QString>("format");
        for (const char* format : {"text", "csv", "json"}) QTest::newRow(format) << format;
    }
    void aReaderThatGoesEndsItQuietly() {
        QFETCH(QString, format);
        QProcess shell;
        shell.setProcessEnvironment(environment(true));
        // 10000 lists is far more than a pipe holds, so the program is still writing when head
        // leaves. PIPESTATUS[0] makes the shell exit with the program's status rather than head's.
        shell.start(QStringLiteral("bash"),
                    {"-c",
                     "\"$0\" --lists 10000 --format \"$1\" | head -1 >/dev/null; "
                     "exit ${PIPESTATUS[0]}",
                     QStringLiteral(LOTTAVO_PROGRAM), format});
        const EndC end = finish(shell);
        QCOMPARE(end.errors, QString());
        // A shell reports a process ended by a signal as 128 plus the signal number.
        QCOMPARE(end.status, 128 + SIGPIPE);
    }

    void ctrlCEndsAfterCompleteListsWithStatus130_data() {
        QTest::addColumn<QString>("format");
        QTest::newRow("text") << "text";
        QTest::newRow("json") << "json";
    }
    void ctrlCEndsAfterCompleteListsWithStatus130() {
        QFETCH(QString, format);
        QProcess program;
        // The real clock with its waits makes 50 lists take long enough to interrupt partway
        // through.
        start(program, {"--lists", "50", "--format", format}, false);
        QByteArray out;
        // Reads until the first list's header, in text or JSON form, has appeared, so at least one
        // list is complete before the signal.
        while (!out.contains("List #001") && !out.contains("{\"list\": 1,")) {
            QVERIFY(program.waitForReadyRead(10000));
            out += program.readAllStandardOutput();
        }
        ::kill(static_cast<pid_t>(program.processId()), SIGINT);
        EndC end = finish(program);
        // finish reads only what was left, so the output read before the signal is put back at the
        // front.
        end.out.prepend(out);
        // 130 is 128 + SIGINT, and here it is a normal exit, so the program caught the signal and
        // chose this status.
        QCOMPARE(end.status, 130);
        QCOMPARE(end.errors, QString());
        if (format == u"text") {
            // listsInText gives 0 if the output ends with a cut list, so a count of at least 1
            // also shows that every list is complete.
            const int lists = static_cast<int>(listsInText(end.out).size());
            QVERIFY2(lists >= 1 && lists < 50, qPrintable(QString::number(lists)));
        } else {
            QJsonParseError error{};
            const QJsonArray lists = QJsonDocument::fromJson(end.out, &error).array();
            // The output parses as JSON, so the array was closed after the last complete list.
            QCOMPARE(error.error, QJsonParseError::NoError);
            QVERIFY(lists.size() >= 1 && lists.size() < 50);
            QCOMPARE(lists.last().toObject().value("values").toArray().size(), 16);
        }
    }

    // How far a long run is, on a terminal's standard error, only while standard output goes
    // elsewhere. `script` gives the program a terminal.
    void progressIsShownOnATerminalOnly_data() {
        QTest::addColumn<QString>("redirect");
        QTest::addColumn<bool>("shown");
        QTest::newRow("output to a file") << "> lists.txt" << true;
        QTest::newRow("output to the terminal too") << "" << false;
    }
    void progressIsShownOnATerminalOnly() {
        QFETCH(QString, redirect);
        QFETCH(bool, shown);
        const QString script = QStandardPaths::findExecutable(QStringLiteral("script"));
        if (script.isEmpty()) QSKIP("no script(1) to give the program a terminal");
        QTemporaryDir folder;
        QProcess terminal;
        terminal.setWorkingDirectory(folder.path());
        terminal.setProcessEnvironment(environment(true));
        // -q keeps script's own messages out, -e makes script exit with the command's status, and
        // -c names the command. The session record goes to /dev/null, so standard output holds
        // only what the terminal showed.
        terminal.start(script,
                       {"-qec", QStringLiteral("'%1' --lists 6 %2").arg(LOTTAVO_PROGRAM, redirect),
                        "/dev/null"});
        QVERIFY(terminal.waitForFinished(60000));
        QCOMPARE(terminal.exitCode(), 0);
        const QByteArray seen = terminal.readAllStandardOutput();
        // With output sent to a file, the terminal shows the progress lines from "1 of 6" to "6 of
        // 6"; with output on the terminal, it shows none.
        QCOMPARE(seen.contains("lottavo: 6 of 6 lists"), shown);
        if (shown) QVERIFY(seen.contains("lottavo: 1 of 6 lists"));
    }
};

// Makes a QCoreApplication and no GUI application, in this test process only; the program under
// test is a separate process.
QTEST_GUILESS_MAIN(ListsWithoutWindowTest)

#include "lists_without_window_test.moc"
