// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "dialog_404.h"
#include "dialog_caption.h"
#include "dialog_colours.h"
#include "dialog_units.h"
#include "lottavo_dlg.h"
#include "test_suites.h"
#include "window_rig.h"

using namespace lottavo;

// Checks the generator dialog's geometry, texts, tab order and colours against its template. The
// privately inherited fixture supplies dlg, and init and cleanup call its open() and close()
// around every test function.
class DialogLayoutTest : public QObject, private ActiveDialogFixtureC {
    Q_OBJECT

private:
    // findChild searches all descendants of dlg by object name and returns nullptr when no widget
    // has that name.
    QWidget* control(const QString& name) { return dlg->findChild<QWidget*>(name); }
    // The controls are children of this "client" widget, so their geometries are relative to the
    // client area rather than to the dialog frame.
    QWidget* client() { return control(QStringLiteral("client")); }

private slots:
    // A failed QVERIFY here fails the current test function before its body runs.
    void init() { QVERIFY(open()); }
    void cleanup() { close(); }

    // The numerator 18 and denominator 8 match the vertical scale of base.y/8 pixels per unit. For
    // example, 5*18/8 = 11.25 becomes 11, 14*18/8 = 31.5 becomes 32, and -14 gives -31.5, which
    // rounds away from zero to -32.
    void mulDivRoundsHalvesAwayFromZero_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("numerator");
        QTest::addColumn<int>("denominator");
        QTest::addColumn<int>("result");
        // Here 20*18 = 360 and 360/8 = 45, with no remainder to round.
        QTest::newRow("exact") << 20 << 18 << 8 << 45;
        QTest::newRow("below half") << 5 << 18 << 8 << 11;   // 11.25
        QTest::newRow("half") << 14 << 18 << 8 << 32;        // 31.5
        QTest::newRow("above half") << 35 << 18 << 8 << 79;  // 78.75
        QTest::newRow("negative half") << -14 << 18 << 8 << -32;
        // The product 2000000000*4 = 8000000000 is larger than a 32-bit int can hold, so mulDiv
        // must form it in a wider type to reach 1000000000.
        QTest::newRow("no overflow") << 2000000000 << 4 << 8 << 1000000000;
    }
    void mulDivRoundsHalvesAwayFromZero() {
        QFETCH(int, value);
        QFETCH(int, numerator);
        QFETCH(int, denominator);
        QFETCH(int, result);
        QCOMPARE(mulDiv(value, numerator, denominator), result);
    }

    // Liberation Mono has the widths and heights of "Courier New": 12 points at 96 dots per inch
    // give the base units that face has, 10 across and 18 down.
    void theTemplateFontGivesTheBaseUnitsOfItsFace() {
        // The client widget carries the template font that all the pixel rectangles below are
        // derived from.
        const QFont font = client()->font();
        QCOMPARE(font.pointSize(), 12);
        const QString family = QFontInfo(font).family();
        QVERIFY2(family == u"Courier New" || family == u"Liberation Mono", qPrintable(family));
        // With 10 across and 18 down, a unit is 10/4 pixels wide and 18/8 pixels high. That is why
        // the tops 11, 45 and 79 and the height 32 below equal the mulDiv rows above.
        const DialogBaseUnitsC base = baseUnitsOf(QFontMetrics(font));
        QCOMPARE(base.x, 10);
        QCOMPARE(base.y, 18);
    }

    void controlsSitAtTheirDialogUnits_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("pixels");
        // The three buttons share one column of x 425 and width 125. Their tops step by 34 pixels,
        // and each height of 32 is 31.5 rounded up.
        QTest::newRow("Generate") << "Generate" << QRect(425, 11, 125, 32);
        QTest::newRow("Copy") << "Copy" << QRect(425, 45, 125, 32);
        QTest::newRow("Quit") << "Quit" << QRect(425, 79, 125, 32);
        QTest::newRow("seed box") << "InStr" << QRect(250, 11, 100, 27);
        QTest::newRow("seed text") << "SeedText" << QRect(13, 16, 220, 27);
        QTest::newRow("quit text") << "QuitText" << QRect(13, 83, 375, 27);
    }
    void controlsSitAtTheirDialogUnits() {
        QFETCH(QString, name);
        QFETCH(QRect, pixels);
        QWidget* found = control(name);
        QVERIFY(found != nullptr);
        // Checking the parent first ensures the geometry compared next is measured in client
        // coordinates.
        QCOMPARE(found->parentWidget(), client());
        QCOMPARE(found->geometry(), pixels);
    }

    // The client area is 240 x 50 units; caption bar and dialog frame lie around it.
    void theClientAreaHasTheTemplatesSize() {
        // 240 units * 10/4 = 600 pixels across, and 50 units * 18/8 = 112.5, which rounds to 113
        // down.
        QCOMPARE(client()->size(), QSize(600, 113));
        auto* caption = dlg->findChild<DialogCaptionC*>();
        QVERIFY(caption != nullptr);
        QCOMPARE(caption->windowTitle(), QStringLiteral("Random Integer Generator"));
        // The caption bar ends on the row just above the client area, so the two leave no gap and
        // do not overlap.
        QCOMPARE(caption->geometry().bottom() + 1, client()->y());
        // The frame adds 6 pixels to both the width and the height, beyond the client area and the
        // caption bar.
        QCOMPARE(dlg->size(), QSize(606, 113 + caption->height() + 6));
        // Equal minimum and maximum sizes mean the dialog cannot be resized.
        QCOMPARE(dlg->minimumSize(), dlg->maximumSize());
        QCOMPARE(dlg->windowTitle(), QStringLiteral("Random Integer Generator"));
    }

    void theTextsAreTheTemplates() {
        QCOMPARE(qobject_cast<QPushButton*>(control("Generate"))->text(),
                 QStringLiteral("Generate"));
        QCOMPARE(qobject_cast<QPushButton*>(control("Copy"))->text(), QStringLiteral("Copy"));
        QCOMPARE(qobject_cast<QPushButton*>(control("Quit"))->text(), QStringLiteral("Quit"));
        QCOMPARE(qobject_cast<QLabel*>(control("SeedText"))->text(),
                 QStringLiteral("Seed, 0 <= n <= 32000:"));
        QCOMPARE(qobject_cast<QLabel*>(control("QuitText"))->text(),
                 QStringLiteral("(quit to cumulate generated Lists)-->"));
        auto* seed = qobject_cast<QLineEdit*>(control("InStr"));
        // Five characters are enough for "32000". With no validator, letters and signs reach the
        // generator, which refuses them with a status report.
        QCOMPARE(seed->maxLength(), 5);
        QVERIFY(seed->validator() == nullptr);  // any character can be typed
        QVERIFY(seed->hasFrame());
    }

    void tabFollowsTheTemplateOrder() {
        // Keyboard focus starts on Generate once the dialog is open.
        QCOMPARE(QApplication::focusWidget(), control("Generate"));
        QStringList visited;
        // Four Tab presses return focus to Generate. So the cycle holds exactly the three buttons
        // and the seed box, and it skips both labels.
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, (QStringList{"Copy", "Quit", "InStr", "Generate"}));
    }

    void theColourHandlerAnswers() {
        // Dialog, Button and Static kinds all get the fixed black-on-lavender answer. Edit alone
        // keeps the platform colours, so the seed box follows the desktop palette.
        for (ColourKindE kind : {ColourKindE::Dialog, ColourKindE::Button, ColourKindE::Static}) {
            const ColourAnswerC answer = colourAnswerFor(kind);
            QVERIFY(!answer.platformColours);
            QCOMPARE(answer.text, QColor(0, 0, 0));
            QCOMPARE(answer.background, QColor(221, 221, 255));
        }
        QVERIFY(colourAnswerFor(ColourKindE::Edit).platformColours);
    }

    // Lavender behind black labels; the seed box in the desktop's edit colours.
    void theDialogIsLavenderWithBlackLabels() {
        // The grab is in dialog coordinates, so the client origin is mapped into dlg before any
        // pixel is sampled.
        const QImage picture = dlg->grab().toImage();
        const QPoint origin = client()->mapTo(dlg.get(), QPoint(0, 0));
        const QColor lavender(221, 221, 255);
        // The point (2, 2) in the client area lies outside every control, since the controls start
        // at x 13 and y 11.
        QCOMPARE(picture.pixelColor(origin + QPoint(2, 2)), lavender);
        QWidget* label = control("SeedText");
        // The label's last pixel, at (232, 42) in client coordinates, is still lavender. This
        // shows the label draws on the dialog colour rather than a platform window colour.
        QCOMPARE(picture.pixelColor(origin + label->geometry().bottomRight()), lavender);
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 0, 0));
        QWidget* seed = control("InStr");
        const QColor base = QApplication::palette().color(QPalette::Base);
        QCOMPARE(seed->palette().color(QPalette::Base), base);
        QCOMPARE(seed->palette().color(QPalette::Text),
                 QApplication::palette().color(QPalette::Text));
        // Thirty pixels right of the box centre, at about x 329 inside the box's 250 to 349, the
        // pixel shows the platform edit base colour.
        QCOMPARE(picture.pixelColor(origin + seed->geometry().center() + QPoint(30, 0)), base);
    }
};

// Returns the qExec result, which is nonzero when any test fails. The moc include at the end is
// needed because the Q_OBJECT class is declared in this source file.
int runDialogLayoutTests(int argc, char** argv) {
    DialogLayoutTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "dialog_layout_test.moc"
