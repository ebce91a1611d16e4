// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTime>
#include <QTimer>
#include <QtTest>

#include "desktop_launcher.h"
#include "helper_programs.h"
#include "jester_font.h"
#include "locale_number_format.h"
#include "logo.h"
#include "message_boxes.h"
#include "system_clock.h"
#include "twips_layout.h"

using namespace quorvel;

// Checks the real services that the window tests replace with doubles: the launcher, the clock,
// the number format, the font, the logo, centring and QtMessageBoxes.
class DesktopServicesTest : public QObject {
    Q_OBJECT

private slots:
    void launcherStartsProgramsFoundOnThePath() {
        // The test skips rather than fails on a system without a program named true.
        if (QStandardPaths::findExecutable("true").isEmpty()) QSKIP("no 'true' on the path");
        DesktopLauncher launcher;
        QVERIFY(launcher.Start("true"));
    }

    void launcherRefusesWhatCannotRun() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString plain = dir.filePath("notes.txt");
        QFile file(plain);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a program\n");
        file.close();

        DesktopLauncher launcher;
        // The test expects Start to refuse each of these: the constant kWindowsCalculator, a name
        // that does not exist, a text file without execute permission, and an empty string.
        QVERIFY(!launcher.Start(std::string(kWindowsCalculator)));
        QVERIFY(!launcher.Start("quorvel-no-such-program"));
        QVERIFY(!launcher.Start(plain.toStdString()));  // exists, but is not executable
        QVERIFY(!launcher.Start(""));
        QVERIFY(launcher.FileExists(plain.toStdString()));
        QVERIFY(!launcher.FileExists(dir.filePath("missing").toStdString()));
    }

    // Readings taken before and after must bracket Now, each being milliseconds since midnight
    // over the 86,400,000 in a day. At noon that gives 43,200,000 / 86,400,000 = 0.5. If midnight
    // passes between the readings, after is less than before and the order check is waived.
    void clockGivesTheTimeOfDayAsAFractionOfADay() {
        const double before = QTime::currentTime().msecsSinceStartOfDay() / 86400000.0;
        const double now = SystemClock().Now();
        const double after = QTime::currentTime().msecsSinceStartOfDay() / 86400000.0;
        QVERIFY(now >= 0.0 && now < 1.0);
        QVERIFY((now >= before && now <= after) || after < before);  // or midnight passed
    }

    void numberFormatFollowsTheLocale_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("decimalPoint");
        QTest::newRow("C") << QLocale::c() << ".";
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << ".";
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << ",";
    }
    // The signs are checked against QLocale's own, so only the decimal point needs a column per
    // locale.
    void numberFormatFollowsTheLocale() {
        QFETCH(QLocale, locale);
        QFETCH(QString, decimalPoint);
        const NumberFormat format = LocaleNumberFormat(locale);
        QCOMPARE(QString::fromStdString(format.decimalPoint), decimalPoint);
        QCOMPARE(QString::fromStdString(format.negativeSign), locale.negativeSign());
        QCOMPARE(QString::fromStdString(format.positiveSign), locale.positiveSign());
    }

    // The point size must survive exactly, 27.75, and bold only when asked for. Without the face
    // installed, JesterFamily must equal the application's default family, and the test skips the
    // face check.
    void thePlayfulFaceIsComicNeueWhenInstalled() {
        const QFont font = JesterFont(27.75, true);
        QCOMPARE(font.pointSizeF(), 27.75);
        QVERIFY(font.bold());
        QVERIFY(!JesterFont(8.25).bold());
        if (!QFontDatabase::families().contains("Comic Neue")) {
            QCOMPARE(JesterFamily(), QApplication::font().family());
            QSKIP("Comic Neue not installed: the default face stands in");
        }
        QCOMPARE(QFontInfo(font).family(), QStringLiteral("Comic Neue"));
        QVERIFY(QFontInfo(font).bold());
    }

    // Three sampled pixels pin the drawing: a transparent corner at (0, 63), the sign's blue at
    // (32, 36) and the case's orange at (32, 13).
    void theLogoIsAStopwatchWithATimesSign() {
        const QImage logo = PaintLogo(64).toImage();
        QCOMPARE(logo.size(), QSize(64, 64));
        QCOMPARE(logo.pixelColor(0, 63).alpha(), 0);              // transparent corner
        QCOMPARE(logo.pixelColor(32, 36), QColor(30, 111, 217));  // centre of the sign
        QCOMPARE(logo.pixelColor(32, 13), QColor(255, 140, 26));  // orange case
        QVERIFY(!ProgramIcon().availableSizes().isEmpty());
    }

    void centringPutsTheWindowsMiddleOnTheScreensMiddle() {
        QWidget window;
        // 4500 by 3000 twips at 15 twips to the pixel are 300 by 200 pixels. The move gives
        // centring something to undo.
        TwipsLayout().SetClientSize(&window, 4500, 3000, true);
        window.move(3, 5);
        window.show();
        CentreOnScreen(&window);
        // the outer frame counts, title bar and borders included
        const QRect screen = window.screen()->geometry();
        const QSize outer = window.frameGeometry().size();
        QCOMPARE(window.size(), QSize(300, 200));
        // The frame's top left must split the spare screen space evenly. On a 1920 by 1080 screen
        // a 310 by 230 frame lands at (805, 425).
        QCOMPARE(window.frameGeometry().topLeft(), QPoint((screen.width() - outer.width()) / 2,
                                                          (screen.height() - outer.height()) / 2));
    }

    // Enum values travel as int. Enter takes the exit question's default, Yes, and Esc gives No.
    void realBoxesShowTheRequestedBoxAndReturnTheButtonPressed_data() {
        QTest::addColumn<bool>("question");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("answer");
        QTest::newRow("exit question, Enter") << true << int(Qt::Key_Return) << int(BoxAnswer::Yes);
        QTest::newRow("exit question, Esc") << true << int(Qt::Key_Escape) << int(BoxAnswer::No);
        QTest::newRow("notice, Enter") << false << int(Qt::Key_Return) << int(BoxAnswer::Ok);
    }
    // Show blocks in the box's modal loop, so a zero-delay timer, which fires inside that loop,
    // reads the active box and presses the key. icon starts at -1, so a run in which the timer
    // found no box fails the icon comparison.
    void realBoxesShowTheRequestedBoxAndReturnTheButtonPressed() {
        QFETCH(bool, question);
        QFETCH(int, key);
        QFETCH(int, answer);
        const BoxRequest request = question ? ExitQuestionBox() : PlainBox("Just so you know");
        QString title, text;
        int icon = -1, buttons = 0;
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            buttons = box->standardButtons();
            QTest::keyClick(box, Qt::Key(key));
        });
        QtMessageBoxes boxes;
        // The exit question comes up with QMessageBox's warning icon and Yes and No, and the plain
        // notice with no icon and OK alone.
        QCOMPARE(int(boxes.Show(nullptr, request)), answer);
        QCOMPARE(title, QStringLiteral("Quorvel"));
        QCOMPARE(text, request.text);
        QCOMPARE(icon, int(question ? QMessageBox::Warning : QMessageBox::NoIcon));
        QCOMPARE(buttons, int(question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok));
    }
};

// QTEST_MAIN creates the QApplication that the message boxes and windows need.
QTEST_MAIN(DesktopServicesTest)
#include "desktop_services_test.moc"
