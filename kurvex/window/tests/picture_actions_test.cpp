// SPDX-License-Identifier: GPL-3.0-or-later
// Copying, saving and printing the picture, in the window as the user meets them.
#include "picture_actions.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <set>
#include <utility>

#include "file_size_limit.h"
#include "form_test_rig.h"
#include "graph_form.h"
#include "picture_printing.h"
#include "private_settings.h"

using kurvex::PictureActions;
using kurvex::PictureFormat;
using kurvex::TGraphForm;

// Tests the picture's copy, Save As and print actions on a TGraphForm that is built afresh for
// each test. The file and printer dialogs are replaced through hooks on PictureActions, so each
// test answers them directly, and error and message boxes land in RecordingBoxes instead of on
// screen. Pixel helpers check two things: that a saved SVG, once rendered, matches the saved PNG,
// and that a printed page shows the picture scaled block by block. Registering PictureFormat as a
// metatype lets it serve as a QTest data column.
Q_DECLARE_METATYPE(PictureFormat)

namespace {

using form_test::RecordingBoxes;

using Pixels = std::set<std::pair<int, int>>;

// Red and black as they come out of a renderer that smooths edges: a pixel counts as red
// when red clearly outweighs the other channels, as black when it is a dark grey. Pixels
// about half covered count; green, white and faint fringes do not.
bool Reddish(QRgb p) {
    // Half-covered red on white, (255,128,128), gives 255−128 = 127 and counts as red. A fainter
    // fringe, (255,191,191), gives 64 and does not. Pure green gives a negative difference.
    return qRed(p) - std::max(qGreen(p), qBlue(p)) >= 96;
}
bool Blackish(QRgb p) {
    // Dark means the brightest channel is below 160, and grey means the channels lie within 48 of
    // each other. So (128,128,128) counts as black, while white and saturated colours do not.
    const int high = std::max({qRed(p), qGreen(p), qBlue(p)});
    const int low = std::min({qRed(p), qGreen(p), qBlue(p)});
    return high < 160 && high - low < 48;
}

// The set orders pixels by x, then by y. Where lists them in that order.
Pixels PixelsWhere(const QImage& image, bool (*is)(QRgb)) {
    Pixels pixels;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (is(image.pixel(x, y))) pixels.insert({x, y});
    return pixels;
}

// The pixels of `from` with none of `in` at most one pixel away, in any direction.
Pixels WithoutNeighbour(const Pixels& from, const Pixels& in) {
    Pixels alone;
    for (const auto& [x, y] : from) {
        bool near = false;
        for (int dy = -1; dy <= 1 && !near; ++dy)
            for (int dx = -1; dx <= 1 && !near; ++dx) near = in.count({x + dx, y + dy}) > 0;
        if (!near) alone.insert({x, y});
    }
    return alone;
}

// Builds a failure text: the count, then at most eight coordinates, lowest x first. The loop stops
// when shown reaches 9.
QByteArray Where(const Pixels& pixels) {
    QByteArray text = QByteArray::number(qulonglong(pixels.size())) + " pixels, first at";
    int shown = 0;
    for (const auto& [x, y] : pixels) {
        if (++shown > 8) break;
        text += " " + QByteArray::number(x) + "," + QByteArray::number(y);
    }
    return text;
}

// Renders the file stretched over the whole size, on white. Returns a null image if the renderer
// cannot use the file, and callers check for that.
QImage Rendered(const QString& svgPath, QSize size) {
    QSvgRenderer renderer(svgPath);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    if (!renderer.isValid()) return {};
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

// Returns an empty array when the file cannot be opened, so a content comparison fails instead of
// the test stopping.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Files of a folder, QSaveFile's temporary ones included.
QStringList FilesIn(const QString& folder) {
    // Sorted by name, so two listings compare equal exactly when they hold the same files.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// A picture whose every pixel differs from its neighbours.
QImage Checkerboard(QSize size) {
    // Red rises 40 per column and green 60 per row, both wrapping at 256, while blue flips with
    // the parity of x+y. So (0,0) is (0,0,0) and (1,0) is (40,0,255): any two side-by-side pixels
    // differ at least in blue.
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 40 % 256, y * 60 % 256, (x + y) % 2 ? 255 : 0));
    return picture;
}

// Whether `page` shows `picture` in `target`, each pixel as a block, and `background` elsewhere.
QByteArray PageDiffers(const QImage& page, const QImage& picture, const QRect& target,
                       QRgb background) {
    // Returns empty on a match, else names the first differing pixel in row order. A page pixel
    // maps to a picture pixel by integer division. With a target 100 wide and a picture 4 wide,
    // page columns 0–24 map to column 0 and 25–49 to column 1. Colours must match exactly, so any
    // smoothing fails.
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            QRgb expected = background;
            if (target.contains(x, y)) {
                expected = picture.pixel((x - target.left()) * picture.width() / target.width(),
                                         (y - target.top()) * picture.height() / target.height());
            }
            if (page.pixel(x, y) != expected)
                return "page pixel " + QByteArray::number(x) + "," + QByteArray::number(y);
        }
    }
    return {};
}

}  // namespace

// Each test gets a form built in init and destroyed in cleanup, and boxes records the message and
// error boxes that form would show.
class PictureActionsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TGraphForm> form;
    RecordingBoxes boxes;
    // Output folder for saved files, emptied before each test; settingsFolder holds the settings
    // for the whole run.
    QTemporaryDir folder;
    QTemporaryDir settingsFolder;

    template <typename T>
    T* Find(const char* name) {
        return form_test::Child<T>(*form, name);
    }
    PictureActions* Actions() { return Find<PictureActions>("PictureActions"); }
    QWidget* Image1() { return Find<QWidget>("Image1"); }
    QString InFolder(const QString& name) const { return folder.filePath(name); }

    // Selects units, fills the equation and limits, presses Go and expects no box of either kind.
    void Go(const QString& equation, const QString& low, const QString& high) {
        Find<QRadioButton>("UnitsItem")->click();
        Find<QLineEdit>("EquationEdit")->setText(equation);
        Find<QLineEdit>("LowLimEdit")->setText(low);
        Find<QLineEdit>("HighLimEdit")->setText(high);
        Find<QPushButton>("GoButton")->click();
        QVERIFY(boxes.messages.isEmpty() && boxes.errors.isEmpty());
    }
    // Two curves on one pair of axes, with their figures.
    void TwoGos() {
        Go("x", "-10", "10");
        Go("(x^2)/10-5", "-10", "10");
    }

    // Save As, with the file dialog answered by `path` and `format`; the folders the dialog
    // was opened in are collected.
    void SaveAs(const QString& path, PictureFormat format, QStringList* openedIn = nullptr) {
        // The hook, captured by value, records the folder the dialog would open in and answers as
        // if the user had picked path and format.
        Actions()->SetAskSaveTarget([=](QWidget*, const QString& folder) {
            if (openedIn) *openedIn << folder;
            return std::optional<PictureActions::SaveTarget>({path, format});
        });
        Actions()->SaveAction()->trigger();
    }

    // Widget-with-children shortcuts and click focus need the graph page shown in an active
    // window.
    void ShowGraphPageActive() {
        Find<QTabWidget>("PageControl1")->setCurrentWidget(Find<QWidget>("GraphSheet"));
        form->show();
        QApplication::setActiveWindow(form.get());
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

private slots:
    void initTestCase() {
        QVERIFY(settingsFolder.isValid());
        // Settings are redirected before any form is built.
        kurvex::test::KeepSettingsIn(settingsFolder);
        QVERIFY(folder.isValid());
    }

    void init() {
        // The C locale keeps number texts such as "-10" parsing the same way on any machine.
        QLocale::setDefault(QLocale::c());
        // Clearing settings stops a save folder remembered by one test from reaching the next.
        QSettings(QStringLiteral("Kurvex"), QStringLiteral("Kurvex")).clear();
        boxes = {};
        // The print tests below expect this 1024×768 form's picture to be 1014 by 660.
        form = std::make_unique<TGraphForm>(QSize(1024, 768), &boxes);
        for (const QString& file : FilesIn(folder.path())) QFile::remove(InFolder(file));
    }

    void cleanup() {
        // Closes a menu a failed test left open, so it cannot grab input in the next test.
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        form.reset();
    }

    void actionsHaveTheirTextsShortcutsAndNames_data() {
        QTest::addColumn<int>("place");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::addColumn<QString>("name");
        // The platform's own keys come first; Save As has none on some platforms.
        const auto standard = [](QKeySequence::StandardKey key, const char* otherwise) {
            return QKeySequence::keyBindings(key).value(0, QKeySequence(otherwise));
        };
        QTest::newRow("copy") << 0 << "&Copy Picture" << QKeySequence("Ctrl+C") << "Copy Picture";
        QTest::newRow("save") << 1 << "&Save Picture As…"
                              << standard(QKeySequence::SaveAs, "Ctrl+Shift+S")
                              << "Save Picture As…";
        QTest::newRow("print") << 2 << "&Print Picture…" << QKeySequence("Ctrl+P")
                               << "Print Picture…";
    }
    void actionsHaveTheirTextsShortcutsAndNames() {
        QFETCH(int, place);
        QFETCH(QString, text);
        QFETCH(QKeySequence, shortcut);
        QFETCH(QString, name);
        // The three first, then, apart, the window's Zoom Back, after which come the keyboard
        // zoom and pan and the finds (picture_questions_test checks those nine).
        const QList<QAction*> inMenu = Actions()->Menu()->actions();
        // 14 entries: the three picture actions, a separator, Zoom Back and nine more.
        QCOMPARE(inMenu.size(), 14);
        QVERIFY(inMenu[3]->isSeparator());
        QCOMPARE(inMenu[4]->objectName(), QStringLiteral("ZoomBackAction"));
        const QAction* action = inMenu[place];
        // The entry must be the very object the accessor returns, not merely one with the same
        // text.
        QCOMPARE(action, (QList<QAction*>{Actions()->CopyAction(), Actions()->SaveAction(),
                                          Actions()->PrintAction()}[place]));
        QCOMPARE(action->text(), text);
        QVERIFY(!shortcut.isEmpty());
        QCOMPARE(action->shortcut(), shortcut);
        // With this context, the shortcut fires only while focus is inside GraphSheet, the widget
        // that holds the action.
        QCOMPARE(action->shortcutContext(), Qt::WidgetWithChildrenShortcut);
        QVERIFY(Find<QWidget>("GraphSheet")->actions().contains(action));
        // The accessible name drops the "&" mnemonic marker, hence "Copy Picture" against "&Copy
        // Picture".
        QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(Actions()->Menu());
        QVERIFY(menu && menu->child(place));
        QCOMPARE(menu->child(place)->text(QAccessible::Name), name);
        QVERIFY(!action->toolTip().isEmpty());
    }

    // The picture takes the focus by a click, which the shortcuts need, but not by Tab.
    void thePictureTakesTheFocusByClickOnly() {
        QCOMPARE(Image1()->focusPolicy(), Qt::ClickFocus);
        ShowGraphPageActive();
        QTest::mouseClick(Image1(), Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(QApplication::focusWidget(), Image1());
    }

    void ctrlCOnTheGraphPageCopiesThePicture() {
        TwoGos();
        ShowGraphPageActive();
        // Preset with text so that only this copy can put an image there.
        QApplication::clipboard()->setText(QStringLiteral("before"));
        // The click gives the picture focus, which the widget-with-children shortcut needs.
        QTest::mouseClick(Image1(), Qt::LeftButton, {}, QPoint(20, 20));
        QTest::keyClick(Image1(), Qt::Key_C, Qt::ControlModifier);
        const QImage copied = QApplication::clipboard()->image();
        QVERIFY(!copied.isNull());
        // Converted because the clipboard may hand the image back in another pixel format.
        QCOMPARE(copied.convertToFormat(QImage::Format_RGB32), form->Picture());
    }

    // Elsewhere Ctrl+C is the focused control's own: the equation box copies its text.
    void ctrlCElsewhereLeavesThePictureOut() {
        TwoGos();
        ShowGraphPageActive();
        auto* equation = Find<QLineEdit>("EquationEdit");
        equation->setFocus();
        equation->selectAll();
        // Cleared first, so a null image afterwards reflects this key press alone.
        QApplication::clipboard()->clear();
        QTest::keyClick(equation, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("(x^2)/10-5"));
        QVERIFY(QApplication::clipboard()->image().isNull());
    }

    void theMenuOpensByPointerAndKeyboard_data() {
        QTest::addColumn<std::function<void(QWidget*)>>("ask");
        // A mouse-reason event at (30,40) inside the picture, with its global position mapped to
        // match.
        QTest::newRow("right click") << std::function<void(QWidget*)>([](QWidget* view) {
            QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(30, 40),
                                    view->mapToGlobal(QPoint(30, 40)));
            QApplication::sendEvent(view, &event);
        });
        QTest::newRow("menu key") << std::function<void(QWidget*)>(
            [](QWidget* view) { QTest::keyClick(view, Qt::Key_Menu); });
        QTest::newRow("Shift+F10") << std::function<void(QWidget*)>(
            [](QWidget* view) { QTest::keyClick(view, Qt::Key_F10, Qt::ShiftModifier); });
    }
    void theMenuOpensByPointerAndKeyboard() {
        QFETCH(std::function<void(QWidget*)>, ask);
        ShowGraphPageActive();
        Image1()->setFocus();
        QVERIFY(!Actions()->Menu()->isVisible());
        ask(Image1());
        // QTRY polls, since the menu may appear only once the event loop runs.
        QTRY_VERIFY(Actions()->Menu()->isVisible());
        QCOMPARE(QApplication::activePopupWidget(), Actions()->Menu());
        // The menu stands over the picture.
        const QRect picture(Image1()->mapToGlobal(QPoint(0, 0)), Image1()->size());
        // Compared in global coordinates, the menu's top-left corner lies inside the picture.
        QVERIFY(picture.contains(Actions()->Menu()->geometry().topLeft()));
        Actions()->Menu()->close();
    }

    void formatFollowsTheSuffixElseTheChoice_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<PictureFormat>("chosen");
        QTest::addColumn<PictureFormat>("saved");
        // A known suffix beats the choice. "a.PNG" shows that case does not matter, and
        // "a.svg.txt" shows that only the last suffix counts.
        QTest::newRow("svg name, PNG chosen")
            << "a.svg" << PictureFormat::Png << PictureFormat::Svg;
        QTest::newRow("PNG name, SVG chosen")
            << "a.PNG" << PictureFormat::Svg << PictureFormat::Png;
        QTest::newRow("no suffix, SVG chosen") << "a" << PictureFormat::Svg << PictureFormat::Svg;
        QTest::newRow("other suffix, PNG chosen")
            << "a.svg.txt" << PictureFormat::Png << PictureFormat::Png;
    }
    void formatFollowsTheSuffixElseTheChoice() {
        QFETCH(QString, path);
        QFETCH(PictureFormat, chosen);
        QFETCH(PictureFormat, saved);
        QCOMPARE(kurvex::FormatForFile(path, chosen), saved);
    }

    void savedPngLoadsBackPixelForPixel() {
        TwoGos();
        const QString path = InFolder("graph.png");
        SaveAs(path, PictureFormat::Png);
        QVERIFY(boxes.errors.isEmpty());
        QImage loaded(path);
        QVERIFY(!loaded.isNull());
        QCOMPARE(loaded.convertToFormat(QImage::Format_RGB32), form->Picture());
        // Only the finished file remains, with no temporary file beside it.
        QCOMPARE(FilesIn(folder.path()), QStringList{"graph.png"});
    }

    // The SVG is a drawing, not the bitmap: the same lines and texts in the same places and
    // colours, so rendered it shows the PNG's red and black within a pixel.
    void savedSvgShowsWhatThePngShows() {
        TwoGos();
        const QString png = InFolder("graph.png"), svg = InFolder("graph.svg");
        SaveAs(png, PictureFormat::Png);
        SaveAs(svg, PictureFormat::Svg);
        QVERIFY(boxes.errors.isEmpty());
        const QByteArray document = Contents(svg);
        QVERIFY(document.contains("<svg"));
        QVERIFY(!document.contains("<image"));
        QVERIFY(document.contains("<text"));
        QVERIFY(document.contains("(x^2)/10-5"));
        const QImage bitmap = QImage(png).convertToFormat(QImage::Format_RGB32);
        // Rendered at the bitmap's size so coordinates compare directly.
        const QImage drawing = Rendered(svg, bitmap.size());
        QVERIFY(!drawing.isNull());
        const struct {
            const char* colour;
            bool (*is)(QRgb);
        } colours[] = {{"red", Reddish}, {"black", Blackish}};
        for (const auto& [colour, is] : colours) {
            const Pixels inBitmap = PixelsWhere(bitmap, is), inDrawing = PixelsWhere(drawing, is);
            // Over 1000 pixels of the colour are required, so an empty picture cannot pass the
            // two-way check vacuously.
            QVERIFY2(inBitmap.size() > 1000, colour);
            // Checked in both directions, each within one pixel: none of the colour lost in the
            // SVG, none added by it.
            const Pixels missing = WithoutNeighbour(inBitmap, inDrawing);
            QVERIFY2(missing.empty(),
                     QByteArray(colour) + " missing in the SVG: " + Where(missing));
            const Pixels extra = WithoutNeighbour(inDrawing, inBitmap);
            QVERIFY2(extra.empty(), QByteArray(colour) + " only in the SVG: " + Where(extra));
        }
    }

    // Clear empties the record: an SVG saved afterwards is as blank as the picture.
    void clearEmptiesTheRecording() {
        TwoGos();
        // Two Gos leave something recorded before Clear.
        QVERIFY(!form->Drawing().Empty());
        Find<QPushButton>("ClearButton")->click();
        QVERIFY(form->Drawing().Empty());
        const QString svg = InFolder("graph.svg");
        SaveAs(svg, PictureFormat::Svg);
        QVERIFY(boxes.errors.isEmpty());
        const QImage drawing = Rendered(svg, form->Picture().size());
        QVERIFY(!drawing.isNull());
        QVERIFY(!Contents(svg).contains("(x^2)/10-5"));
        // Rendered, the cleared SVG shows neither colour.
        QCOMPARE(PixelsWhere(drawing, Reddish).size(), size_t{0});
        QCOMPARE(PixelsWhere(drawing, Blackish).size(), size_t{0});
        // A Go after the Clear is recorded afresh.
        Go("x", "-10", "10");
        QVERIFY(!form->Drawing().Empty());
    }

    void aFailedWriteLeavesTheOldFileAndSaysSo_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<PictureFormat>("format");
        QTest::addColumn<bool>("diskFull");
        QTest::newRow("PNG on a full disk") << "graph.png" << PictureFormat::Png << true;
        QTest::newRow("SVG on a full disk") << "graph.svg" << PictureFormat::Svg << true;
        QTest::newRow("no such folder") << "missing/graph.png" << PictureFormat::Png << false;
    }
    void aFailedWriteLeavesTheOldFileAndSaysSo() {
        QFETCH(QString, name);
        QFETCH(PictureFormat, format);
        QFETCH(bool, diskFull);
        TwoGos();
        const QString path = InFolder(name);
        const QByteArray old = "an earlier picture";
        // The full-disk rows first write an older file with known contents. The missing-folder row
        // has no file at all.
        if (diskFull) {
            QFile existing(path);
            QVERIFY(existing.open(QIODevice::WriteOnly));
            existing.write(old);
        }
        const QStringList before = FilesIn(folder.path());
        {
            // The limit is held only for the save. It is destroyed at the closing brace, before
            // the folder is listed and the file read back.
            std::optional<FileSizeLimit> limit;
            if (diskFull) limit.emplace(512);
            SaveAs(path, format);
        }
        QCOMPARE(boxes.errors.size(), 1);
        // The error names the path, using the platform's separators.
        QVERIFY2(boxes.errors[0].contains(QDir::toNativeSeparators(path)),
                 qPrintable(boxes.errors[0]));
        QVERIFY(boxes.errors[0].startsWith("The picture could not be saved"));
        QCOMPARE(FilesIn(folder.path()), before);  // no half-written file left behind
        // The earlier file keeps its exact contents.
        if (diskFull) QCOMPARE(Contents(path), old);
    }

    // The dialog opens where the last picture was saved, in this run or an earlier one.
    void saveAsRemembersTheFolder() {
        TwoGos();
        QStringList openedIn;
        SaveAs(InFolder("first.png"), PictureFormat::Png, &openedIn);
        // The first dialog opens in some existing folder.
        QVERIFY(!openedIn[0].isEmpty());
        QVERIFY(QFileInfo(openedIn[0]).isDir());
        form = std::make_unique<TGraphForm>(QSize(1024, 768), &boxes);  // as in a new run
        SaveAs(InFolder("second.png"), PictureFormat::Png, &openedIn);
        // The rebuilt form still opens where first.png went, because settings outlive the form
        // within a test.
        QCOMPARE(QDir(openedIn[1]), QDir(folder.path()));
        QVERIFY(boxes.errors.isEmpty());
    }

    // Giving up in the dialog saves nothing and remembers nothing.
    void cancelledSaveWritesNothing() {
        TwoGos();
        int asked = 0;
        Actions()->SetAskSaveTarget([&asked](QWidget*, const QString&) {
            ++asked;
            return std::optional<PictureActions::SaveTarget>();
        });
        Actions()->SaveAction()->trigger();
        // Asked exactly once; nothing written and no error shown.
        QCOMPARE(asked, 1);
        QVERIFY(FilesIn(folder.path()).isEmpty());
        QVERIFY(boxes.errors.isEmpty());
    }

    void fittedRectKeepsTheShape_data() {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QRect>("fitted");
        // Scale min(100/200, 100/100) = 0.5 gives 100×50, centred at y (100−50)/2 = 25.
        QTest::newRow("wide into square")
            << QSize(200, 100) << QRect(0, 0, 100, 100) << QRect(0, 25, 100, 50);
        // Scale min(400/100, 150/300) = 0.5 gives 50×150, at x 10+(400−50)/2 = 185.
        QTest::newRow("tall into wide, offset")
            << QSize(100, 300) << QRect(10, 20, 400, 150) << QRect(185, 20, 50, 150);
        // 13083·660/1014 ≈ 8515.6, and the expected height 8515 is its whole part. Centring gives
        // (9450−8515)/2 = 467.5, expected as 467.
        QTest::newRow("the window's picture on A4 landscape at 1200 dpi")
            << QSize(1014, 660) << QRect(0, 0, 13083, 9450) << QRect(0, 467, 13083, 8515);
        // Scale 10 gives 30×20, at y (30−20)/2 = 5.
        QTest::newRow("smaller than the area: enlarged")
            << QSize(3, 2) << QRect(0, 0, 30, 30) << QRect(0, 5, 30, 20);
        // A zero side yields the null QRect.
        QTest::newRow("empty picture") << QSize(0, 5) << QRect(0, 0, 30, 30) << QRect();
    }
    void fittedRectKeepsTheShape() {
        QFETCH(QSize, picture);
        QFETCH(QRect, area);
        QFETCH(QRect, fitted);
        QCOMPARE(kurvex::FittedRect(picture, area), fitted);
    }

    // Each pixel of the picture becomes a sharp block on the page; the rest of the page is
    // left as it was.
    void printingPaintsThePictureScaledOntoThePage_data() {
        QTest::addColumn<QSize>("pictureSize");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QRect>("target");
        QTest::newRow("wide picture, tall page")
            << QSize(4, 2) << QRect(0, 0, 100, 120) << QRect(0, 35, 100, 50);
        QTest::newRow("tall picture, wide page, inner area")
            << QSize(3, 5) << QRect(10, 10, 200, 100) << QRect(80, 10, 60, 100);
    }
    void printingPaintsThePictureScaledOntoThePage() {
        QFETCH(QSize, pictureSize);
        QFETCH(QRect, area);
        QFETCH(QRect, target);
        const QImage picture = Checkerboard(pictureSize);
        // bottomRight is inclusive, so +11 leaves ten spare columns and rows past the area. Paint
        // outside the area would show there.
        QImage page(area.bottomRight().x() + 11, area.bottomRight().y() + 11, QImage::Format_RGB32);
        page.fill(Qt::gray);
        {
            QPainter painter(&page);
            // The painter ends at the brace, finishing its painting before the page is read.
            kurvex::PaintPictureScaled(painter, picture, area);
        }
        // Everything outside target, the bands inside area included, must stay grey.
        const QByteArray differs = PageDiffers(page, picture, target, QColor(Qt::gray).rgb());
        QVERIFY2(differs.isEmpty(), differs);
    }

    // Print puts the window's picture on the page the user chose, as large as it fits.
    void printPutsThePictureOnThePage() {
        TwoGos();
        // The width gives a scale of exactly 2, since 2000/660 is larger. The picture becomes
        // 2028×1320 at y (2000−1320)/2 = 340, each pixel a 2×2 block.
        QImage page(2 * 1014, 2000, QImage::Format_RGB32);
        page.fill(Qt::gray);
        // The image stands in as the paint device the printer dialog would supply.
        Actions()->SetChoosePrinter([&page](QWidget*) { return &page; });
        Actions()->PrintAction()->trigger();
        QVERIFY(boxes.errors.isEmpty());
        const QRect target(0, (2000 - 2 * 660) / 2, 2 * 1014, 2 * 660);
        const QByteArray differs =
            PageDiffers(page, form->Picture(), target, QColor(Qt::gray).rgb());
        QVERIFY2(differs.isEmpty(), differs);
    }

    void printGivenUpOrFailedPrintsNothing() {
        TwoGos();
        // Null means the user gave up, which shows no error.
        Actions()->SetChoosePrinter([](QWidget*) { return nullptr; });
        Actions()->PrintAction()->trigger();
        QVERIFY(boxes.errors.isEmpty());
        QImage unusable;  // a null image cannot be painted on
        Actions()->SetChoosePrinter([&unusable](QWidget*) { return &unusable; });
        // Declared before triggering, so Qt's warning about the null image does not fail the test.
        QTest::ignoreMessage(QtWarningMsg,
                             "QPainter::begin: Paint device returned engine == 0, "
                             "type: 3");
        Actions()->PrintAction()->trigger();
        // Exactly one error, with this text.
        QCOMPARE(boxes.errors, QStringList{"The picture could not be printed."});
    }
};

// QTEST_MAIN creates the application and runs the private slots, calling init before each and
// cleanup after.
QTEST_MAIN(PictureActionsTest)
#include "picture_actions_test.moc"
