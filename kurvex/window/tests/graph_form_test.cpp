// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph_form.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "form_test_rig.h"

using kurvex::TGraphForm;

namespace {

struct RecordingBoxes : kurvex::WindowBoxes {
    QStringList messages, errors;
    int messagesOverProgress = 0;  // shown while a Go's progress dialog was up
    void ShowMessage(const std::string& text) override {
        messages << QString::fromStdString(text);
        for (const QWidget* top : QApplication::topLevelWidgets())
            messagesOverProgress += qobject_cast<const QProgressDialog*>(top) && top->isVisible();
    }
    void ShowError(const std::string& text) override { errors << QString::fromStdString(text); }
};

const QString kEighteenDigits =
    "Intermediate calculation is more than 18 digits before decimal point. Closing";

// A clock that moves on 10 ms at every reading: a Go's progress shows once the scan has
// reported 50 times, after 400 samples.
constexpr int kShownAtSample =
    kurvex::GoProgress::kShowAfterMs / 10 * kurvex::Grapher::kProgressEvery;
kurvex::GoProgress::Clock TenMillisecondsAReading() {
    return [now = qint64{0}]() mutable { return now += 10; };
}

// Watches for a Go's progress dialog: the sample at which each one showed, and an action to
// take as soon as it is up (its Cancel, or closing the window).
class ProgressWatcher : public QObject {
public:
    explicit ProgressWatcher(std::function<void(QProgressDialog*)> onShown = {})
        : onShown_(std::move(onShown)) {
        qApp->installEventFilter(this);
    }
    ~ProgressWatcher() override { qApp->removeEventFilter(this); }

    QList<int> shownAt;

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* dialog = qobject_cast<QProgressDialog*>(watched);
        if (dialog && event->type() == QEvent::Show) {
            shownAt << dialog->value();
            if (onShown_) QTimer::singleShot(0, dialog, [this, dialog] { onShown_(dialog); });
        }
        return false;
    }

private:
    std::function<void(QProgressDialog*)> onShown_;
};

// Counts the paint events a widget receives.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

// What a Go may change: the picture, every table cell with the headings, the output boxes.
struct Shown {
    QImage picture;
    QStringList cells, outputs;
    bool operator==(const Shown&) const = default;
};

int NonWhitePixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) != qRgb(255, 255, 255);
    return count;
}

// Where a control stands across the band: its left and its width.
struct Placement {
    int screenWidth, screenHeight;
    const char* control;
    int left, width;
};

// Worked by hand from the layout steps, with the labels as wide as their captions in the
// window's 14-pixel DejaVu Sans plus 4 (Low X 46, High X 50, the specific Y label 51, MaxX 43,
// MaxY 41) and " Equation" in 15 pixels (75). At 1024 × 768: W = 1014; Go at
// 1014 div 2 + 2 = 509, Clear at 509 + 37 + 2 = 548, Exit at 587; Low X label at
// 587 + 37 + 2 = 626; High X label at 626 + (1014 − 80 − 624) div 2 = 781; Low X box at
// 626 + 46 + 2 = 674, 781 − 672 − 2 = 107 wide.
const Placement kBandPlacements[] = {
    // 800 × 600: W = 792
    {800, 600, "GoButton", 398, 37},
    {800, 600, "ClearButton", 437, 37},
    {800, 600, "ExitButton", 476, 37},
    {800, 600, "LowLimLabel", 515, 46},
    {800, 600, "LowLimEdit", 563, 51},
    {800, 600, "HighLimLabel", 614, 50},
    {800, 600, "HighLimEdit", 666, 54},
    {800, 600, "SpecXEdit", 85, 51},
    {800, 600, "SpecYEdit", 191, 144},
    {800, 600, "MaxXEdit", 382, 144},
    {800, 600, "MaxYEdit", 571, 144},
    // 1024 × 768: W = 1014
    {1024, 768, "GoButton", 509, 37},
    {1024, 768, "ClearButton", 548, 37},
    {1024, 768, "ExitButton", 587, 37},
    {1024, 768, "LowLimLabel", 626, 46},
    {1024, 768, "LowLimEdit", 674, 107},
    {1024, 768, "HighLimLabel", 781, 50},
    {1024, 768, "HighLimEdit", 833, 109},
    {1024, 768, "SpecXEdit", 85, 107},
    {1024, 768, "SpecYEdit", 247, 199},
    {1024, 768, "MaxXEdit", 493, 199},
    {1024, 768, "MaxYEdit", 737, 199},
    // 1920 × 1080: W = 1901
    {1920, 1080, "GoButton", 952, 37},
    {1920, 1080, "ClearButton", 991, 37},
    {1920, 1080, "ExitButton", 1030, 37},
    {1920, 1080, "LowLimLabel", 1069, 46},
    {1920, 1080, "LowLimEdit", 1117, 329},
    {1920, 1080, "HighLimLabel", 1446, 50},
    {1920, 1080, "HighLimEdit", 1498, 331},
    {1920, 1080, "SpecXEdit", 85, 329},
    {1920, 1080, "SpecYEdit", 469, 421},
    {1920, 1080, "MaxXEdit", 937, 421},
    {1920, 1080, "MaxYEdit", 1403, 421},
};

int RedPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == qRgb(255, 0, 0);
    return count;
}

}  // namespace

class GraphFormTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TGraphForm> form;
    RecordingBoxes boxes;

    template <typename T>
    T* Find(const char* name) {
        return form_test::Child<T>(*form, name);
    }
    QLineEdit* Edit(const char* name) { return Find<QLineEdit>(name); }
    QAbstractItemModel* Table() { return Find<QTableView>("TableGrid")->model(); }
    QString Cell(int column, int row) {
        return Table()->data(Table()->index(row - 1, column)).toString();
    }

    void Type(const char* name, const QString& text) {
        Edit(name)->clear();
        QTest::keyClicks(Edit(name), text);
    }
    void TypeInputs(const QString& equation, const QString& low, const QString& high,
                    const QString& specX = {}) {
        Type("EquationEdit", equation);
        Type("LowLimEdit", low);
        Type("HighLimEdit", high);
        Type("SpecXEdit", specX);
    }
    void Go(const QString& equation, const QString& low, const QString& high,
            const QString& specX = {}) {
        TypeInputs(equation, low, high, specX);
        Find<QPushButton>("GoButton")->click();
    }

    Shown WhatIsShown() {
        Shown shown{form->Picture(), {}, {}};
        for (int column = 0; column < 2; ++column)
            shown.cells << Table()->headerData(column, Qt::Horizontal).toString();
        for (int row = 0; row < Table()->rowCount(); ++row)
            for (int column = 0; column < 2; ++column)
                shown.cells << Table()->data(Table()->index(row, column)).toString();
        for (const char* box : {"SpecYEdit", "MaxXEdit", "MaxYEdit"})
            shown.outputs << Edit(box)->text();
        return shown;
    }

    // The form on screen with its picture shown; the counter hears the picture's repaints.
    void ShowThePicture(PaintCounter& counter) {
        Find<QTabWidget>("PageControl1")->setCurrentWidget(Find<QWidget>("GraphSheet"));
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        Find<QWidget>("Image1")->installEventFilter(&counter);
    }

    // Presses Go with a repaint of the picture waiting: the repaints the counter hears are
    // those made while the Go ran. By keyboard, Go has the focus of the active window.
    void PressGoWithARepaintWaiting(PaintCounter& counter, bool byKeyboard = false) {
        auto* go = Find<QPushButton>("GoButton");
        if (byKeyboard) {
            QApplication::setActiveWindow(form.get());
            QVERIFY(QTest::qWaitForWindowActive(form.get()));
            go->setFocus();
        }
        Find<QWidget>("Image1")->update();
        counter.paints = 0;
        if (byKeyboard)
            QTest::keyClick(go, Qt::Key_Space);
        else
            go->click();
    }

private slots:
    void init() {
        QLocale::setDefault(QLocale::c());
        boxes = {};
        form = std::make_unique<TGraphForm>(QSize(1024, 768), &boxes);
    }

    void layoutAt1024By768() {
        QCOMPARE(form->width(), 1014);
        QCOMPARE(form->Picture().size(), QSize(1014, 660));
        QCOMPARE(Find<QPushButton>("GoButton")->x(), 509);
        QCOMPARE(Find<QFrame>("PiRadioGroup")->x(), 944);
        QCOMPARE(Find<QWidget>("GroupBox1")->geometry(), QRect(0, 0, 1014, 78));
        QCOMPARE(Find<QTabWidget>("PageControl1")->geometry(), QRect(0, 78, 1014, 660));
        QCOMPARE(Table()->rowCount(), 1014);
    }

    void controlsStandWhereTheLayoutPutsThem() {
        QCOMPARE(QFontInfo(form->font()).family(), QStringLiteral("DejaVu Sans"));
        QSize built(1024, 768);
        for (const Placement& p : kBandPlacements) {
            const QSize screen(p.screenWidth, p.screenHeight);
            if (screen != built) {
                form = std::make_unique<TGraphForm>(screen, &boxes);
                built = screen;
            }
            const QWidget* control = Find<QWidget>(p.control);
            const QByteArray where = QByteArray::number(p.screenWidth) + " " + p.control;
            QVERIFY2(control->x() == p.left && control->width() == p.width,
                     where + ": " + QByteArray::number(control->x()) + ", " +
                         QByteArray::number(control->width()) + " wide");
        }
    }

    // The buttons stay 37 × 26; their captions' face is small enough to fit.
    void buttonCaptionsFitTheirButtons() {
        for (const char* name : {"GoButton", "ClearButton", "ExitButton"}) {
            auto* button = Find<QPushButton>(name);
            QCOMPARE(button->size(), QSize(37, 26));
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            const QRect inside =
                button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            const int caption = button->fontMetrics().horizontalAdvance(button->text());
            QVERIFY2(caption <= inside.width(), QByteArray(name) + ": caption " +
                                                    QByteArray::number(caption) + " wider than " +
                                                    QByteArray::number(inside.width()));
        }
        QCOMPARE(Find<QPushButton>("GoButton")->text(), QStringLiteral("Go"));
        QCOMPARE(Find<QPushButton>("ClearButton")->text(), QStringLiteral("Clear"));
        QCOMPARE(Find<QPushButton>("ExitButton")->text(), QStringLiteral("Exit"));
    }

    void startState() {
        QCOMPARE(form->windowTitle(), QStringLiteral("Kurvex"));
        for (QLineEdit* edit : form->findChildren<QLineEdit*>()) QVERIFY(edit->text().isEmpty());
        QVERIFY(Find<QRadioButton>("TimesPiItem")->isChecked());
        QVERIFY(!Find<QRadioButton>("UnitsItem")->isChecked());
        auto* pages = Find<QTabWidget>("PageControl1");
        QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("HelpSheet"));
        QCOMPARE(pages->tabText(0), QStringLiteral("Graph"));
        QCOMPARE(pages->tabText(1), QStringLiteral("Table"));
        QCOMPARE(pages->tabText(2), QStringLiteral("Help"));
        QCOMPARE(NonWhitePixels(form->Picture()), 0);
        QCOMPARE(Cell(0, 1), QString());
        QCOMPARE(Find<QPushButton>("ExitButton")->toolTip(),
                 QStringLiteral("This terminates the pogram"));
        QCOMPARE(Edit("MaxXEdit")->toolTip(),
                 QStringLiteral("This shows the X  value producing the max Y value"));
        const QString help = Find<QPlainTextEdit>("HelpMemo")->toPlainText();
        for (const char* heading : {"I N T R O D U C T I O N", "E N T E R I N G",
                                    "T H E   D I S P L A Y", "T H E   B U T T O N S"})
            QVERIFY2(help.contains(QString::fromUtf8(heading)), heading);
    }

    void tabOrder() {
        form->show();
        QApplication::setActiveWindow(form.get());
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        Edit("EquationEdit")->setFocus();
        QStringList visited;
        for (int i = 0; i < 11; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, (QStringList{"SpecXEdit", "LowLimEdit", "HighLimEdit", "GoButton",
                                       "SpecYEdit", "MaxXEdit", "MaxYEdit", "TimesPiItem",
                                       "ClearButton", "ExitButton", "EquationEdit"}));
        // Within the units choice the arrow keys move the choice, and the tab stop with it.
        auto* timesPi = Find<QRadioButton>("TimesPiItem");
        timesPi->setFocus();
        QTest::keyClick(timesPi, Qt::Key_Up);
        QVERIFY(Find<QRadioButton>("UnitsItem")->isChecked());
        Edit("MaxYEdit")->setFocus();
        QTest::keyClick(Edit("MaxYEdit"), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("UnitsItem"));
    }

    // Every control that can take the focus tells assistive technology what it is: its own
    // accessible name, which is also what the accessibility interface reports.
    void everyFocusableControlHasAnAccessibleName() {
        QStringList focusable;
        for (QWidget* widget : form->findChildren<QWidget*>()) {
            if (widget->focusPolicy() == Qt::NoFocus) continue;
            focusable << widget->objectName();
            QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(widget->objectName()));
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
            QVERIFY2(accessible, qPrintable(widget->objectName()));
            QCOMPARE(accessible->text(QAccessible::Name), widget->accessibleName());
        }
        // Among them: the edit boxes, buttons and units choice, and, by clicking, the table and
        // the help text.
        for (const char* control :
             {"EquationEdit", "SpecXEdit", "LowLimEdit", "HighLimEdit", "GoButton", "SpecYEdit",
              "MaxXEdit", "MaxYEdit", "UnitsItem", "TimesPiItem", "ClearButton", "ExitButton",
              "TableGrid", "HelpMemo"})
            QVERIFY2(focusable.contains(control), control);
    }

    void boxesAreNamedByTheirLabelsAndDescribedByTheirHints() {
        QCOMPARE(Edit("EquationEdit")->accessibleName(), QStringLiteral("Equation"));
        QCOMPARE(Edit("LowLimEdit")->accessibleName(), QStringLiteral("Low X"));
        QCOMPARE(Edit("HighLimEdit")->accessibleName(), QStringLiteral("High X"));
        // The specific X and Y boxes take their labels' captions without the trailing blank.
        QCOMPARE(Edit("SpecXEdit")->accessibleName(), Find<QLabel>("SpecXLabel")->text().trimmed());
        QCOMPARE(Edit("SpecYEdit")->accessibleName(), Find<QLabel>("SpecYLabel")->text().trimmed());
        QVERIFY(!Edit("SpecXEdit")->accessibleName().isEmpty());
        QCOMPARE(Edit("MaxXEdit")->accessibleName(), QStringLiteral("MaxX"));
        QCOMPARE(Edit("MaxYEdit")->accessibleName(), QStringLiteral("MaxY"));
        QCOMPARE(Edit("LowLimEdit")->accessibleDescription(),
                 QStringLiteral("Enter the low limit of X required here"));
        QCOMPARE(Find<QPushButton>("GoButton")->accessibleName(), QStringLiteral("Go"));
        QCOMPARE(Find<QPushButton>("GoButton")->accessibleDescription(),
                 QStringLiteral("This starts the calculations"));
        QCOMPARE(Find<QRadioButton>("TimesPiItem")->accessibleName(), QStringLiteral("Times Pi"));
        QCOMPARE(Find<QLabel>("MaxYLabel")->buddy(), Edit("MaxYEdit"));
    }

    // Tab alone reaches every control that the tab order names, and Space presses the buttons.
    void theKeyboardAloneDrawsAndClears() {
        form->show();
        QApplication::setActiveWindow(form.get());
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        Edit("EquationEdit")->setFocus();
        const auto key = [](Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); };
        QTest::keyClicks(QApplication::focusWidget(), "x");
        key(Qt::Key_Tab);  // the specific X
        key(Qt::Key_Tab);  // Low X
        QTest::keyClicks(QApplication::focusWidget(), "-1");
        key(Qt::Key_Tab);  // High X
        QTest::keyClicks(QApplication::focusWidget(), "1");
        key(Qt::Key_Tab);  // Go
        key(Qt::Key_Space);
        QVERIFY(RedPixels(form->Picture()) > 0);
        QVERIFY(Edit("MaxYEdit")->text().startsWith("3.14159265358979"));  // times pi
        for (int i = 0; i < 5; ++i) key(Qt::Key_Tab);  // results, units choice, Clear
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("ClearButton"));
        key(Qt::Key_Space);
        QCOMPARE(NonWhitePixels(form->Picture()), 0);
        QVERIFY(boxes.messages.isEmpty() && boxes.errors.isEmpty());
    }

    void goComputesReportsAndLists() {
        Find<QRadioButton>("UnitsItem")->click();
        Go("x", "-2", "2", "1.5");
        QVERIFY(boxes.messages.isEmpty() && boxes.errors.isEmpty());
        QCOMPARE(Edit("MaxYEdit")->text(), QStringLiteral("2.000000000000000000"));
        QCOMPARE(Edit("MaxXEdit")->text(), QStringLiteral("2.000000000000000000"));
        QCOMPARE(Edit("SpecYEdit")->text(), QStringLiteral("1.5"));
        QCOMPARE(Table()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("    X Value"));
        QCOMPARE(Table()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("    YValue"));
        QCOMPARE(Cell(1, 1014), QStringLiteral("2.000000000000000000"));
        QVERIFY(RedPixels(form->Picture()) > 0);
        // Go leaves the page shown alone.
        QCOMPARE(Find<QTabWidget>("PageControl1")->currentWidget()->objectName(),
                 QStringLiteral("HelpSheet"));
    }

    // Values wider than their boxes show their first digits, not their last decimals.
    void longOutputsShowTheirStart() {
        form = std::make_unique<TGraphForm>(QSize(800, 600), &boxes);
        Find<QRadioButton>("UnitsItem")->click();
        Go("x", "0", "2000000000", "-0.000123456789012345");
        const struct {
            const char* box;
            QString text;
        } rows[] = {{"SpecYEdit", "-0.000123456789012345"},
                    {"MaxXEdit", "2000000000.000000000000000000"},
                    {"MaxYEdit", "2000000000.000000000000000000"}};
        for (const auto& row : rows) {
            QLineEdit* box = Edit(row.box);
            QCOMPARE(box->text(), row.text);
            QVERIFY2(box->fontMetrics().horizontalAdvance(box->text()) > box->width(), row.box);
            QCOMPARE(box->cursorPosition(), 0);
            box->grab();  // painting scrolls the text to where the cursor stands
            const int cursorLeft = box->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
            QVERIFY2(cursorLeft < 8,
                     QByteArray(row.box) + " shows from " + QByteArray::number(cursorLeft));
        }
    }

    void numberTextsFollowTheLocale() {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        Find<QRadioButton>("UnitsItem")->click();
        Go("x/4", "-1,5", "2", "0,5");
        QCOMPARE(Edit("MaxYEdit")->text(), QStringLiteral("0,500000000000000000"));
        QCOMPARE(Edit("SpecYEdit")->text(), QStringLiteral("0,125"));
        QCOMPARE(Cell(0, 1014), QStringLiteral("2,000000000000000000"));
        Go("x", "-1.5", "2");
        QCOMPARE(boxes.errors, QStringList{"'-1.5' is not a valid floating point value"});
    }

    void syntaxRefusalShowsItsMessage() {
        Go("sin x", "-1", "1");
        QCOMPARE(boxes.messages,
                 QStringList{"Syntax Error - equation containes unrecognised characters"});
        QCOMPARE(NonWhitePixels(form->Picture()), 0);
    }

    void failuresShowTheErrorBox() {
        Go("x^1.5", "", "", "-8");  // a fault of the specific X is not caught by the command
        Go("x", "abc", "1");
        QCOMPARE(boxes.errors.size(), 2);
        QVERIFY(boxes.errors[0].startsWith("Invalid argument"));
        QCOMPARE(boxes.errors[1], QStringLiteral("'abc' is not a valid floating point value"));
        QCOMPARE(Edit("SpecYEdit")->text(), QString());
    }

    void clearAfterTwoCurves() {
        Find<QRadioButton>("UnitsItem")->click();
        Go("x", "-1", "1");
        Go("x^2", "-1", "1");
        QVERIFY(RedPixels(form->Picture()) > 0);
        Find<QPushButton>("ClearButton")->click();
        QCOMPARE(NonWhitePixels(form->Picture()), 0);
        QCOMPARE(Cell(0, 1), QString());
        QCOMPARE(Cell(1, 1014), QString());
        QCOMPARE(Table()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("    X Value"));
        QCOMPARE(Edit("EquationEdit")->text(), QStringLiteral("x^2"));
        QCOMPARE(Edit("MaxYEdit")->text(), QStringLiteral("1.000000000000000000"));
        QVERIFY(boxes.errors.isEmpty());
    }

    void clearWithABadLimitBlanksThePictureFirst() {
        Find<QRadioButton>("UnitsItem")->click();
        Go("x", "-1", "1");
        Type("LowLimEdit", "abc");
        Find<QPushButton>("ClearButton")->click();
        QCOMPARE(boxes.errors, QStringList{"'abc' is not a valid floating point value"});
        QCOMPARE(NonWhitePixels(form->Picture()), 0);
        QCOMPARE(Cell(1, 1014), QStringLiteral("1.000000000000000000"));  // rows not emptied
    }

    void enterPressesTheFocusedButton() {
        form->show();
        QApplication::setActiveWindow(form.get());
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        Type("EquationEdit", "x");
        Type("LowLimEdit", "0");
        Type("HighLimEdit", "1");
        auto* go = Find<QPushButton>("GoButton");
        go->setFocus();
        QTest::keyClick(go, Qt::Key_Return);
        QVERIFY(!Edit("MaxYEdit")->text().isEmpty());
    }

    void exitClosesTheWindow() {
        form->show();
        Find<QPushButton>("ExitButton")->click();
        QVERIFY(!form->isVisible());
        QVERIFY(!form->HasTemplateBitmap());
    }

    // Until it has run for half a second, a Go handles no event: a quick one shows no dialog,
    // and the window repaints only after it.
    void aQuickGoShowsNoProgress() {
        PaintCounter paints;
        ShowThePicture(paints);
        Find<QRadioButton>("UnitsItem")->click();
        TypeInputs("x", "-1", "1");
        ProgressWatcher watcher;
        PressGoWithARepaintWaiting(paints);
        QCOMPARE(paints.paints, 0);
        QVERIFY(watcher.shownAt.isEmpty());
        QVERIFY(RedPixels(form->Picture()) > 0);
        QTRY_VERIFY(paints.paints > 0);  // the repaint comes once the Go is over
    }

    // A long Go shows its progress after half a second, keeps the window painting and shows
    // the engine's message over it, once. It ends showing just what a quick Go shows, with the
    // keys back on Go.
    void aLongGoEndsAsAQuickOne() {
        // (x^20) passes 18 digits from X = 10^0.9 on: sample 806, after the dialog has shown.
        const QString inputs[] = {"(x^20)+x", "0", "10", "9"};
        form->SetClock([] { return qint64{0}; });  // never half a second: no dialog
        Find<QRadioButton>("UnitsItem")->click();
        Go(inputs[0], inputs[1], inputs[2], inputs[3]);
        const Shown quick = WhatIsShown();
        QCOMPARE(boxes.messages, QStringList{kEighteenDigits});
        QCOMPARE(boxes.messagesOverProgress, 0);

        boxes = {};
        form = std::make_unique<TGraphForm>(QSize(1024, 768), &boxes);
        form->SetClock(TenMillisecondsAReading());
        PaintCounter paints;
        ShowThePicture(paints);
        Find<QRadioButton>("UnitsItem")->click();
        TypeInputs(inputs[0], inputs[1], inputs[2], inputs[3]);
        ProgressWatcher watcher;
        PressGoWithARepaintWaiting(paints, true);
        QCOMPARE(watcher.shownAt, QList<int>{kShownAtSample});
        QVERIFY(paints.paints > 0);
        QVERIFY(form->findChildren<QProgressDialog*>().isEmpty());
        QCOMPARE(boxes.messages, QStringList{kEighteenDigits});
        QCOMPARE(boxes.messagesOverProgress, 1);
        QVERIFY(WhatIsShown() == quick);
        QTRY_COMPARE(QApplication::focusWidget(), Find<QPushButton>("GoButton"));
    }

    // Cancel abandons the Go: the window shows exactly what it showed before the press, the
    // engine's message that came before the Cancel was shown, and the next Go works as ever.
    void cancelLeavesTheWindowAsBeforeThePress() {
        form->SetClock(TenMillisecondsAReading());
        Find<QRadioButton>("UnitsItem")->click();
        Go("x^2-1", "-1", "1", "0.5");
        const Shown before = WhatIsShown();
        const kurvex::GraphState store = form->Logic().State();
        QVERIFY(RedPixels(before.picture) > 0);
        {
            ProgressWatcher watcher(
                [](QProgressDialog* dialog) { dialog->findChild<QPushButton*>()->click(); });
            // Other limits, a tan cut, and 18 digits passed from sample 316 (X = 10^0.9) on.
            Go("tan(x)-(x^20)", "-2", "30", "1");
            QCOMPARE(watcher.shownAt, QList<int>{kShownAtSample});
        }
        QVERIFY(form->findChildren<QProgressDialog*>().isEmpty());
        QVERIFY(WhatIsShown() == before);
        QVERIFY(form->Logic().State() == store);
        QCOMPARE(boxes.messages, QStringList{kEighteenDigits});
        QVERIFY(boxes.errors.isEmpty());

        Go("x", "-1", "2");
        QCOMPARE(Edit("MaxYEdit")->text(), QStringLiteral("2.000000000000000000"));
        QCOMPARE(Cell(0, 1014), QStringLiteral("2.000000000000000000"));
    }

    // Closing the window during a long Go abandons the Go, and the program ends at once: a close
    // asked for while the Go runs but before its progress shows ends it without the dialog.
    void closingDuringALongGoEndsTheProgram_data() {
        QTest::addColumn<bool>("beforeTheDialog");
        QTest::newRow("while the dialog is up") << false;
        QTest::newRow("before the dialog shows") << true;
    }
    void closingDuringALongGoEndsTheProgram() {
        QFETCH(bool, beforeTheDialog);
        form->SetClock([this, beforeTheDialog, now = qint64{0}]() mutable {
            if ((now += 10) == 300 && beforeTheDialog)
                QMetaObject::invokeMethod(form.get(), &QWidget::close, Qt::QueuedConnection);
            return now;
        });
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        Find<QRadioButton>("UnitsItem")->click();
        TypeInputs("x", "-1", "1");
        bool blockedByModal = true, inputDropped = false;
        ProgressWatcher watcher([&](QProgressDialog*) {
            // Nothing modal keeps the window manager's close from the window, and the window's
            // own controls take no input while the Go runs.
            blockedByModal = QApplication::activeModalWidget() != nullptr;
            auto* go = Find<QPushButton>("GoButton");
            QSignalSpy clicks(go, &QPushButton::clicked);
            QTest::mouseClick(go, Qt::LeftButton);
            QTest::keyClick(go, Qt::Key_Space);
            inputDropped = clicks.isEmpty();
            form->close();
        });
        QTimer::singleShot(0, Find<QPushButton>("GoButton"), &QPushButton::click);
        QTimer notEnded;  // ends the run with 1 if the close left the program running
        notEnded.setSingleShot(true);
        connect(&notEnded, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        notEnded.start(10000);
        QCOMPARE(QApplication::exec(), 0);
        QCOMPARE(watcher.shownAt, beforeTheDialog ? QList<int>{} : QList<int>{kShownAtSample});
        if (!beforeTheDialog) {
            QVERIFY(!blockedByModal);
            QVERIFY(inputDropped);
        }
        QVERIFY(!form->isVisible());
        QCOMPARE(Edit("MaxYEdit")->text(), QString());
        QCOMPARE(NonWhitePixels(form->Picture()), 0);
    }
};

QTEST_MAIN(GraphFormTest)
#include "graph_form_test.moc"
