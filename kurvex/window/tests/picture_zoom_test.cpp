// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "form_test_rig.h"
#include "graph_form.h"
#include "picture_gestures.h"
#include "picture_view.h"
#include "recording_canvas.h"

using kurvex::TGraphForm;

namespace {

using form_test::RecordingBoxes;

constexpr int kRow = 200;  // any row of the picture: gestures look at columns only

int Matching(const QImage& image, QRgb colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == colour;
    return count;
}

}  // namespace

// Zooming and panning on the picture, going back, and the equations recalled in their box.
class PictureZoomTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TGraphForm> form;
    RecordingBoxes boxes;
    QStringList presses;  // the Clear and Go presses, in order

    template <typename T>
    T* Find(const char* name) {
        return form_test::Child<T>(*form, name);
    }
    QLineEdit* Edit(const char* name) { return Find<QLineEdit>(name); }
    kurvex::PictureView* View() { return Find<kurvex::PictureView>("Image1"); }
    kurvex::PictureGestures* Gestures() { return Find<kurvex::PictureGestures>("PictureGestures"); }
    QAction* ZoomBack() { return Find<QAction>("ZoomBackAction"); }
    QString Line() { return Find<QLabel>("StatusLine")->text(); }
    std::pair<QString, QString> Limits() {
        return {Edit("LowLimEdit")->text(), Edit("HighLimEdit")->text()};
    }
    QString FirstX() {
        QAbstractItemModel* table = Find<QTableView>("TableGrid")->model();
        return table->data(table->index(0, 0)).toString();
    }

    void NewForm(QSize screen = QSize(1024, 768)) {
        boxes = {};
        presses.clear();
        form = std::make_unique<TGraphForm>(screen, &boxes);
        connect(Find<QPushButton>("ClearButton"), &QPushButton::clicked, form.get(),
                [this] { presses << "Clear"; });
        connect(Find<QPushButton>("GoButton"), &QPushButton::clicked, form.get(),
                [this] { presses << "Go"; });
        Find<QTabWidget>("PageControl1")->setCurrentWidget(Find<QWidget>("GraphSheet"));
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QApplication::setActiveWindow(form.get());
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    // Types the inputs and presses Go; the presses heard start after it.
    void Go(const QString& equation, const QString& low, const QString& high, bool timesPi) {
        Find<QRadioButton>(timesPi ? "TimesPiItem" : "UnitsItem")->click();
        for (const auto& [box, text] :
             {std::pair{"EquationEdit", equation}, std::pair{"LowLimEdit", low},
              std::pair{"HighLimEdit", high}}) {
            Edit(box)->clear();
            QTest::keyClicks(Edit(box), text);
        }
        Find<QPushButton>("GoButton")->click();
        QVERIFY(boxes.errors.isEmpty() && boxes.messages.isEmpty());
        presses.clear();
    }

    // The pointer onto the picture from outside it, as a person's comes.
    void Enter(int column) {
        QTest::mouseMove(Find<QWidget>("GroupBox1"), QPoint(1, 1));
        QTest::mouseMove(View(), QPoint(column, kRow));
    }
    void Press(int column, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = {}) {
        Enter(column);
        QTest::mousePress(View(), button, modifiers, QPoint(column, kRow));
    }
    void MoveTo(int column) { QTest::mouseMove(View(), QPoint(column, kRow)); }
    void Release(int column, Qt::MouseButton button = Qt::LeftButton,
                 Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseRelease(View(), button, modifiers, QPoint(column, kRow));
    }
    void Drag(int from, int to, Qt::MouseButton button = Qt::LeftButton,
              Qt::KeyboardModifiers modifiers = {}) {
        Press(from, button, modifiers);
        MoveTo((from + to) / 2);
        MoveTo(to);
        Release(to, button, modifiers);
    }
    void Wheel(int column, int eighths, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
        const QPointF at(column, kRow);
        QWheelEvent wheel(at, View()->mapToGlobal(at), QPoint(), QPoint(0, eighths), Qt::NoButton,
                          modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(View(), &wheel);
    }

    // What a person sees change: the picture, the limits, the first row of the table.
    struct Seen {
        QImage picture;
        std::pair<QString, QString> limits;
        QString firstX;
        bool operator==(const Seen&) const = default;
    };
    Seen WhatIsSeen() { return {form->Picture(), Limits(), FirstX()}; }

    // What a window shows after the same limits are typed and Go pressed by hand.
    Seen TypedByHand(const QString& equation, std::pair<QString, QString> limits, bool timesPi) {
        auto byHand = std::make_unique<TGraphForm>(QSize(1024, 768), &boxes);
        std::swap(form, byHand);
        Find<QRadioButton>(timesPi ? "TimesPiItem" : "UnitsItem")->click();
        Edit("EquationEdit")->setText(equation);
        Edit("LowLimEdit")->setText(limits.first);
        Edit("HighLimEdit")->setText(limits.second);
        Find<QPushButton>("GoButton")->click();
        const Seen seen = WhatIsSeen();
        std::swap(form, byHand);
        return seen;
    }

private slots:
    void init() {
        QLocale::setDefault(QLocale::c());
        NewForm();
    }

    // The drag's ends become the limits, written to tell the picture's columns apart, and the
    // window then shows what typing them and pressing Clear and Go shows.
    void aDragZoomsToItsEnds_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<bool>("timesPi");
        QTest::addColumn<QString>("low");
        QTest::addColumn<QString>("high");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("newLow");
        QTest::addColumn<QString>("newHigh");
        // One X per column: whole numbers.
        QTest::newRow("units") << QLocale::c() << false << "0"
                               << "1014" << 100 << 110 << "X from 100.0000 to 110.0000"
                               << "100"
                               << "110";
        QTest::newRow("right to left") << QLocale::c() << false << "0"
                                       << "1014" << 110 << 100 << "X from 100.0000 to 110.0000"
                                       << "100"
                                       << "110";
        // 4/1014 of pi per column: three decimals; column 507 is at 0, 760 at 1012/1014 pi.
        QTest::newRow("times pi") << QLocale::c() << true << "-2"
                                  << "2" << 507 << 760
                                  << "X from 0.0000 π = 0.0000 to 0.9980 π = 3.1354"
                                  << "0.000"
                                  << "0.998";
        // 1/1014 per column: four decimals, with the desktop's separator.
        QTest::newRow("decimal comma") << QLocale(QLocale::German, QLocale::Germany) << false << "0"
                                       << "1" << 100 << 300 << "X from 0,0986 to 0,2959"
                                       << "0,0986"
                                       << "0,2959";
    }
    void aDragZoomsToItsEnds() {
        QFETCH(QLocale, locale);
        QFETCH(bool, timesPi);
        QFETCH(QString, low);
        QFETCH(QString, high);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, line);
        QFETCH(QString, newLow);
        QFETCH(QString, newHigh);
        QLocale::setDefault(locale);
        Go("x^2", low, high, timesPi);
        const QImage before = form->Picture();

        Press(from);
        MoveTo(to);
        QCOMPARE(Line(), line);
        QCOMPARE(View()->Band(), std::optional(std::pair{from, to}));
        // The band shows on the view, over the picture, which stays as it was.
        const int inside = (from + to) / 2;
        QCOMPARE(form->Picture(), before);
        QVERIFY(View()->grab().toImage().pixel(inside, 5) != before.pixel(inside, 5));
        QCOMPARE(View()->grab().toImage().pixel(std::max(from, to) + 5, 5),
                 before.pixel(std::max(from, to) + 5, 5));
        QVERIFY(presses.isEmpty());

        Release(to);
        QCOMPARE(presses, (QStringList{"Clear", "Go"}));
        QCOMPARE(Limits(), std::pair(newLow, newHigh));
        QCOMPARE(View()->Band(), std::nullopt);
        QVERIFY(!Line().startsWith("X from"));
        QVERIFY(boxes.errors.isEmpty() && boxes.messages.isEmpty());
        QVERIFY(form->Picture() != before);
        QVERIFY(WhatIsSeen() == TypedByHand("x^2", {newLow, newHigh}, timesPi));
    }

    // A zoom to limits with fractions right of zero: each X figure stands at the column of
    // its X, and one whose X lies left of the picture is not written.
    void theXFiguresStandAtTheirXAfterAZoom() {
        NewForm(QSize(1366, 768));
        Go("x", "0", "13.52", false);  // a hundredth per column
        const int width = form->Picture().width();
        QCOMPARE(width, 1352);
        Drag(33, 476);
        QCOMPARE(Limits(), std::pair(QString("0.33"), QString("4.76")));

        RecordingCanvas drawn;
        form->Drawing().Replay(drawn);
        const int figureRow = form->Picture().height() / 2 + 30;
        QStringList figures;
        for (const RecordingCanvas::Step& text : drawn.Texts()) {
            if (text.color != kurvex::kRed || text.size != 10 || text.y != figureRow) continue;
            figures << QString::fromStdString(text.text);
            const long double column = (std::stold(text.text) - 0.33L) / (4.76L - 0.33L) * width;
            QVERIFY2(std::fabs(text.x - column) <= 1,
                     qPrintable(QString("%1 written at column %2, its X at %3")
                                    .arg(figures.back())
                                    .arg(text.x)
                                    .arg(static_cast<double>(column))));
        }
        QCOMPARE(figures, (QStringList{"1", "2", "3", "4", "5"}));
    }

    void escapeOrANarrowDragDoesNothing_data() {
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("escape");
        QTest::newRow("Escape") << 400 << true;
        QTest::newRow("2 columns to the right") << 302 << false;
        QTest::newRow("2 columns to the left") << 298 << false;
        QTest::newRow("no move") << 300 << false;
    }
    void escapeOrANarrowDragDoesNothing() {
        QFETCH(int, to);
        QFETCH(bool, escape);
        Go("x", "0", "1014", false);
        const Seen before = WhatIsSeen();
        Press(300);
        MoveTo(to);
        if (escape) {
            QVERIFY(Line().startsWith("X from"));
            // Wherever the keyboard's focus is.
            Edit("SpecXEdit")->setFocus();
            QTest::keyClick(Edit("SpecXEdit"), Qt::Key_Escape);
            QCOMPARE(View()->Band(), std::nullopt);
        }
        QVERIFY2(Line().startsWith(QString("X = %1.0000").arg(to)), qPrintable(Line()));
        Release(to);
        QVERIFY(presses.isEmpty());
        QVERIFY(WhatIsSeen() == before);
        QCOMPARE(View()->Band(), std::nullopt);
        QVERIFY(!ZoomBack()->isEnabled());
    }

    // Another button pressed during a drag, as for the context menu, ends it.
    void anotherButtonEndsTheDrag() {
        Go("x", "0", "1014", false);
        const Seen before = WhatIsSeen();
        Press(300);
        MoveTo(400);
        QTest::mousePress(View(), Qt::RightButton, {}, QPoint(400, kRow));
        QCOMPARE(View()->Band(), std::nullopt);
        QTest::mouseRelease(View(), Qt::RightButton, {}, QPoint(400, kRow));
        Release(400);
        QVERIFY(presses.isEmpty());
        QVERIFY(WhatIsSeen() == before);
        // The next drag is a drag of its own.
        Drag(500, 600);
        QCOMPARE(Limits(), std::pair(QString("500"), QString("600")));
    }

    // Before the first Go, and after Clear, there is no drawing to zoom.
    void nothingToZoomWithoutADrawing() {
        for (const bool cleared : {false, true}) {
            if (cleared) {
                Go("x", "0", "1014", false);
                Find<QPushButton>("ClearButton")->click();
                presses.clear();
            }
            const Seen before = WhatIsSeen();
            Drag(100, 400);
            Drag(400, 100, Qt::MiddleButton);
            Wheel(300, 120);
            QVERIFY(!Gestures()->Waiting());
            QTest::keyClick(form.get(), Qt::Key_Left, Qt::AltModifier);
            QVERIFY(presses.isEmpty());
            QVERIFY(WhatIsSeen() == before);
            QCOMPARE(View()->Band(), std::nullopt);
        }
    }

    // The notches add up: one Clear and one Go once the wheel rests, about the pointer.
    void ctrlWheelZoomsAboutThePointerOnce() {
        Go("x", "0", "1014", false);
        Gestures()->SetSettleDelay(60 * 1000);  // settled by hand below
        Enter(507);
        for (int notch = 0; notch < 3; ++notch) Wheel(507, 120);
        QVERIFY(presses.isEmpty());
        QVERIFY(Gestures()->Waiting());
        // 0.8^3 = 0.512 per column with X 507 staying at column 507: one decimal.
        QCOMPARE(Line(), "X from 247.4160 to 766.5840");
        Gestures()->Settle();
        QCOMPARE(presses, (QStringList{"Clear", "Go"}));
        QCOMPARE(Limits(), std::pair(QString("247.4"), QString("766.6")));

        // Out by a notch about column 0, settling by itself.
        presses.clear();
        Gestures()->SetSettleDelay(10);
        Wheel(0, -120);
        QTRY_COMPARE(presses, (QStringList{"Clear", "Go"}));
        QCOMPARE(Limits(), std::pair(QString("247.4"), QString("896.4")));
        QVERIFY(WhatIsSeen() == TypedByHand("x", Limits(), false));
    }

    void theWheelAloneOrWithEscapeDoesNothing() {
        Go("x", "0", "1014", false);
        const Seen before = WhatIsSeen();
        Gestures()->SetSettleDelay(10);
        Wheel(507, 120, Qt::NoModifier);
        QVERIFY(!Gestures()->Waiting());
        Wheel(507, 120);
        Wheel(507, -120);  // back where it began
        QVERIFY(!Gestures()->Waiting());
        Wheel(507, 240);
        QVERIFY(Gestures()->Waiting());
        QTest::keyClick(Edit("EquationEdit"), Qt::Key_Escape);
        QVERIFY(!Gestures()->Waiting());
        QTest::qWait(50);
        QVERIFY(presses.isEmpty());
        QVERIFY(WhatIsSeen() == before);
    }

    // A Go or a Clear while the wheel waits leaves the gesture nothing to act on.
    void aGestureOutlivedByItsDrawingDoesNothing() {
        Go("x", "0", "1014", false);
        Gestures()->SetSettleDelay(60 * 1000);
        Wheel(507, 120);
        QVERIFY(Gestures()->Waiting());
        Edit("HighLimEdit")->setText("2028");
        Find<QPushButton>("GoButton")->click();
        Gestures()->Settle();
        QCOMPARE(presses, QStringList{"Go"});
        QCOMPARE(Limits(), std::pair(QString("0"), QString("2028")));
        QVERIFY(!ZoomBack()->isEnabled());
    }

    // Dragging the picture to the left brings in what lies to its right.
    void shiftOrMiddleDragPans_data() {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("Shift") << Qt::LeftButton << Qt::KeyboardModifiers(Qt::ShiftModifier);
        QTest::newRow("middle button") << Qt::MiddleButton << Qt::KeyboardModifiers();
    }
    void shiftOrMiddleDragPans() {
        QFETCH(Qt::MouseButton, button);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        Go("x", "0", "1014", false);
        Press(500, button, modifiers);
        MoveTo(400);
        QCOMPARE(Line(), "X from 100.0000 to 1114.0000");
        QCOMPARE(View()->Band(), std::nullopt);  // no band: the whole picture moves
        Release(400, button, modifiers);
        QCOMPARE(presses, (QStringList{"Clear", "Go"}));
        QCOMPARE(Limits(), std::pair(QString("100"), QString("1114")));
    }

    // Each step back returns to the limits, as typed, of the picture before the last zoom or
    // pan; the units choice with them.
    void backRetracesTheZooms() {
        Go("sin(x)", "-2", "2", true);
        const Seen start = WhatIsSeen();
        QVERIFY(!ZoomBack()->isEnabled());
        Drag(507, 760);
        const Seen zoomed = WhatIsSeen();
        QCOMPARE(zoomed.limits, std::pair(QString("0.000"), QString("0.998")));
        QVERIFY(ZoomBack()->isEnabled());
        Find<QRadioButton>("UnitsItem")->click();  // the pan's limits are then written as such
        Drag(600, 300, Qt::MiddleButton);
        QCOMPARE(Limits(), std::pair(QString("0.928"), QString("4.063")));
        presses.clear();

        QTest::keyClick(Edit("EquationEdit"), Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(presses, (QStringList{"Clear", "Go"}));
        QVERIFY(WhatIsSeen() == zoomed);
        QVERIFY(Find<QRadioButton>("TimesPiItem")->isChecked());
        QVERIFY(ZoomBack()->isEnabled());

        // Backspace goes back with the picture under the pointer, from the button that has the
        // keyboard's focus (the picture never takes it).
        presses.clear();
        Enter(300);
        QPushButton* go = Find<QPushButton>("GoButton");
        go->setFocus();
        QTest::keyClick(go, Qt::Key_Backspace);
        QCOMPARE(presses, (QStringList{"Clear", "Go"}));
        QVERIFY(WhatIsSeen() == start);
        QVERIFY(!ZoomBack()->isEnabled());

        presses.clear();
        QTest::keyClick(form.get(), Qt::Key_Left, Qt::AltModifier);
        QTest::keyClick(go, Qt::Key_Backspace);
        QVERIFY(presses.isEmpty());
        QVERIFY(WhatIsSeen() == start);
    }

    // Backspace in a box deletes, wherever the pointer is; with the pointer off the picture it
    // does nothing.
    void backspaceGoesBackOnlyOnThePicture() {
        Go("x", "0", "1014", false);
        Drag(100, 200);
        presses.clear();
        Enter(300);
        Edit("EquationEdit")->setFocus();
        Edit("EquationEdit")->setCursorPosition(1);
        QTest::keyClick(Edit("EquationEdit"), Qt::Key_Backspace);
        QCOMPARE(Edit("EquationEdit")->text(), QString());
        QVERIFY(presses.isEmpty());
        QTest::mouseMove(Find<QWidget>("GroupBox1"), QPoint(1, 1));
        Find<QPushButton>("GoButton")->setFocus();
        QTest::keyClick(Find<QPushButton>("GoButton"), Qt::Key_Backspace);
        QVERIFY(presses.isEmpty());
        QCOMPARE(Limits(), std::pair(QString("100"), QString("200")));
    }

    void zoomBackInThePictureMenu() {
        QMenu* menu = Find<QMenu>("PictureMenu");
        QVERIFY(menu->actions().contains(ZoomBack()));
        QCOMPARE(ZoomBack()->text(), QStringLiteral("Zoom &Back"));
        QCOMPARE(ZoomBack()->iconText(), QStringLiteral("Zoom Back"));
        QCOMPARE(ZoomBack()->shortcut(), QKeySequence(Qt::ALT | Qt::Key_Left));
        QVERIFY(!ZoomBack()->isEnabled());
        Go("x", "0", "1014", false);
        QVERIFY(!ZoomBack()->isEnabled());
        Drag(100, 200);
        QVERIFY(ZoomBack()->isEnabled());
        presses.clear();
        ZoomBack()->trigger();
        QCOMPARE(presses, (QStringList{"Clear", "Go"}));
        QCOMPARE(Limits(), std::pair(QString("0"), QString("1014")));
        QVERIFY(!ZoomBack()->isEnabled());
    }

    // A gesture's Go shows its progress and can be cancelled as the button's: the window is
    // then as Clear left it, with the new limits in their boxes.
    void aGesturesGoShowsProgressAndCancels() {
        Go("x", "0", "1014", false);
        form->SetClock([now = qint64{0}]() mutable { return now += 10; });
        QList<int> shownAt;
        const auto cancel = [&shownAt](QProgressDialog* dialog) {
            shownAt << dialog->value();
            dialog->findChild<QPushButton*>()->click();
        };
        struct Watcher : QObject {
            std::function<void(QProgressDialog*)> onShown;
            bool eventFilter(QObject* watched, QEvent* event) override {
                auto* dialog = qobject_cast<QProgressDialog*>(watched);
                if (dialog && event->type() == QEvent::Show)
                    QTimer::singleShot(0, dialog, [this, dialog] { onShown(dialog); });
                return false;
            }
        } watcher;
        watcher.onShown = cancel;
        qApp->installEventFilter(&watcher);
        Drag(100, 200);
        qApp->removeEventFilter(&watcher);
        QCOMPARE(shownAt.size(), 1);
        QCOMPARE(presses, (QStringList{"Clear", "Go"}));
        QCOMPARE(Limits(), std::pair(QString("100"), QString("200")));
        QCOMPARE(Matching(form->Picture(), qRgb(255, 255, 255)),
                 form->Picture().width() * form->Picture().height());
        QCOMPARE(FirstX(), QString());
        QVERIFY(ZoomBack()->isEnabled());
    }

    // Up and Down walk through the equations of the Go presses; what was typed is kept.
    void upAndDownRecallEquations() {
        Go("sin(x)", "-1", "1", true);
        Go("x^2", "-1", "1", true);
        QLineEdit* equation = Edit("EquationEdit");
        equation->setFocus();
        equation->clear();
        QTest::keyClicks(equation, "co");
        const auto key = [equation](Qt::Key k) {
            QTest::keyClick(equation, k);
            return equation->text();
        };
        QCOMPARE(key(Qt::Key_Up), "x^2");
        QCOMPARE(key(Qt::Key_Up), "sin(x)");
        QCOMPARE(key(Qt::Key_Up), "sin(x)");
        QCOMPARE(key(Qt::Key_Down), "x^2");
        QCOMPARE(key(Qt::Key_Down), "co");
        QCOMPARE(key(Qt::Key_Down), "co");
        // A recalled equation edited stays as edited.
        QCOMPARE(key(Qt::Key_Up), "x^2");
        QTest::keyClicks(equation, "+1");
        QCOMPARE(key(Qt::Key_Up), "x^2");
        QCOMPARE(key(Qt::Key_Down), "x^2+1");
        // A gesture's Go presses Go with the equation in the box, which is remembered too.
        Find<QPushButton>("GoButton")->click();
        Drag(100, 200);
        equation->clear();
        QCOMPARE(key(Qt::Key_Up), "x^2+1");
        QCOMPARE(key(Qt::Key_Up), "x^2");
        QVERIFY(boxes.errors.isEmpty());
    }
};

QTEST_MAIN(PictureZoomTest)
#include "picture_zoom_test.moc"
