// SPDX-License-Identifier: GPL-3.0-or-later
// The table's Copy, Copy All and Save Table As..., in the whole window, driven by the keyboard
// and the mouse as a user drives them.
#include "table_actions.h"

#include <unistd.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "csv_reader.h"
#include "file_size_limit.h"
#include "form_test_rig.h"
#include "graph_form.h"
#include "private_settings.h"

using kurvex::TableActions;
using kurvex::TGraphForm;

namespace {

using form_test::RecordingBoxes;

// A file that cannot be opened reads as the marker "<unreadable>" rather than as empty bytes, so a
// comparison with expected content fails visibly instead of matching an empty file.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// At 1024 × 768 the table has 1014 rows; limits -1013 and 1015 in units put its X values two
// apart at the odd numbers from -1011 to 1015, none of them 0.
constexpr int kRows = 1014;
// Go types these into the limit boxes. Row r then holds X = -1011 + 2r: row 3 is -1005, row 505 is
// -1 and row 506 is 1.
const QString kLow = QStringLiteral("-1013"), kHigh = QStringLiteral("1015");

// The text a cell shows for a whole number: the number, the separator, then eighteen zeros.
// Value(-1011) is "-1011." followed by 18 zeros, and the German case passes "," to get "-1011,"
// followed by the same zeros.
QString Value(int whole, const QString& decimalSeparator = QStringLiteral(".")) {
    return QString::number(whole) + decimalSeparator + QString(18, u'0');
}

}  // namespace

// Each test slot gets a fresh 1024 × 768 window whose message and error boxes are recorded in
// `boxes`, and whose save dialog is a lambda that records its owner and start folder and returns
// `answer`.
class TableActionsTest : public QObject {
    Q_OBJECT

private:
    // Built in init and destroyed in cleanup, so every test starts before the first Go, with an
    // empty table.
    std::unique_ptr<TGraphForm> form;
    // Handed to the form in init. Its messages and errors collect what would have been shown, and
    // it is emptied again before each test.
    RecordingBoxes boxes;
    // A new empty folder for each test, where saves go. Replacing the pointer in init destroys the
    // previous QTemporaryDir, which removes its folder.
    std::unique_ptr<QTemporaryDir> folder;
    // One folder for the whole run. initTestCase points the user-scope settings into it.
    QTemporaryDir settingsFolder;
    QString answer;                // the file name the save dialog answers with
    QStringList startFolders;      // where each save dialog was asked to start
    QList<QWidget*> dialogOwners;  // and the window it belonged to

    // Every lookup goes by object name through form_test::Child on the current form, so it reaches
    // the window built by the latest init.
    template <typename T>
    T* Find(const char* name) {
        return form_test::Child<T>(*form, name);
    }
    QTableView* Table() { return Find<QTableView>("TableGrid"); }
    QAction* Action(const char* name) { return Find<QAction>(name); }
    QMenu* Menu() { return Find<QMenu>("TableMenu"); }
    // Reads the model's data for the default role, which is the text the clipboard and CSV outputs
    // are compared with.
    QString Cell(int row, int column) {
        return Table()->model()->data(Table()->model()->index(row, column)).toString();
    }

    // Picks units, fills in the equation and both limits, and presses Go. If any message or error
    // box was raised, the test is marked as failed.
    void Go(const QString& equation) {
        Find<QRadioButton>("UnitsItem")->click();
        Find<QLineEdit>("EquationEdit")->setText(equation);
        Find<QLineEdit>("LowLimEdit")->setText(kLow);
        Find<QLineEdit>("HighLimEdit")->setText(kHigh);
        Find<QPushButton>("GoButton")->click();
        QVERIFY(boxes.messages.isEmpty() && boxes.errors.isEmpty());
    }

    // The window up and active with the table page shown, as a user sees it before a click.
    void ShowTheTable() {
        // The window must be shown and active before clicks and key presses go in. The table's
        // actions use widget shortcuts, which fire only when the table has focus in an active
        // window.
        form->show();
        QApplication::setActiveWindow(form.get());
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        Find<QTabWidget>("PageControl1")->setCurrentIndex(1);
    }

    // Clicks the centre of the cell on the viewport, where a view takes its mouse events. A Shift
    // or Control modifier extends the selection or toggles the cell as a user's click would.
    void ClickCell(int row, int column, Qt::KeyboardModifiers modifiers = {}) {
        const QRect cell = Table()->visualRect(Table()->model()->index(row, column));
        QTest::mouseClick(Table()->viewport(), Qt::LeftButton, modifiers, cell.center());
    }

    // Takes the key as an int, so a key fetched with QFETCH(int) passes straight through.
    void Key(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(widget, static_cast<Qt::Key>(key), modifiers);
    }

    // The table as its cells read: the headings, then every row.
    QList<QStringList> ShownTable() {
        // The headings come first, because Copy All and the saved CSV both begin with them. This
        // lets either output be compared with this list as a whole.
        QList<QStringList> rows{{Table()->model()->headerData(0, Qt::Horizontal).toString(),
                                 Table()->model()->headerData(1, Qt::Horizontal).toString()}};
        for (int row = 0; row < Table()->model()->rowCount(); ++row)
            rows << QStringList{Cell(row, 0), Cell(row, 1)};
        return rows;
    }

    // Turns ReadCsv's rows of std::string into the same shape as ShownTable for a direct QCOMPARE.
    static QList<QStringList> AsRows(const std::vector<std::vector<std::string>>& cells) {
        QList<QStringList> rows;
        for (const auto& row : cells) {
            QStringList texts;
            for (const std::string& text : row) texts << QString::fromStdString(text);
            rows << texts;
        }
        return rows;
    }

    // Save Table As... from the keyboard: the menu by Shift+F10, the item by its access key.
    void SaveByKeyboard(const QString& path) {
        // Set before the menu opens, because the replaced dialog returns it as soon as the action
        // runs. An empty string stands for a cancelled dialog.
        answer = path;
        // Shift+F10 reaches OpenTableMenuAction only while the table has focus. Callers click a
        // cell first.
        Key(Table(), Qt::Key_F10, Qt::ShiftModifier);
        // The menu appears through the event loop, so the check is retried until it is visible.
        QTRY_VERIFY(Menu()->isVisible());
        // S is the access key of "&Save Table As…". The menu closes once the item is taken.
        Key(Menu(), Qt::Key_S);
        QTRY_VERIFY(!Menu()->isVisible());
    }

    // Uses the same organisation and application names as KeepSettingsIn. It gives an empty string
    // when nothing has been remembered.
    QString RememberedFolder() {
        return QSettings(QStringLiteral("Kurvex"), QStringLiteral("Kurvex"))
            .value(QStringLiteral("TableOfValues/SaveFolder"))
            .toString();
    }

private slots:
    // Runs once before any window exists, so no test reads settings before they are redirected.
    void initTestCase() {
        QVERIFY(settingsFolder.isValid());
        const QString settings = kurvex::test::KeepSettingsIn(settingsFolder);
        // The settings file must lie inside settingsFolder; otherwise the tests could write to the
        // user's own settings.
        QVERIFY2(settings.startsWith(settingsFolder.path() + QLatin1Char('/')),
                 qPrintable(settings));
    }

    void init() {
        // Reset before the form is built, so cells use a decimal point unless a test sets another
        // locale.
        QLocale::setDefault(QLocale::c());
        // Clears the remembered save folder, so no test inherits one from the test before it.
        QSettings(QStringLiteral("Kurvex"), QStringLiteral("Kurvex")).clear();
        boxes = {};
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
        answer.clear();
        startFolders.clear();
        dialogOwners.clear();
        form = std::make_unique<TGraphForm>(QSize(1024, 768), &boxes);
        auto* actions = form->findChild<TableActions*>(QStringLiteral("TableActions"));
        QVERIFY(actions);
        // Replaces the real file dialog. Each call records the owner window and the start folder,
        // then answers with `answer`.
        actions->SetAskFileName([this](QWidget* owner, const QString& startFolder) {
            dialogOwners << owner;
            startFolders << startFolder;
            return answer;
        });
        // A known clipboard text shows whether a copy happened at all.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    }

    void cleanup() {
        // The form goes first, then the default locale is restored, because the CSV test switches
        // it to German.
        form.reset();
        QLocale::setDefault(QLocale::c());
    }

    void cleanupTestCase() {
        // Leaves the redirected settings file empty. The folder itself is removed when
        // settingsFolder is destroyed.
        QSettings(QStringLiteral("Kurvex"), QStringLiteral("Kurvex")).clear();
    }

    // Each row names an action, its menu text with access key, its accessible name and its
    // shortcut, in menu order. The loop checks that the menu and its accessible children follow
    // that order.
    void theMenuHoldsTheActionsInOrderWithTheirShortcuts() {
        const struct {
            const char* action;
            QString text, accessibleName;
            QKeySequence shortcut;
        } rows[] = {
            {"CopyAction", "&Copy", "Copy", QKeySequence(Qt::CTRL | Qt::Key_C)},
            {"CopyAllAction", "Copy &All", "Copy All", QKeySequence()},
            {"SaveTableAsAction", "&Save Table As…", "Save Table As…",
             QKeySequence(QKeySequence::SaveAs)},
        };
        const QList<QAction*> inMenu = Menu()->actions();
        QCOMPARE(inMenu.size(), qsizetype(std::size(rows)));
        QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(Menu());
        QVERIFY(menu);
        QCOMPARE(menu->text(QAccessible::Name), QStringLiteral("Table of values menu"));
        QCOMPARE(menu->childCount(), qsizetype(std::size(rows)));
        for (size_t i = 0; i < std::size(rows); ++i) {
            QAction* action = Action(rows[i].action);
            QCOMPARE(inMenu[i], action);
            QCOMPARE(action->text(), rows[i].text);
            QCOMPARE(action->shortcut(), rows[i].shortcut);
            // Widget shortcuts fire only while the table has focus. This is why each action is
            // also added to the table itself.
            QCOMPARE(action->shortcutContext(), Qt::WidgetShortcut);
            QVERIFY(Table()->actions().contains(action));
            QCOMPARE(menu->child(int(i))->text(QAccessible::Name), rows[i].accessibleName);
            QVERIFY2(!action->statusTip().isEmpty(), rows[i].action);
        }
        // Ctrl+C is the platform's standard Copy sequence.
        QCOMPARE(Action("CopyAction")->shortcut(), QKeySequence(QKeySequence::Copy));
        const QAction* open = Action("OpenTableMenuAction");
        QCOMPARE(open->shortcuts(), (QList<QKeySequence>{QKeySequence(Qt::SHIFT | Qt::Key_F10),
                                                         QKeySequence(Qt::Key_Menu)}));
        QCOMPARE(open->shortcutContext(), Qt::WidgetShortcut);
        // The table still takes the focus by a click only, out of the tab order.
        QCOMPARE(Table()->focusPolicy(), Qt::ClickFocus);
        // With a custom policy the view shows no menu of its own. It emits a request, and the form
        // opens TableMenu.
        QCOMPARE(Table()->contextMenuPolicy(), Qt::CustomContextMenu);
    }

    // Nothing to take, nothing offered: before the first Go, without a selection, after Clear.
    void actionsAreEnabledOnlyWithSomethingToTake() {
        // Order: Copy, Copy All, Save Table As.
        const auto enabled = [this] {
            return QList<bool>{Action("CopyAction")->isEnabled(),
                               Action("CopyAllAction")->isEnabled(),
                               Action("SaveTableAsAction")->isEnabled()};
        };
        QCOMPARE(enabled(), (QList<bool>{false, false, false}));
        Go("x");
        // The table is filled but nothing is selected, so only Copy is off.
        QCOMPARE(enabled(), (QList<bool>{false, true, true}));
        Table()->selectionModel()->select(Table()->model()->index(3, 1),
                                          QItemSelectionModel::Select);
        QCOMPARE(enabled(), (QList<bool>{true, true, true}));
        Go("x");  // the table is new, without a selection
        QCOMPARE(enabled(), (QList<bool>{false, true, true}));
        Table()->selectAll();
        Find<QPushButton>("ClearButton")->click();
        // Clear turns off all three, even though every cell had just been selected.
        QCOMPARE(enabled(), (QList<bool>{false, false, false}));
    }

    void ctrlCCopiesTheSelectedCellsAsTheyRead() {
        // One click of a case: the cell, and the modifiers held while clicking it.
        struct Click {
            int row, column;
            Qt::KeyboardModifiers modifiers;
        };
        const struct {
            const char* selection;
            QList<Click> clicks;
            // Cells are separated by tabs and rows by newlines, with no newline at the end. Rows
            // without a selected cell are left out, as in "scattered cells", where row 1 does not
            // appear. Unselected cells inside the selected columns stay as empty fields. Both
            // columns read the same, because the equation is y = x.
            QString tsv;
        } rows[] = {
            {"one cell", {{0, 1, {}}}, Value(-1011)},
            {"a block, by a shift-click",
             {{0, 0, {}}, {2, 1, Qt::ShiftModifier}},
             Value(-1011) + "\t" + Value(-1011) + "\n" + Value(-1009) + "\t" + Value(-1009) + "\n" +
                 Value(-1007) + "\t" + Value(-1007)},
            {"part of a column",
             {{1, 1, {}}, {2, 1, Qt::ShiftModifier}},
             Value(-1009) + "\n" + Value(-1007)},
            {"scattered cells, by control-clicks",
             {{0, 0, {}}, {2, 1, Qt::ControlModifier}},
             Value(-1011) + "\t\n\t" + Value(-1007)},
            {"rows apart",
             {{0, 0, {}},
              {0, 1, Qt::ControlModifier},
              {3, 0, Qt::ControlModifier},
              {3, 1, Qt::ControlModifier}},
             Value(-1011) + "\t" + Value(-1011) + "\n" + Value(-1005) + "\t" + Value(-1005)},
        };
        Go("x");
        ShowTheTable();
        // Each case begins with a plain click, which replaces the selection left by the case
        // before it.
        for (const auto& row : rows) {
            for (const Click& click : row.clicks)
                ClickCell(click.row, click.column, click.modifiers);
            // The clicks gave the table focus, which the widget-scoped Ctrl+C needs.
            QCOMPARE(QApplication::focusWidget(), Table());
            Key(Table(), Qt::Key_C, Qt::ControlModifier);
            // On failure, the message shows the case name and the first 200 characters copied.
            QVERIFY2(QGuiApplication::clipboard()->text() == row.tsv,
                     qPrintable(QString::fromUtf8(row.selection) + ": " +
                                QGuiApplication::clipboard()->text().left(200)));
        }
    }

    // The view on its own would copy the current cell; without a selection nothing is copied.
    void ctrlCWithoutASelectionLeavesTheClipboard() {
        Go("x");
        ShowTheTable();
        ClickCell(2, 0);
        // A control-click on the only selected cell deselects it but keeps it current.
        ClickCell(2, 0, Qt::ControlModifier);  // the cell stays current, no longer selected
        QVERIFY(!Table()->selectionModel()->hasSelection());
        QCOMPARE(Table()->currentIndex(), Table()->model()->index(2, 0));
        Key(Table(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    }

    // The table's Ctrl+C is the table's alone: in a box it copies the box's text.
    void ctrlCInAnEditBoxCopiesTheBox() {
        Go("x");
        ShowTheTable();
        // This leaves a selection in the table, so the table's Copy would be enabled if it fired.
        ClickCell(0, 0);
        auto* equation = Find<QLineEdit>("EquationEdit");
        equation->setFocus();
        equation->selectAll();
        Key(equation, Qt::Key_C, Qt::ControlModifier);
        // The box holds "x" from Go. Seeing it on the clipboard shows the box's own copy ran, not
        // the table's action.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("x"));
    }

    void theKeyboardOpensTheMenu_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        // The key is stored as an int so it fits the Key helper and a plain test-data column.
        QTest::newRow("Shift+F10") << int(Qt::Key_F10) << Qt::KeyboardModifiers(Qt::ShiftModifier);
        QTest::newRow("menu key") << int(Qt::Key_Menu) << Qt::KeyboardModifiers();
    }

    // Opened from the keyboard, at the current cell; an item's access key takes it.
    void theKeyboardOpensTheMenu() {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        Go("x");
        ShowTheTable();
        ClickCell(1, 0);
        QVERIFY(!Menu()->isVisible());
        Key(Table(), key, modifiers);
        QTRY_VERIFY(Menu()->isVisible());
        const QRect cell = Table()->visualRect(Table()->model()->index(1, 0));
        const QPoint cellCentre = Table()->viewport()->mapToGlobal(cell.center());
        // The menu's top-left corner must lie within 40 pixels, counted as a Manhattan distance,
        // of the current cell's centre in screen coordinates.
        QVERIFY2((Menu()->pos() - cellCentre).manhattanLength() < 40,
                 qPrintable(QStringLiteral("menu at %1,%2").arg(Menu()->x()).arg(Menu()->y())));
        // A is the access key of "Copy &All"; the clipboard then starts with the headings.
        Key(Menu(), Qt::Key_A);  // Copy &All
        QTRY_VERIFY(!Menu()->isVisible());
        QVERIFY(QGuiApplication::clipboard()->text().startsWith("    X Value\t    YValue\n"));
    }

    void aRightClickOpensTheMenu() {
        Go("x");
        ShowTheTable();
        ClickCell(0, 1);
        const QPoint at = Table()->visualRect(Table()->model()->index(0, 1)).center();
        // The event is sent straight to the viewport with a mouse reason. Its position is in
        // viewport coordinates, and the global position is mapped from it.
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, Table()->viewport()->mapToGlobal(at));
        QApplication::sendEvent(Table()->viewport(), &event);
        QTRY_VERIFY(Menu()->isVisible());
        Key(Menu(), Qt::Key_C);  // &Copy
        QTRY_VERIFY(!Menu()->isVisible());
        // The plain click on cell (0, 1) made it the whole selection, so Copy takes only its
        // value.
        QCOMPARE(QGuiApplication::clipboard()->text(), Value(-1011));
    }

    void copyAllTakesTheHeadingsAndEveryRow() {
        Go("logn(x)");
        // Triggering the action directly needs neither a shown window nor focus.
        Action("CopyAllAction")->trigger();
        const QStringList lines = QGuiApplication::clipboard()->text().split(u'\n');
        // 1015 lines: the headings plus 1014 rows. Since splitting gives no empty last piece, the
        // text has no trailing newline.
        QCOMPARE(lines.size(), kRows + 1);
        QCOMPARE(lines[0], QStringLiteral("    X Value\t    YValue"));
        // The first row (X -1011) and the row with X -1 read MathError in the Y column, while X 1
        // gives 0.
        QCOMPARE(lines[1], Value(-1011) + "\t      MathError");
        QCOMPARE(lines[506], Value(-1) + "\t      MathError");
        QCOMPARE(lines[507], Value(1) + "\t" + Value(0));
        QList<QStringList> copied;
        for (const QString& line : lines) copied << line.split(u'\t');
        // Splitting every line on tabs and comparing with the cells checks each value, not only
        // the sampled lines.
        QCOMPARE(copied, ShownTable());
    }

    void saveTableAsWritesTheTableAsCsv_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("decimal");
        QTest::addColumn<char>("separator");
        // The C locale writes a decimal point with comma-separated fields. German writes a decimal
        // comma, so the fields are separated by semicolons.
        QTest::newRow("decimal point") << QLocale::c() << "." << ',';
        QTest::newRow("decimal comma") << QLocale(QLocale::German) << "," << ';';
    }

    void saveTableAsWritesTheTableAsCsv() {
        QFETCH(QLocale, locale);
        QFETCH(QString, decimal);
        QFETCH(char, separator);
        // Set before Go, so the table's cells are already formatted in this locale.
        QLocale::setDefault(locale);
        Go("logn(x)");
        ShowTheTable();
        // Gives the table focus, so Shift+F10 in SaveByKeyboard reaches it.
        ClickCell(0, 0);
        const QString path = folder->filePath(QStringLiteral("values.csv"));
        SaveByKeyboard(path);
        QVERIFY2(boxes.errors.isEmpty(), qPrintable(boxes.errors.join(u'\n')));
        // The dialog was asked exactly once, and it belonged to the main window.
        QCOMPARE(dialogOwners, QList<QWidget*>{form.get()});

        const QByteArray csv = ReadAll(path);
        const QString sep(QChar::fromLatin1(separator));
        // Lines end in CR LF, and the Y column keeps the table's MathError text.
        QVERIFY(csv.startsWith(("    X Value" + sep + "    YValue\r\n" + Value(-1011, decimal) +
                                sep + "      MathError\r\n")
                                   .toUtf8()));
        QVERIFY(
            csv.contains(("\r\n" + Value(1, decimal) + sep + Value(0, decimal) + "\r\n").toUtf8()));
        // Reading the file back with the same separator must give the table exactly as it is
        // shown.
        QCOMPARE(AsRows(ReadCsv(csv.toStdString(), separator)), ShownTable());

        // The next dialog starts in the folder of this file.
        QCOMPARE(RememberedFolder(), folder->path());
        // The second dialog's start folder, recorded as entry 1, must be the folder remembered
        // from the first save. The two files must be byte for byte the same.
        SaveByKeyboard(folder->filePath(QStringLiteral("again.csv")));
        QCOMPARE(startFolders.size(), 2);
        QCOMPARE(startFolders[1], folder->path());
        QCOMPARE(ReadAll(folder->filePath(QStringLiteral("again.csv"))), csv);
    }

    // An empty answer stands for a cancelled dialog.
    void aCancelledSaveWritesNothing() {
        Go("x");
        ShowTheTable();
        ClickCell(0, 0);
        SaveByKeyboard(QString());
        QCOMPARE(startFolders.size(), 1);
        // Settings were cleared in init, so this start folder cannot come from a remembered save.
        QVERIFY(!startFolders[0].isEmpty());
        QVERIFY(QDir(folder->path()).isEmpty());
        QVERIFY(boxes.errors.isEmpty());
        // A cancelled save leaves the remembered folder unset.
        QCOMPARE(RememberedFolder(), QString());
    }

    void aFailedSaveLeavesTheFileWhole_data() {
        QTest::addColumn<QString>("failure");
        // Each case names the failure that the save must report. "size" holds a FileSizeLimit of
        // 64 while the action runs.
        QTest::newRow("the name of a folder") << "folder";
        QTest::newRow("a file too large for its disc") << "size";
        QTest::newRow("a read-only folder") << "read-only";
    }

    void aFailedSaveLeavesTheFileWhole() {
        QFETCH(QString, failure);
        // A process with an effective uid of 0 can write into a folder without write permission,
        // so the read-only case would not fail for it.
        if (failure == "read-only" && geteuid() == 0) QSKIP("root writes into read-only folders");
        Go("x");
        const QString existing = folder->filePath(QStringLiteral("table.csv"));
        const QByteArray before = "the old table\r\n";
        {
            QFile file(existing);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(before), before.size());
        }
        // In the "folder" case the answer is the temporary folder itself; the other two cases aim
        // at the existing file.
        const QString target = failure == "folder" ? folder->path() : existing;
        answer = target;
        if (failure == "read-only")
            QVERIFY(QFile::setPermissions(folder->path(), QFile::ReadOwner | QFile::ExeOwner));
        {
            // The block ends right after the save, so the limit covers only the save and not the
            // checks after it.
            std::unique_ptr<FileSizeLimit> limit;
            if (failure == "size") limit = std::make_unique<FileSizeLimit>(64);
            Action("SaveTableAsAction")->trigger();
        }
        // Write permission is restored before any check. A failed check then still leaves a folder
        // QTemporaryDir can remove.
        QFile::setPermissions(folder->path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QCOMPARE(boxes.errors.size(), 1);
        const QString said = "The table was not saved to " + target + ": ";
        // The error names the target and then gives a reason after the colon, so it must be longer
        // than the fixed start.
        QVERIFY2(boxes.errors[0].startsWith(said) && boxes.errors[0].size() > said.size(),
                 qPrintable(boxes.errors[0]));
        QCOMPARE(ReadAll(existing), before);
        // Hidden entries are listed as well, so no partly written or temporary file may remain
        // beside table.csv.
        QCOMPARE(
            QDir(folder->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList{"table.csv"});
        QCOMPARE(RememberedFolder(), QString());
    }
};

// Builds the application object and runs the private slots in order, with init before and cleanup
// after each test slot.
QTEST_MAIN(TableActionsTest)
#include "table_actions_test.moc"
