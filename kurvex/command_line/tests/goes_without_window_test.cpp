// SPDX-License-Identifier: GPL-3.0-or-later
// The program pressing Go from its command line, without a window or a display, held against
// the window pressing Go for the same inputs: the same boxes, the same table as Copy All and
// Save Table As give it, the same picture files as Save Picture As writes.
#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <memory>

#include "graph_form.h"
#include "kurvex_process.h"
#include "picture_actions.h"
#include "private_settings.h"
#include "table_actions.h"

using kurvex::PictureActions;
using kurvex::PictureFormat;
using kurvex::TableActions;
using kurvex::TGraphForm;

namespace {

// The window's boxes, in the order they were shown.
struct OrderedBoxes : kurvex::WindowBoxes {
    // Messages and errors go into one list in the order the form shows them, with no dialog. A
    // run's standard error is compared against this list.
    QStringList shown;
    void ShowMessage(const std::string& text) override { shown << QString::fromStdString(text); }
    void ShowError(const std::string& text) override { shown << QString::fromStdString(text); }
};

// One set of inputs, given both to the window and to the program as arguments. The defaults are
// the C locale and a 1024x768 screen.
struct Inputs {
    QString locale = QStringLiteral("C");
    QSize screen{1024, 768};
    QStringList equations{};
    QString low{}, high{}, specificX{};
    bool timesPi = false;

    QStringList Arguments() const {
        QStringList arguments;
        for (const QString& equation : equations) arguments << "--equation" << equation;
        arguments << "--low" << low << "--high" << high;
        if (!specificX.isEmpty()) arguments << "--specific-x" << specificX;
        if (timesPi) arguments << "--times-pi";
        // 1024x768 is not passed, so those rows count on the program taking that screen when
        // --screen is absent, and produce the window's outputs for it.
        if (screen != QSize(1024, 768))
            arguments << "--screen"
                      << QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height());
        return arguments;
    }
};

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as "<unreadable>". A comparison then fails with a visible
    // value instead of matching an expected empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// The boxes as the program tells them: a line each.
QByteArray AsLines(const QStringList& boxes) {
    QByteArray lines;
    // Each box becomes "kurvex: " plus its UTF-8 text and one newline, as the program prints it.
    for (const QString& box : boxes) lines += "kurvex: " + box.toUtf8() + '\n';
    return lines;
}

}  // namespace

// Registered so that Inputs can be a QTest data column.
Q_DECLARE_METATYPE(Inputs)

class GoesWithoutWindowTest : public QObject {
    Q_OBJECT

private:
    // Remade in init for each row, so ExpectFolderHolds sees only the files of the current row.
    std::unique_ptr<QTemporaryDir> folder;
    // Lives for the whole test case. initTestCase hands it to KeepSettingsIn for settings.
    QTemporaryDir settingsFolder;
    OrderedBoxes boxes;
    // Each row builds a new window, and cleanup destroys it.
    std::unique_ptr<TGraphForm> form;

    QString Path(const QString& name) const { return folder->filePath(name); }

    template <typename T>
    T* Find(const char* name) {
        // A missing child name stops the whole run. Each caller dereferences the result at once.
        T* child = form->findChild<T*>(QString::fromUtf8(name));
        if (!child) qFatal("no %s", name);
        return child;
    }

    // The window, as a user fills and presses it.
    void PressInWindow(const Inputs& inputs) {
        // The default locale is set before the form is built, and the program gets the same locale
        // through RunKurvex. Both then read "-1,5" under de_DE alike.
        QLocale::setDefault(QLocale(inputs.locale));
        boxes.shown.clear();
        form = std::make_unique<TGraphForm>(inputs.screen, &boxes);
        // The unit is chosen once and the limits are filled once. Each equation is then typed into
        // the same box and Go pressed, in the order the program presses Go for each --equation.
        Find<QRadioButton>(inputs.timesPi ? "TimesPiItem" : "UnitsItem")->click();
        Find<QLineEdit>("LowLimEdit")->setText(inputs.low);
        Find<QLineEdit>("HighLimEdit")->setText(inputs.high);
        Find<QLineEdit>("SpecXEdit")->setText(inputs.specificX);
        for (const QString& equation : inputs.equations) {
            Find<QLineEdit>("EquationEdit")->setText(equation);
            Find<QPushButton>("GoButton")->click();
        }
    }

    QByteArray CopyAll() {
        // Clearing the clipboard first means that a Copy All which copies nothing reads as empty,
        // not as an earlier row's text.
        QApplication::clipboard()->clear();
        Find<QAction>("CopyAllAction")->trigger();
        return QApplication::clipboard()->text().toUtf8();
    }

    QByteArray SaveTableAs(const QString& path) {
        // The file-name question is replaced so Save Table As writes to path with no dialog. The
        // saved bytes are then read back.
        Find<TableActions>("TableActions")->SetAskFileName([path](QWidget*, const QString&) {
            return path;
        });
        Find<QAction>("SaveTableAsAction")->trigger();
        return ReadAll(path);
    }

    QByteArray SavePictureAs(const QString& path, PictureFormat format) {
        // Both the path and the format are supplied, so the PNG and SVG saves need no dialog.
        Find<PictureActions>("PictureActions")->SetAskSaveTarget([=](QWidget*, const QString&) {
            return std::optional<PictureActions::SaveTarget>({path, format});
        });
        Find<PictureActions>("PictureActions")->SaveAction()->trigger();
        return ReadAll(path);
    }

    // Nothing but the named files in the folder: no half-written file beside them.
    void ExpectFolderHolds(const QStringList& names) {
        // Hidden files count too, so a leftover temporary file from a failed write would show up.
        QCOMPARE(QDir(folder->path()).entryList(QDir::Files | QDir::Hidden), names);
    }

private slots:
    void initTestCase() {
        QVERIFY(settingsFolder.isValid());
        // Settings go to the temporary folder for all rows.
        kurvex::test::KeepSettingsIn(settingsFolder);
    }
    void init() {
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
    }
    void cleanup() {
        // The form is destroyed and the default locale returned to C, so the next row starts from
        // C unless it sets its own.
        form.reset();
        QLocale::setDefault(QLocale::c());
    }

    void sameOutcomeAsTheWindow_data() {
        QTest::addColumn<Inputs>("inputs");
        const auto row = [](const char* name, Inputs inputs) { QTest::newRow(name) << inputs; };
        // Each row is run through the window and then through the program four ways.
        row("one curve", {.equations = {"x^2"}, .low = "-3", .high = "3"});
        row("two curves over one picture",
            {.equations = {"x", "(x^2)/10-5"}, .low = "-10", .high = "10"});
        row("times pi, with a specific X",
            {.equations = {"SIN(X)"}, .low = "-2", .high = "2", .specificX = "1", .timesPi = true});
        row("a locale with a decimal comma", {.locale = "de_DE",
                                              .equations = {"x/4"},
                                              .low = "-1,5",
                                              .high = "2",
                                              .specificX = "0,5"});
        row("a tan cut on a smaller screen", {.screen = {800, 600},
                                              .equations = {"tan(x)"},
                                              .low = "-2",
                                              .high = "2",
                                              .timesPi = true});
        row("the smallest screen", {.screen = {640, 480},
                                    .equations = {"cos(x)*3"},
                                    .low = "-1",
                                    .high = "1",
                                    .timesPi = true});
        row("the 18-digit message, then a math fault",
            {.equations = {"(x^20)+x", "x^1.5"}, .low = "0", .high = "10", .specificX = "-8"});
        row("limits left empty: no scan",
            {.equations = {"x+1"}, .low = "", .high = "", .specificX = "2"});
        // The box keeps the first 32767 characters, "x+" and zeros: Go reads x.
        row("an equation longer than the box holds",
            {.equations = {"x+" + QString(32770, u'0') + "5"}, .low = "-1", .high = "1"});
    }
    void sameOutcomeAsTheWindow() {
        QFETCH(Inputs, inputs);
        // The window's outputs are gathered first: the clipboard text, the saved CSV, the PNG and
        // SVG bytes, and the values shown in its boxes. Each program run below is held against
        // them.
        PressInWindow(inputs);
        const QByteArray copied = CopyAll();
        const QByteArray saved = SaveTableAs(Path("window.csv"));
        const QByteArray png = SavePictureAs(Path("window.png"), PictureFormat::Png);
        const QByteArray svg = SavePictureAs(Path("window.svg"), PictureFormat::Svg);
        const kurvex::Boxes shown = form->ShownBoxes();
        // The PNG starts with its file signature and the SVG contains an svg element. This
        // confirms the window really saved pictures, not "<unreadable>".
        QVERIFY(png.startsWith("\x89PNG"));
        QVERIFY(svg.contains("<svg"));

        // The CSV table and the PNG, where Qt's platform is not set.
        Run run = RunKurvex(
            inputs.Arguments() + QStringList{"--table", Path("t.csv"), "--picture", Path("p.png")},
            inputs.locale, Platform::Unset);
        // Standard error holds every box as one line and nothing else. Status 0 and empty standard
        // output show that writing two files prints nothing.
        QCOMPARE(run.err, AsLines(boxes.shown));
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(ReadAll(Path("t.csv")), saved);
        QCOMPARE(ReadAll(Path("p.png")), png);
        // Beyond equal bytes, the two PNGs are also compared as decoded images.
        QCOMPARE(QImage(Path("p.png")), QImage(Path("window.png")));

        // Copy All's text on standard output and the SVG, where the platform is one that
        // needs a display.
        run =
            RunKurvex(inputs.Arguments() + QStringList{"--table", "-", "--picture", Path("p.svg")},
                      inputs.locale, Platform::Xcb);
        // Under Platform::Xcb the run still succeeds and prints the same boxes, so a picture is
        // made here without a display.
        QCOMPARE(run.err, AsLines(boxes.shown));
        QCOMPARE(run.status, 0);
        // The table written to "-" with no format is Copy All's text, byte for byte.
        QCOMPARE(run.out, copied);
        QCOMPARE(ReadAll(Path("p.svg")), svg);

        // A table alone, which needs no window at all: the CSV table, and the boxes.
        run = RunKurvex(inputs.Arguments() + QStringList{"--table", Path("alone.csv")},
                        inputs.locale, Platform::Unset);
        QCOMPARE(run.err, AsLines(boxes.shown));
        QCOMPARE(run.status, 0);
        // A table alone matches Save Table As too.
        QCOMPARE(ReadAll(Path("alone.csv")), saved);

        // JSON alone, where a display is named that does not answer.
        run = RunKurvex(inputs.Arguments() + QStringList{"--table", Path("t.json")}, inputs.locale,
                        Platform::XcbWithDisplay);
        QCOMPARE(run.err, AsLines(boxes.shown));
        QCOMPARE(run.status, 0);
        QJsonParseError error;
        // The JSON must parse cleanly. equation is the last one pressed, and the limits are as
        // typed. maxX, maxY and specificY are the values the window showed.
        const QJsonObject json = QJsonDocument::fromJson(ReadAll(Path("t.json")), &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(json["equation"].toString(), inputs.equations.constLast());
        QCOMPARE(json["low"].toString(), inputs.low);
        QCOMPARE(json["high"].toString(), inputs.high);
        QCOMPARE(json["timesPi"].toBool(), inputs.timesPi);
        QCOMPARE(json["maxX"].toString(), QString::fromStdString(shown.MaxX));
        QCOMPARE(json["maxY"].toString(), QString::fromStdString(shown.MaxY));
        QCOMPARE(json["specificY"].toString(), QString::fromStdString(shown.SpecY));
        // Joining the headings and each row's two cells with tabs and newlines rebuilds Copy All's
        // text. The JSON rows must therefore match the table cell for cell.
        QString tsv = json["headings"][0].toString() + u'\t' + json["headings"][1].toString();
        const QJsonArray rows = json["rows"].toArray();
        for (const QJsonValue& row : rows)
            tsv += u'\n' + row[0].toString() + u'\t' + row[1].toString();
        QCOMPARE(tsv.toUtf8(), copied);
    }

    // The limits as the window read them, times pi when chosen.
    void jsonGivesTheLimitsAsRead() {
        // -1 and 0.5 times pi give lowX = -pi and highX = pi/2 with 18 decimals. The row count is
        // checked for the default screen.
        const Run run = RunKurvex({"--equation", "x", "--low", "-1", "--high", "0.5", "--times-pi",
                                   "--table", "-", "--format", "json"});
        QCOMPARE(run.status, 0);
        const QJsonObject json = QJsonDocument::fromJson(run.out).object();
        QCOMPARE(json["lowX"].toString(), QStringLiteral("-3.141592653589793240"));
        QCOMPARE(json["highX"].toString(), QStringLiteral("1.570796326794896620"));
        QCOMPARE(json["rows"].toArray().size(), 1014);
    }

    // Each row is an input the window refuses. Its line must be the last box the window shows.
    void aRefusedInputWritesNothing_data() {
        QTest::addColumn<Inputs>("inputs");
        QTest::addColumn<QString>("line");
        const QString syntax =
            QStringLiteral("Syntax Error - equation containes unrecognised characters");
        QTest::newRow("refused equation")
            << Inputs{.equations = {"sin x"}, .low = "-1", .high = "1"} << syntax;
        // The first Go succeeds and the second is refused. Even so the program writes nothing, and
        // both Goes' boxes appear on standard error.
        QTest::newRow("refused after a good Go")
            << Inputs{.equations = {"x", "sin x"}, .low = "-1", .high = "1"} << syntax;
        QTest::newRow("a limit that is not a number")
            << Inputs{.equations = {"x"}, .low = "-1", .high = "abc"}
            << QStringLiteral("'abc' is not a valid floating point value");
        QTest::newRow("a point where the locale reads a comma")
            << Inputs{.locale = "de_DE", .equations = {"x"}, .low = "-1.5", .high = "2"}
            << QStringLiteral("'-1.5' is not a valid floating point value");
        QTest::newRow("a specific X that is not a number")
            << Inputs{.equations = {"x"}, .low = "-1", .high = "1", .specificX = "one"}
            << QStringLiteral("'one' is not a valid floating point value");
    }
    void aRefusedInputWritesNothing() {
        QFETCH(Inputs, inputs);
        QFETCH(QString, line);
        PressInWindow(inputs);
        QCOMPARE(boxes.shown.constLast(), line);
        // Asked for both a table and a picture, the program gives status 1 and all the window's
        // boxes, in order. Nothing is printed on standard output and no file is left in the
        // folder.
        Run run = RunKurvex(
            inputs.Arguments() + QStringList{"--table", Path("t.csv"), "--picture", Path("p.png")},
            inputs.locale);
        QCOMPARE(run.status, 1);
        QCOMPARE(run.err, AsLines(boxes.shown));
        QCOMPARE(run.out, QByteArray());
        ExpectFolderHolds({});

        // A table alone, pressed without a window.
        run = RunKurvex(inputs.Arguments() + QStringList{"--table", "-"}, inputs.locale);
        QCOMPARE(run.status, 1);
        QCOMPARE(run.err, AsLines(boxes.shown));
        QCOMPARE(run.out, QByteArray());
    }

    void aMistakeWritesNothing() {
        // An unsupported picture suffix is a command-line mistake with status 2. Only the first
        // line of standard error is checked, and the valid table path is not written.
        const Run run = RunKurvex({"--equation", "x", "--low", "-1", "--high", "1", "--table",
                                   Path("t.csv"), "--picture", Path("p.gif")});
        QCOMPARE(run.status, 2);
        QCOMPARE(run.err.left(run.err.indexOf('\n')),
                 "kurvex: --picture takes a file ending in .png or .svg, not '" +
                     Path("p.gif").toUtf8() + "'");
        QCOMPARE(run.out, QByteArray());
        ExpectFolderHolds({});
    }

    void aFailedWriteIsOneLineAndNoPartialFile_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("told");
        // option chooses table or picture. told is the start of the one line, which continues with
        // the path, a colon and the reason.
        QTest::newRow("CSV table") << "--table"
                                   << "t.csv"
                                   << "The table was not saved to ";
        QTest::newRow("JSON table") << "--table"
                                    << "t.json"
                                    << "The table was not saved to ";
        QTest::newRow("PNG picture") << "--picture"
                                     << "p.png"
                                     << "The picture could not be saved as ";
        QTest::newRow("SVG picture") << "--picture"
                                     << "p.svg"
                                     << "The picture could not be saved as ";
    }
    void aFailedWriteIsOneLineAndNoPartialFile() {
        QFETCH(QString, option);
        QFETCH(QString, name);
        QFETCH(QString, told);
        const QStringList goes{"--equation", "sin(x)*x", "--low", "-4", "--high", "4"};

        // Into a folder that does not exist.
        const QString missing = Path("missing/") + name;
        Run run = RunKurvex(goes + QStringList{option, missing});
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.startsWith(("kurvex: " + told + missing + ": ").toUtf8()), run.err);
        QCOMPARE(run.err.count('\n'), 1);
        QVERIFY(run.err.endsWith('\n'));
        QVERIFY(!QFileInfo::exists(Path("missing")));

        // Over an existing file, cut short by the file-size limit: the old file stays whole.
        const QString prlimit = QStandardPaths::findExecutable(QStringLiteral("prlimit"));
        if (prlimit.isEmpty()) QSKIP("prlimit is not installed");
        {
            // The old contents must survive the failed write, and ExpectFolderHolds shows that no
            // other file was left beside it.
            QFile old(Path(name));
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("the file before");
        }
        run = RunKurvex(goes + QStringList{option, Path(name)}, QStringLiteral("C"),
                        Platform::Unset, prlimit + QStringLiteral(" --fsize=2000"));
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.startsWith(("kurvex: " + told + Path(name) + ": ").toUtf8()), run.err);
        QCOMPARE(run.err.count('\n'), 1);
        QCOMPARE(ReadAll(Path(name)), QByteArray("the file before"));
        ExpectFolderHolds({name});
    }

    void aFailedWriteToStandardOutput() {
        // Standard output goes to /dev/full, so the table cannot be written there. This gives
        // status 1 and one line naming standard output.
        const Run run =
            RunKurvex({"--equation", "x", "--low", "-1", "--high", "1", "--table", "-"},
                      QStringLiteral("C"), Platform::Unset, {}, QStringLiteral("/dev/full"));
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.startsWith("kurvex: The table was not written to standard output: "),
                 run.err);
        QCOMPARE(run.err.count('\n'), 1);
    }

    // A full device, named as the table's file or as standard output: the write fails and says
    // why, and the device stays a device (a file written beside it and renamed would replace
    // it where /dev lets us write, as root).
    void aFullDeviceIsOneLineAndStaysADevice_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("asFile");
        QTest::addColumn<QByteArray>("told");
        // Each format is tried twice: once as --table /dev/full, and once as --table - with
        // standard output sent to /dev/full.
        for (const char* format : {"text", "csv", "json"}) {
            QTest::addRow("%s, --table /dev/full", format)
                << format << true
                << QByteArray(
                       "kurvex: The table was not saved to /dev/full: No space left on "
                       "device\n");
            QTest::addRow("%s, --table - >/dev/full", format)
                << format << false
                << QByteArray(
                       "kurvex: The table was not written to standard output: No space "
                       "left on device\n");
        }
    }
    void aFullDeviceIsOneLineAndStaysADevice() {
        QFETCH(QString, format);
        QFETCH(bool, asFile);
        QFETCH(QByteArray, told);
        const QString full = QStringLiteral("/dev/full");
        const QStringList goes{
            "--equation", "x^2",      "--low", "-3",      "--high",
            "3",          "--format", format,  "--table", asFile ? full : QStringLiteral("-")};
        const Run run =
            RunKurvex(goes, QStringLiteral("C"), Platform::Unset, {}, asFile ? QString() : full);
        QCOMPARE(run.status, 1);
        QCOMPARE(run.err, told);
        QCOMPARE(run.out, QByteArray());
        struct stat status {};
        // stat must still report /dev/full as a character device after the run.
        QCOMPARE(::stat("/dev/full", &status), 0);
        QVERIFY2(S_ISCHR(status.st_mode), "/dev/full is no longer a device");
    }

    // A reader that takes one line and goes, as head -1 does, before most of the table is
    // written: the program ends as the shell's tools do, by SIGPIPE and without a word, after
    // writing the picture it was also asked for. The shell gives the program's status.
    void aReaderThatGoesEndsItQuietly_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("picture");
        for (const char* format : {"text", "csv", "json"})
            QTest::addRow("%s", format) << format << false;
        QTest::addRow("text and a picture") << "text" << true;
    }
    void aReaderThatGoesEndsItQuietly() {
        QFETCH(QString, format);
        QFETCH(bool, picture);
        // 7600 rows, far more than a pipe holds.
        QStringList goes{"--equation", "sin(x)*x",  "--low",    "-10",  "--high",  "10",
                         "--screen",   "7680x4320", "--format", format, "--table", "-"};
        // The picture is asked for only in the last row, to show it is still written when the
        // reader leaves early.
        if (picture) goes << "--picture" << Path("p.png");
        QProcess shell;
        shell.setProcessEnvironment(Environment(QStringLiteral("C"), Platform::Unset));
        // bash's $0 is the program and "$@" its arguments. Exiting with PIPESTATUS[0] makes the
        // shell's status the program's, not head's. Status 128 + SIGPIPE is how bash reports a
        // process ended by that signal.
        shell.start(QStringLiteral("bash"),
                    QStringList{"-c", "\"$0\" \"$@\" | head -1 >/dev/null; exit ${PIPESTATUS[0]}",
                                QStringLiteral(KURVEX_PROGRAM)} +
                        goes);
        // A 7680x4320 screen gives a long table, so the wait is generous.
        QVERIFY(shell.waitForFinished(120000));
        QCOMPARE(shell.readAllStandardError(), QByteArray());
        QCOMPARE(shell.exitCode(), 128 + SIGPIPE);
        // The status shows the program ended by SIGPIPE. This check confirms the picture file was
        // still written in full.
        if (picture) QVERIFY(ReadAll(Path("p.png")).startsWith("\x89PNG"));
    }
};

// A full application object is made, as the window, its widgets and the clipboard need one.
QTEST_MAIN(GoesWithoutWindowTest)

#include "goes_without_window_test.moc"
