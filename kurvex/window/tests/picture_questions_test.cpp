// SPDX-License-Identifier: GPL-3.0-or-later
// What the picture's menu finds on the curves, and the zoom and pan from the keyboard.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>
#include <memory>
#include <utility>

#include "curve_questions.h"
#include "form_test_rig.h"
#include "graph_form.h"
#include "picture_mark.h"
#include "picture_view.h"

using kurvex::TGraphForm;

namespace {

using form_test::RecordingBoxes;

constexpr int kRow = 200;

struct Curve {
    QStringList equations;
    QString low, high;
    bool timesPi = false;
};

}  // namespace

Q_DECLARE_METATYPE(Curve)

class PictureQuestionsTest : public QObject {
    Q_OBJECT

private:
    // Each test function, and each data row of one, gets a new form from init, so no drawing, zoom
    // or mark carries over between them.
    std::unique_ptr<TGraphForm> form;
    // Passed to the form in init; Go requires both its errors and its messages to stay empty after
    // drawing.
    RecordingBoxes boxes;
    // The lambdas connected in init fill this list, so a test can tell whether a key or menu item
    // pressed Clear and Go itself.
    QStringList presses;  // the Clear and Go presses, in order

    template <typename T>
    T* Find(const char* name) {
        return form_test::Child<T>(*form, name);
    }
    QLineEdit* Edit(const char* name) { return Find<QLineEdit>(name); }
    kurvex::PictureView* View() { return Find<kurvex::PictureView>("Image1"); }
    kurvex::PictureMark* Mark() { return Find<kurvex::PictureMark>("PictureMark"); }
    QAction* Action(const char* name) { return Find<QAction>(name); }
    QMenu* Menu() { return Find<QMenu>("PictureMenu"); }
    // Finds report their answer, or their failure, as this label's text.
    QString Line() { return Find<QLabel>("StatusLine")->text(); }
    std::pair<QString, QString> Limits() {
        return {Edit("LowLimEdit")->text(), Edit("HighLimEdit")->text()};
    }

    // The radio button is set first, then both limits, and then each equation is drawn with its
    // own Go press, so several curves share one drawing. Presses are cleared at the end so that
    // later comparisons count only what the test itself triggers.
    void Go(const Curve& curve) {
        Find<QRadioButton>(curve.timesPi ? "TimesPiItem" : "UnitsItem")->click();
        Edit("LowLimEdit")->setText(curve.low);
        Edit("HighLimEdit")->setText(curve.high);
        for (const QString& equation : curve.equations) {
            Edit("EquationEdit")->setText(equation);
            Find<QPushButton>("GoButton")->click();
        }
        QVERIFY(boxes.errors.isEmpty() && boxes.messages.isEmpty());
        presses.clear();
    }

    // The pointer onto the picture from outside it.
    void PointAt(int column) {
        QTest::mouseMove(Find<QWidget>("GroupBox1"), QPoint(1, 1));
        QTest::mouseMove(View(), QPoint(column, kRow));
    }

    // Opens the menu with the right button at the column and chooses the item.
    void Choose(const char* actionName, int column) {
        // The request carries both the local and the global position of the column at kRow, and it
        // goes straight to the view, so the menu opens at that column wherever the real pointer
        // is.
        QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(column, kRow),
                                  View()->mapToGlobal(QPoint(column, kRow)));
        QApplication::sendEvent(View(), &request);
        QVERIFY(Menu()->isVisible());
        QAction* action = Action(actionName);
        QVERIFY(Menu()->actions().contains(action));
        // The menu is hidden and the item is triggered directly rather than clicked. processEvents
        // delivers whatever the trigger posted before the test checks the status line.
        Menu()->hide();
        action->trigger();
        QCoreApplication::processEvents();
    }

    // This inverts the last drawing's scale: column = round((x - lowX) / xIncrement). With lowX 0
    // and xIncrement 1, as for x on 0..1014 below, x = 507 gives column 507.
    int ColumnOf(long double x) {
        const kurvex::DrawingScale& scale = form->Logic().LastDrawing();
        return static_cast<int>(std::lround((x - scale.lowX) / scale.xIncrement));
    }

    // The view as it shows, with the picture's own pixels beside it.
    bool MarkShownAt(QPoint pixel) {
        // The grab is converted to RGB32 so its pixels compare directly with the picture's. The
        // loop checks the pixel and seven rows above and below it. It looks for a blue-heavy pixel
        // that differs from the picture at the same point, which can only come from something
        // drawn over the picture.
        const QImage shown = View()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QColor blue(0, 120, 215);
        for (int dy = -7; dy <= 7; ++dy) {
            const QPoint p = pixel + QPoint(0, dy);
            const QColor seen = shown.pixelColor(p);
            if (seen.blue() > 150 && seen.red() < 100 && form->Picture().pixelColor(p) != seen)
                return Mark()->isVisible();
        }
        return false;
    }

    // Focus is set first because the tests care about which widget holds focus when the keys
    // arrive. The combination is split into a key and modifiers for keyClick.
    void TypeKeys(QWidget* focus, QKeyCombination keys) {
        focus->setFocus();
        QTest::keyClick(focus, keys.key(), keys.keyboardModifiers());
        QCoreApplication::processEvents();
    }

private slots:
    void init() {
        // The C locale keeps '.' as the decimal point in the limit texts and status lines, as in
        // "101.4".
        QLocale::setDefault(QLocale::c());
        boxes = {};
        presses.clear();
        // Several tests rely on 1024 × 768: the page then shows fewer than 1013 picture columns,
        // and more than 900.
        form = std::make_unique<TGraphForm>(QSize(1024, 768), &boxes);
        // form.get() is the connections' context, so they are dropped along with the form.
        connect(Find<QPushButton>("ClearButton"), &QPushButton::clicked, form.get(),
                [this] { presses << "Clear"; });
        connect(Find<QPushButton>("GoButton"), &QPushButton::clicked, form.get(),
                [this] { presses << "Go"; });
        // Keys and menu items do nothing off the graph page, so every test starts on it.
        Find<QTabWidget>("PageControl1")->setCurrentWidget(Find<QWidget>("GraphSheet"));
        form->show();
        // Keyboard shortcuts and the focus checks need the form to be exposed and active before
        // any test types.
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QApplication::setActiveWindow(form.get());
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    // After Zoom Back: the keyboard zoom and pan, then the finds and Copy Result.
    void theMenuHoldsTheItemsWithTheirKeys() {
        // The first four actions are not checked here. The ten names cover positions 4 to 13, and
        // the null at index 5 demands a separator at position 9.
        const QList<QAction*> inMenu = Menu()->actions();
        QCOMPARE(inMenu.size(), 14);
        const char* names[] = {"ZoomBackAction", "ZoomInAction",           "ZoomOutAction",
                               "PanLeftAction",  "PanRightAction",         nullptr,
                               "FindZeroAction", "FindTurningPointAction", "FindCrossingAction",
                               "CopyFoundAction"};
        for (int i = 0; i < int(std::size(names)); ++i) {
            if (!names[i])
                QVERIFY(inMenu[4 + i]->isSeparator());
            else
                QCOMPARE(inMenu[4 + i]->objectName(), QString::fromLatin1(names[i]));
        }
        QCOMPARE(Action("ZoomInAction")->text(),
                 QStringLiteral("Zoom &In (or drag across the picture)"));
        // The expected shortcuts are built from portable strings, so the check holds on any
        // platform.
        QCOMPARE(Action("ZoomInAction")->shortcut(), QKeySequence("Ctrl++"));
        QCOMPARE(Action("ZoomOutAction")->shortcut(), QKeySequence("Ctrl+-"));
        QCOMPARE(Action("PanLeftAction")->shortcut(), QKeySequence("Ctrl+Shift+Left"));
        QCOMPARE(Action("PanRightAction")->shortcut(), QKeySequence("Ctrl+Shift+Right"));
        QCOMPARE(Action("FindZeroAction")->text(), QStringLiteral("Find &Zero Here"));
        QCOMPARE(Action("FindZeroAction")->shortcut(), QKeySequence("Alt+Z"));
        QCOMPARE(Action("FindTurningPointAction")->text(),
                 QStringLiteral("Find &Turning Point Here"));
        QCOMPARE(Action("FindTurningPointAction")->shortcut(), QKeySequence("Alt+T"));
        QCOMPARE(Action("FindCrossingAction")->text(), QStringLiteral("Find Crossin&g Here"));
        QCOMPARE(Action("FindCrossingAction")->shortcut(), QKeySequence("Alt+C"));
    }

    void findFromTheMenu_data() {
        QTest::addColumn<Curve>("curve");
        QTest::addColumn<QString>("action");
        QTest::addColumn<double>("near");
        QTest::addColumn<QString>("line");
        // near is an X beside the answer, and the menu opens at its column. On 0..3 with near
        // 1.40, x^2-2 gives its zero at the square root of 2.
        QTest::newRow("zero") << Curve{{"x^2-2"}, "0", "3"} << "FindZeroAction" << 1.40
                              << "Zero at X = 1.414213562373095050 (Y = 0.000000000000000000)";
        QTest::newRow("maximum") << Curve{{"sin(x)"}, "-1", "1", true} << "FindTurningPointAction"
                                 << 1.5
                                 << "Maximum at X = 1.570796326794896620, Y = 1.000000000000000000";
        // x^2 meets 0.0001 at 0.01, close to near = 0.012, so only the last two curves take part.
        QTest::newRow("crossing of the last two")
            << Curve{{"x", "x^2", "0.0001"}, "-1", "1"} << "FindCrossingAction" << 0.012
            << "Crossing at X = 0.010000000000000000, Y = 0.000100000000000000";
        // The zero of the second curve, x-0.5, is found near 0.49 even though x^2-2 was drawn
        // first.
        QTest::newRow("the zero of either curve")
            << Curve{{"x^2-2", "x-0.5"}, "0", "3"} << "FindZeroAction" << 0.49
            << "Zero at X = 0.500000000000000000 (Y = 0.000000000000000000)";
        QTest::newRow("no zero") << Curve{{"x^2+1"}, "-1", "1"} << "FindZeroAction" << 0.0
                                 << "No zero near here";
        QTest::newRow("no crossing with one curve")
            << Curve{{"x"}, "-1", "1"} << "FindCrossingAction" << 0.0 << "No crossing near here";
    }
    void findFromTheMenu() {
        QFETCH(Curve, curve);
        QFETCH(QString, action);
        QFETCH(double, near);
        QFETCH(QString, line);
        Go(curve);
        const QImage before = form->Picture();
        const int column = ColumnOf(near);
        // Forty columns away from the menu's column, so a find that used the pointer would land in
        // the wrong place.
        PointAt(column + 40);  // the pointer elsewhere: the menu's place counts
        Choose(qPrintable(action), column);
        QCOMPARE(Line(), line);
        // The mark is a separate widget, so the picture's pixels stay exactly as they were.
        QCOMPARE(form->Picture(), before);  // the mark is not drawn into the picture
        QCOMPARE(presses, QStringList());
        // A failed find starts its line with "No ", and in that case there is no mark and nothing
        // to copy.
        const bool found = !line.startsWith(u"No ");
        QCOMPARE(Mark()->isVisible(), found);
        QCOMPARE(Action("CopyFoundAction")->isEnabled(), found);
        if (!found) return;
        // Where the line's X and Y lie on the picture, give or take the rounding of a column
        // the answer falls halfway across.
        const QStringList numbers = line.section(u'=', 1).split(
            QRegularExpression(QStringLiteral("[^-0-9.]+")), Qt::SkipEmptyParts);
        // Splitting what follows the first '=' on runs of anything other than digits, '-' and '.'
        // leaves the X and then the Y, so the expected pixel is computed from the printed values.
        const kurvex::CurveAnswer answer{kurvex::CurveAnswer::Kind::Zero, numbers[0].toDouble(),
                                         numbers[1].toDouble()};
        const kurvex::MarkPixel pixel = kurvex::MarkAt(form->Logic().LastDrawing(), answer);
        QVERIFY(Mark()->Pixel());
        // Only the column may be off by one. The row must match exactly.
        QVERIFY(std::abs(Mark()->Pixel()->x() - pixel.column) <= 1);
        QCOMPARE(Mark()->Pixel()->y(), pixel.row);
        QVERIFY(MarkShownAt(*Mark()->Pixel()));
    }

    // From the keyboard, near the pointer, whatever has the focus; without a pointer on the
    // picture, near the middle of what it shows.
    void findFromTheKeyboard() {
        // With times pi, the pointer at 3.1 lies beside sin's zero at pi.
        Go({{"sin(x)"}, "-1", "1", true});
        PointAt(ColumnOf(3.1));
        // The focus is in a text box, yet Alt+Z still finds the zero.
        TypeKeys(Edit("EquationEdit"), Qt::ALT | Qt::Key_Z);
        QCOMPARE(Line(),
                 QStringLiteral("Zero at X = 3.141592653589793240 (Y = -0.000000000000000002)"));
        // From the Go button, Alt+T looks near the pointer, and the turning points at ±pi/2 are
        // too far from 3.1.
        TypeKeys(Find<QPushButton>("GoButton"), Qt::ALT | Qt::Key_T);
        QCOMPARE(Line(), QStringLiteral("No turning point near here"));
        // Moving the pointer off the picture makes the next find work from the middle of the
        // visible part instead.
        QTest::mouseMove(Find<QWidget>("GroupBox1"), QPoint(1, 1));
        const int middle = View()->visibleRegion().boundingRect().center().x();
        TypeKeys(Edit("LowLimEdit"), Qt::ALT | Qt::Key_Z);
        const QRect shown = View()->visibleRegion().boundingRect();
        // This guarantees the middle of what is shown is well inside the picture before it is
        // compared.
        QVERIFY(shown.width() > 900);
        QCOMPARE(Line(),
                 QStringLiteral("Zero at X = 0.000000000000000000 (Y = 0.000000000000000000)"));
        QVERIFY(std::abs(Mark()->Pixel()->x() - middle) <= kurvex::kNearReach);
        QCOMPARE(presses, QStringList());
    }

    // Ctrl+C copies the line while the mark shows, and the picture again once it is gone.
    void copyPutsTheLineOnTheClipboard() {
        Go({{"x^2-2"}, "0", "3"});
        PointAt(ColumnOf(1.41));
        // A click on the view gives it focus, so the Alt+Z and Ctrl+C that follow reach it.
        QTest::mouseClick(View(), Qt::LeftButton, {}, QPoint(ColumnOf(1.41), kRow));
        QCOMPARE(QApplication::focusWidget(), View());
        QTest::keyClick(View(), Qt::Key_Z, Qt::AltModifier);
        const QString line = Line();
        QVERIFY(line.startsWith(u"Zero at X = 1.414213562373095050"));
        QApplication::clipboard()->clear();
        QTest::keyClick(View(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), line);

        // "before" is overwritten, which shows Copy Result writes the line again rather than
        // leaving an older clipboard value.
        QApplication::clipboard()->setText(QStringLiteral("before"));
        Action("CopyFoundAction")->trigger();
        QCOMPARE(QApplication::clipboard()->text(), line);

        // Go removes the mark, so Ctrl+C now puts an image the picture's size on the clipboard and
        // no text.
        Find<QPushButton>("GoButton")->click();
        QApplication::clipboard()->clear();
        QTest::keyClick(View(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QString());
        QCOMPARE(QApplication::clipboard()->image().size(), form->Picture().size());
    }

    // Names ending in "Button" are clicked and the rest are triggered as actions; each must remove
    // the mark.
    void goClearOrAZoomRemovesTheMark_data() {
        QTest::addColumn<QString>("what");
        QTest::newRow("Go") << "GoButton";
        QTest::newRow("Clear") << "ClearButton";
        QTest::newRow("Zoom In") << "ZoomInAction";
        QTest::newRow("Pan Right") << "PanRightAction";
        QTest::newRow("Zoom Back") << "ZoomBackAction";
    }
    void goClearOrAZoomRemovesTheMark() {
        QFETCH(QString, what);
        Go({{"x^2-2"}, "0", "3"});
        // Zoom Back is enabled only after a zoom, so one zoom in comes first.
        if (what == u"ZoomBackAction") {
            Action("ZoomInAction")->trigger();
            QVERIFY(Action("ZoomBackAction")->isEnabled());
        }
        PointAt(ColumnOf(1.41));
        Action("FindZeroAction")->trigger();
        QVERIFY(Mark()->isVisible());
        if (what.endsWith(u"Button"))
            Find<QPushButton>(qPrintable(what))->click();
        else
            Action(qPrintable(what))->trigger();
        QVERIFY(!Mark()->isVisible());
        QVERIFY(!Mark()->Pixel());
        QVERIFY(!Line().startsWith(u"Zero"));
        QVERIFY(!Action("CopyFoundAction")->isEnabled());
    }

    // Each writes the limits and presses Clear then Go once, as the gestures do.
    void keyboardZoomAndPan_data() {
        QTest::addColumn<QKeyCombination>("keys");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("low");
        QTest::addColumn<QString>("high");
        // x from 0 to 1014 on 1014 columns: column c at X = c, the middle at 507.
        QTest::newRow("zoom in") << (Qt::CTRL | Qt::Key_Plus) << "GoButton"
                                 << "101.4"
                                 << "912.6";
        // Ctrl++ still zooms while the equation box has focus, unlike the pan keys in the last
        // row.
        QTest::newRow("zoom in from the equation box")
            << (Qt::CTRL | Qt::Key_Plus) << "EquationEdit"
            << "101.4"
            << "912.6";
        // The zoom-in row keeps the middle, 507, over a width of 811.2 = 0.8 × 1014. This row
        // keeps 507 over a width of 1268. Both pans shift each limit by 101 and keep the width at
        // 1014.
        QTest::newRow("zoom out") << (Qt::CTRL | Qt::Key_Minus) << "GoButton"
                                  << "-127"
                                  << "1141";
        QTest::newRow("pan left") << (Qt::CTRL | Qt::SHIFT | Qt::Key_Left) << "GoButton"
                                  << "-101"
                                  << "913";
        QTest::newRow("pan right") << (Qt::CTRL | Qt::SHIFT | Qt::Key_Right) << "UnitsItem"
                                   << "101"
                                   << "1115";
        // The box selects a word with these keys: they stay its own.
        QTest::newRow("pan keys typed into a box")
            << (Qt::CTRL | Qt::SHIFT | Qt::Key_Right) << "EquationEdit"
            << "0"
            << "1014";
    }
    void keyboardZoomAndPan() {
        QFETCH(QKeyCombination, keys);
        QFETCH(QString, focus);
        QFETCH(QString, low);
        QFETCH(QString, high);
        Go({{"x"}, "0", "1014"});
        TypeKeys(Find<QWidget>(qPrintable(focus)), keys);
        QCOMPARE(Limits(), std::pair(low, high));
        // Only the row that types into a box keeps low at "0"; every other row must redraw exactly
        // once and enable Zoom Back.
        const bool moved = low != u"0";
        QCOMPARE(presses, moved ? QStringList({"Clear", "Go"}) : QStringList());
        QCOMPARE(Action("ZoomBackAction")->isEnabled(), moved);
    }

    // Before the first Go, after Clear, and on another page, the keys and items do nothing.
    void nothingWithoutADrawingOnThePage() {
        // The four key combinations go with focus on Go. After them, all seven zoom, pan and find
        // items must still be disabled; QVERIFY2 names the one that is not.
        const auto tryAll = [this] {
            for (const QKeyCombination keys :
                 {Qt::CTRL | Qt::Key_Plus, Qt::CTRL | Qt::Key_Minus,
                  Qt::CTRL | Qt::SHIFT | Qt::Key_Left, Qt::ALT | Qt::Key_Z})
                TypeKeys(Find<QPushButton>("GoButton"), keys);
            for (const char* name :
                 {"ZoomInAction", "ZoomOutAction", "PanLeftAction", "PanRightAction",
                  "FindZeroAction", "FindTurningPointAction", "FindCrossingAction"})
                QVERIFY2(!Action(name)->isEnabled(), name);
        };
        // The edits hold a valid curve but Go has not been pressed, so nothing may be drawn and
        // the limits must stay as typed.
        Edit("EquationEdit")->setText("x");
        Edit("LowLimEdit")->setText("0");
        Edit("HighLimEdit")->setText("1014");
        tryAll();
        QCOMPARE(presses, QStringList());
        QCOMPARE(Limits(), std::pair(QStringLiteral("0"), QStringLiteral("1014")));

        Go({{"x"}, "0", "1014"});
        Find<QTabWidget>("PageControl1")->setCurrentWidget(Find<QWidget>("TableSheet"));
        tryAll();
        QCOMPARE(presses, QStringList());
        Find<QTabWidget>("PageControl1")->setCurrentWidget(Find<QWidget>("GraphSheet"));
        // Back on the graph page with a drawing, the items are enabled again.
        QVERIFY(Action("ZoomInAction")->isEnabled());

        Find<QPushButton>("ClearButton")->click();
        // The Clear click itself was recorded and is discarded, so only what tryAll causes is
        // counted.
        presses.clear();
        tryAll();
        QCOMPARE(presses, QStringList());
        QCOMPARE(Limits(), std::pair(QStringLiteral("0"), QStringLiteral("1014")));
    }

    // At 1024 × 768 the page shows fewer columns than the picture has: a drag leaving the
    // window to the right takes the last one shown, not one under the page's edge.
    void aDragLeavingTheWindowTakesTheLastColumnShown() {
        Go({{"x"}, "0", "1014"});
        const int lastShown = View()->visibleRegion().boundingRect().right();
        // This confirms the page clips the picture before the last column, 1013.
        QVERIFY(lastShown < 1013);
        PointAt(900);
        QTest::mousePress(View(), Qt::LeftButton, {}, QPoint(900, kRow));
        QTest::mouseMove(View(), QPoint(1000, kRow));
        // The drag goes past the view's right edge and is released there, at column 1100.
        QTest::mouseMove(View(), QPoint(1100, kRow));
        QTest::mouseRelease(View(), Qt::LeftButton, {}, QPoint(1100, kRow));
        // On 0..1014 column c lies at X = c, so the limits read as the columns themselves.
        QCOMPARE(Limits(), std::pair(QStringLiteral("900"), QString::number(lastShown)));
    }
};

// The test's own main creates the QApplication that the widgets need.
QTEST_MAIN(PictureQuestionsTest)
#include "picture_questions_test.moc"
