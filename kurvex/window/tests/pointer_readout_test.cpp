// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractItemModel>
#include <QAccessible>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>
#include <memory>
#include <utility>

#include "form_test_rig.h"
#include "graph_form.h"
#include "status_line_place.h"

using kurvex::Rect;
using kurvex::TGraphForm;

namespace {

using form_test::RecordingBoxes;

// Checks that the status line under the pages reads the X and Y of the picture's pixel under the
// pointer once a Go has drawn it, in the default locale and units choice, and empties on Clear, on
// leaving the picture or on showing another page. Each test gets a freshly shown form from init.
// Go types the three boxes and clicks Go, and MoveOnto enters the picture from GroupBox1 so that a
// move event arrives. The expected readout ends with the table's Y for the same column, so the
// line and the table must agree. The layout test compares each control's geometry with the form's
// Layout and with StatusLinePlace, and AsQRect copies a Rect field by field into a QRect.
QRect AsQRect(const Rect& r) {
    return {r.left, r.top, r.width, r.height};
}

}  // namespace

// The status line below the pages reads the picture's pixel under the pointer.
class PointerReadoutTest : public QObject {
    Q_OBJECT

private:
    // Replaced by init before every test and again by the layout test; every helper searches
    // whichever form it holds at the time.
    std::unique_ptr<TGraphForm> form;
    // Reset before each form is built on its address, so errors and messages from an earlier test
    // never count against a later one.
    RecordingBoxes boxes;

    template <typename T>
    T* Find(const char* name) {
        return form_test::Child<T>(*form, name);
    }
    QString Line() { return Find<QLabel>("StatusLine")->text(); }
    QWidget* Picture() { return Find<QWidget>("Image1"); }
    QString TableY(int row) {
        QAbstractItemModel* table = Find<QTableView>("TableGrid")->model();
        // The row is counted from 1 and column 1 holds Y; callers pass the pixel's column, so
        // column 300 reads model index 299.
        return table->data(table->index(row - 1, 1)).toString();
    }

    void Go(const QString& equation, const QString& low, const QString& high) {
        const std::pair<const char*, QString> inputs[] = {
            {"EquationEdit", equation}, {"LowLimEdit", low}, {"HighLimEdit", high}};
        for (const auto& [box, text] : inputs) {
            // Cleared first so the typed text replaces what the box held instead of being added to
            // it.
            Find<QLineEdit>(box)->clear();
            QTest::keyClicks(Find<QLineEdit>(box), text);
        }
        // Errors are not checked here; callers look at boxes themselves.
        Find<QPushButton>("GoButton")->click();
    }

    // The pointer onto a pixel of the picture, from outside it: a move to where the pointer
    // already is, as after the last test's, would not reach the window.
    void MoveOnto(QPoint pixel) {
        QTest::mouseMove(Find<QWidget>("GroupBox1"), QPoint(1, 1));
        QTest::mouseMove(Picture(), pixel);
    }

    // The window on screen with the Graph page shown.
    void ShowTheGraph() {
        Find<QTabWidget>("PageControl1")->setCurrentWidget(Find<QWidget>("GraphSheet"));
        form->show();
        // A QVERIFY failure here returns only from this helper, and the test records it as failed.
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

private slots:
    void init() {
        // The data rows change the default locale, and that setting outlives a test, so each test
        // starts again from the C locale.
        QLocale::setDefault(QLocale::c());
        boxes = {};
        form = std::make_unique<TGraphForm>(QSize(1024, 768), &boxes);
        ShowTheGraph();
    }

    void theLineIsAnEmptyLabelWhenTheWindowStarts() {
        auto* line = Find<QLabel>("StatusLine");
        QCOMPARE(line->text(), QString());
        QCOMPARE(line->accessibleName(), QStringLiteral("Reading at the pointer"));
        QCOMPARE(QAccessible::queryAccessibleInterface(line)->text(QAccessible::Name),
                 line->accessibleName());
        QVERIFY(line->alignment() & Qt::AlignLeft);
        // Without mouse tracking the picture would get no move events while no button is held, and
        // the line could never follow the pointer.
        QVERIFY(Picture()->hasMouseTracking());
    }

    void nothingIsReadBeforeTheFirstGo() {
        MoveOnto(QPoint(300, 165));
        QCOMPARE(Line(), QString());
    }

    void afterAGoTheLineReadsThePixel_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<bool>("timesPi");
        QTest::addColumn<QString>("low");
        QTest::addColumn<QString>("high");
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<QString>("beforeTheTableText");
        // 1014 columns and 660 rows: from 0 to 1014 one column is 1, and maxY 1014 puts row
        // 165 at a quarter of the way down, Y 507.
        QTest::newRow("units") << QLocale::c() << false << "0"
                               << "1014" << QPoint(300, 165)
                               << "X = 300.0000   Y = 507.0000   sample Y = ";
        // Row 495 is three quarters of the way down the 660 rows from 1014 to -1014, so Y is 1014
        // - 495 × 2028/660 = -507.
        QTest::newRow("below the axis")
            << QLocale::c() << false << "0"
            << "1014" << QPoint(1, 495) << "X = 1.0000   Y = -507.0000   sample Y = ";
        QTest::newRow("decimal comma")
            << QLocale(QLocale::German, QLocale::Germany) << false << "0"
            << "1014" << QPoint(300, 165) << "X = 300,0000   Y = 507,0000   sample Y = ";
        // From 0 to 2 pi: column 507 is at pi, row 0 at maxY, 2 pi.
        QTest::newRow("times pi") << QLocale::c() << true << "0"
                                  << "2" << QPoint(507, 0)
                                  << "X = 1.0000 π = 3.1416   Y = 6.2832   sample Y = ";
        // Column 0 has no row in the table, so the line stops after Y and has no sample part.
        QTest::newRow("the low limit, no sample")
            << QLocale::c() << false << "0"
            << "1014" << QPoint(0, 330) << "X = 0.0000   Y = 0.0000";
    }
    void afterAGoTheLineReadsThePixel() {
        QFETCH(QLocale, locale);
        QFETCH(bool, timesPi);
        QFETCH(QString, low);
        QFETCH(QString, high);
        QFETCH(QPoint, pixel);
        QFETCH(QString, beforeTheTableText);
        QLocale::setDefault(locale);
        Find<QRadioButton>(timesPi ? "TimesPiItem" : "UnitsItem")->click();
        Go("x", low, high);
        QVERIFY(boxes.messages.isEmpty() && boxes.errors.isEmpty());
        MoveOnto(pixel);
        // The sample text comes from the table; column 0 adds nothing, matching the row above.
        const QString tableText = pixel.x() > 0 ? TableY(pixel.x()) : QString();
        // Without this check an empty table would make the comparison below pass with no sample at
        // all.
        QVERIFY(pixel.x() == 0 || !tableText.isEmpty());
        QCOMPARE(Line(), beforeTheTableText + tableText);
    }

    // At a device pixel ratio above 1 the pointer lies between logical pixels: it reads the
    // picture's pixel it is over, the one its position falls in.
    void aPointerWithinAPixelReadsThatPixel() {
        Find<QRadioButton>("UnitsItem")->click();
        Go("x", "0", "1014");
        MoveOnto(QPoint(300, 165));
        const QString whole = Line();
        QVERIFY(whole.startsWith("X = 300.0000   Y = 507.0000"));
        // At 300.75 the pointer would round to column 301; the reading stays that of 300, so the
        // position is cut down to the pixel it falls in.
        QMouseEvent within(QEvent::MouseMove, QPointF(300.75, 165.75),
                           Picture()->mapToGlobal(QPointF(300.75, 165.75)), Qt::NoButton,
                           Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(Picture(), &within);
        QCOMPARE(Line(), whole);
    }

    // The line follows the pointer across the picture, and empties when it leaves.
    void movingOnUpdatesAndLeavingEmpties() {
        Find<QRadioButton>("UnitsItem")->click();
        Go("x", "0", "1014");
        MoveOnto(QPoint(300, 165));
        QVERIFY(Line().startsWith("X = 300.0000"));
        MoveOnto(QPoint(10, 330));
        // Row 330 is the middle of the 660 rows, so Y is 0; the sample of x at column 10 is 10,
        // written with eighteen decimals.
        QCOMPARE(Line(), "X = 10.0000   Y = 0.0000   sample Y = 10.000000000000000000");
        QTest::mouseMove(Find<QPushButton>("GoButton"), QPoint(5, 5));
        QCOMPARE(Line(), QString());
    }

    void clearEmptiesTheLine() {
        Find<QRadioButton>("UnitsItem")->click();
        Go("x", "0", "1014");
        MoveOnto(QPoint(300, 165));
        QVERIFY(!Line().isEmpty());
        Find<QPushButton>("ClearButton")->click();  // the pointer still rests on the picture
        QCOMPARE(Line(), QString());
        // After Clear even a real move over the picture reads nothing, since there is no drawing
        // left.
        MoveOnto(QPoint(301, 165));
        QCOMPARE(Line(), QString());
    }

    // A Go under a resting pointer shows the new reading at once.
    void aGoUpdatesTheLineUnderARestingPointer() {
        Find<QRadioButton>("UnitsItem")->click();
        Go("x", "0", "1014");
        MoveOnto(QPoint(300, 165));
        // The high limit doubles to 2028, so column 300 reads 600 and row 165 reads 1014 without
        // any further pointer move.
        Go("x", "0", "2028");
        QVERIFY2(Line().startsWith("X = 600.0000   Y = 1014.0000"), qPrintable(Line()));
    }

    void showingAnotherPageEmptiesTheLine() {
        Find<QRadioButton>("UnitsItem")->click();
        Go("x", "0", "1014");
        MoveOnto(QPoint(300, 165));
        QVERIFY(!Line().isEmpty());
        // No pointer event takes place here; the page change alone must empty the line.
        Find<QTabWidget>("PageControl1")->setCurrentWidget(Find<QWidget>("TableSheet"));
        QCOMPARE(Line(), QString());
    }

    // The line stands in the strip below the pages; every control stays where the layout
    // puts it.
    void theLineLeavesEveryControlInPlace_data() {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("800 × 600") << QSize(800, 600);
        QTest::newRow("1024 × 768") << QSize(1024, 768);
        QTest::newRow("1920 × 1080") << QSize(1920, 1080);
    }
    void theLineLeavesEveryControlInPlace() {
        QFETCH(QSize, screen);
        // The form from init is replaced by one built for this screen size.
        form = std::make_unique<TGraphForm>(screen, &boxes);
        const kurvex::Layout& l = form->CurrentLayout();
        const std::pair<const char*, Rect> placed[] = {
            {"GroupBox1", l.groupBox},        {"EquationLabel", l.equationLabel},
            {"EquationEdit", l.equationEdit}, {"GoButton", l.goButton},
            {"ClearButton", l.clearButton},   {"ExitButton", l.exitButton},
            {"LowLimLabel", l.lowLimLabel},   {"LowLimEdit", l.lowLimEdit},
            {"HighLimLabel", l.highLimLabel}, {"HighLimEdit", l.highLimEdit},
            {"PiRadioGroup", l.piRadioGroup}, {"SpecXLabel", l.specXLabel},
            {"SpecXEdit", l.specXEdit},       {"SpecYLabel", l.specYLabel},
            {"SpecYEdit", l.specYEdit},       {"MaxXLabel", l.maxXLabel},
            {"MaxXEdit", l.maxXEdit},         {"MaxYLabel", l.maxYLabel},
            {"MaxYEdit", l.maxYEdit},         {"PageControl1", l.pageControl},
        };
        // The width comes from the layout, while the height is the screen's own.
        QCOMPARE(form->size(), QSize(l.windowWidth, screen.height()));
        const QRect line = Find<QLabel>("StatusLine")->geometry();
        QCOMPARE(line, AsQRect(kurvex::StatusLinePlace(l)));
        QVERIFY(form->rect().contains(line));
        for (const auto& [name, rect] : placed) {
            QWidget* control = Find<QWidget>(name);
            QCOMPARE(control->geometry(), AsQRect(rect));
            // A control's geometry is relative to its parent, such as GroupBox1, so it is mapped
            // into the form's coordinates before it is tested against the line.
            const QRect onForm(control->mapTo(form.get(), QPoint(0, 0)), control->size());
            QVERIFY2(!onForm.intersects(line), name);
        }
        // Clear lays the window out again, the line with it.
        Find<QPushButton>("ClearButton")->click();
        // After Clear the line and the page control are back at the same places the layout gave
        // them.
        QCOMPARE(Find<QLabel>("StatusLine")->geometry(), line);
        QCOMPARE(Find<QTabWidget>("PageControl1")->geometry(), AsQRect(l.pageControl));
    }
};

QTEST_MAIN(PointerReadoutTest)
#include "pointer_readout_test.moc"
