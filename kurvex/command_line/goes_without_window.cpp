// SPDX-License-Identifier: GPL-3.0-or-later
#include "goes_without_window.h"

#include <QDir>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <string>

#include "file_saving.h"
#include "finds_without_window.h"
#include "font_configuration_aside.h"
#include "goes_on_picture.h"
#include "goes_without_picture.h"
#include "number_texts.h"
#include "picture_files.h"
#include "refused_inputs.h"
#include "standard_output.h"
#include "table_files.h"
#include "table_model.h"
#include "window_boxes.h"

namespace kurvex {
namespace {

constexpr int kFailed = 1;

// How a write of the table ended: a reader that has gone is no failure to tell.
enum class Written { Whole, Failed, ReaderGone };

// The most characters the window's edit boxes hold (QLineEdit's maxLength as the window leaves
// it): a longer text typed into one is cut there, and Go reads what is left.
constexpr qsizetype kEditBoxLength = 32767;
constexpr qsizetype kWholeText = std::numeric_limits<qsizetype>::max();

// Standard error carries the boxes alone, for a script to read: Qt's remarks on its set-up
// (no runtime folder, a font not found) say nothing about the Goes. Its criticals still show.
void KeepQtRemarksOff(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "kurvex: %s\n", qPrintable(message));
}

// Each box as one line on standard error, in the order the window would show them.
class StandardErrorBoxes : public WindowBoxes {
public:
    void ShowMessage(const std::string& text) override { Line(text); }
    void ShowError(const std::string& text) override { Line(text); }

    static void Line(std::string text) {
        std::replace_if(
            text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
        std::fprintf(stderr, "kurvex: %s\n", text.c_str());
        std::fflush(stderr);
    }
};

// The texts typed into the boxes, each cut to its first `longest` characters.
Boxes Typed(const GoesRequest& request, const QString& equation, qsizetype longest) {
    const auto cut = [longest](const QString& text) { return text.left(longest).toStdString(); };
    Boxes typed;
    typed.Equation = cut(equation);
    typed.LowLim = cut(request.low);
    typed.HighLim = cut(request.high);
    typed.SpecX = cut(request.specificX);
    typed.PiItemIndex = request.timesPi ? 1 : 0;
    return typed;
}

// The window's locale, as its Go reads and writes numbers and lower-cases the equation.
std::string DecimalSeparator() {
    return QLocale().decimalPoint().toStdString();
}
std::function<std::string(const std::string&)> LowerCase() {
    return [locale = QLocale()](const std::string& text) {
        return locale.toLower(QString::fromStdString(text)).toStdString();
    };
}

std::optional<std::string> Refusal(const Boxes& typed) {
    return RefusedInput(typed, DecimalSeparator(), LowerCase());
}

QJsonArray JsonRow(const std::vector<std::string>& cells) {
    QJsonArray row;
    for (const std::string& cell : cells) row.append(QString::fromStdString(cell));
    return row;
}

// What the Goes leave for the table: the grapher and the boxes as the window shows them.
struct AfterGoes {
    const Grapher& logic;
    Boxes shown;
};

// The table with what the boxes show beside it; every text as the window shows it.
QByteArray TableJson(const AfterGoes& after, const TableModel& model, const GoesRequest& request) {
    const TextRows table = WholeTable(model);
    QJsonArray rows;
    for (size_t row = 1; row < table.size(); ++row) rows.append(JsonRow(table[row]));
    const Boxes& shown = after.shown;
    const std::string separator = DecimalSeparator();
    const auto text = [](const std::string& t) { return QString::fromStdString(t); };
    const QJsonObject object{
        {QStringLiteral("equation"), request.equations.constLast()},
        {QStringLiteral("low"), request.low},
        {QStringLiteral("high"), request.high},
        {QStringLiteral("timesPi"), request.timesPi},
        {QStringLiteral("lowX"), text(ValueText(after.logic.LowX(), separator))},
        {QStringLiteral("highX"), text(ValueText(after.logic.HighX(), separator))},
        {QStringLiteral("maxX"), text(shown.MaxX)},
        {QStringLiteral("maxY"), text(shown.MaxY)},
        {QStringLiteral("specificY"), text(shown.SpecY)},
        {QStringLiteral("headings"), JsonRow(table.front())},
        {QStringLiteral("rows"), rows},
    };
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

QByteArray TableBytes(const AfterGoes& after, const GoesRequest& request) {
    const TableModel model(after.logic);
    switch (request.tableFormat) {
        case TableFormat::Text:
            return CopyAllText(model).toUtf8();
        case TableFormat::Csv:
            return SaveTableBytes(model);
        case TableFormat::Json:
            return TableJson(after, model, request);
    }
    return {};
}

// The error number when the bytes did not all reach standard output, or 0.
int WriteStandardOutput(const QByteArray& bytes) {
    errno = 0;
    if (std::fwrite(bytes.constData(), 1, bytes.size(), stdout) !=
            static_cast<size_t>(bytes.size()) ||
        std::fflush(stdout) != 0)
        return errno != 0 ? errno : EIO;
    return 0;
}

Written WriteTable(const AfterGoes& after, const GoesRequest& request) {
    const QByteArray bytes = TableBytes(after, request);
    if (*request.table == u"-") {
        const int error = WriteStandardOutput(bytes);
        if (kq::IsReaderGone(error)) return Written::ReaderGone;
        if (error != 0)
            StandardErrorBoxes::Line(
                QStringLiteral("The table was not written to standard output: %1")
                    .arg(QString::fromLocal8Bit(std::strerror(error)))
                    .toStdString());
        return error != 0 ? Written::Failed : Written::Whole;
    }
    // A named pipe (/dev/stdout among them) is written in place, and its reader may go too.
    errno = 0;
    const QString failure = WriteWholeFile(*request.table, bytes);
    if (failure.isEmpty()) return Written::Whole;
    if (kq::IsReaderGone(errno)) return Written::ReaderGone;
    StandardErrorBoxes::Line(QStringLiteral("The table was not saved to %1: %2")
                                 .arg(QDir::toNativeSeparators(*request.table), failure)
                                 .toStdString());
    return Written::Failed;
}

// The status once everything asked for has been tried: the picture is still written when the
// table's reader has gone, and the program then ends as the shell's tools do.
int Status(Written table, bool pictureWritten) {
    if (table == Written::ReaderGone) kq::EndAsReaderGone();
    return table == Written::Failed || !pictureWritten ? kFailed : 0;
}

bool WritePicture(const GoesOnPicture& goes, const GoesRequest& request) {
    const std::optional<QString> failure =
        SavePicture(*request.picture, request.pictureFormat, goes.Picture(), goes.Drawing());
    if (failure)
        StandardErrorBoxes::Line(QStringLiteral("The picture could not be saved as %1: %2")
                                     .arg(QDir::toNativeSeparators(*request.picture), *failure)
                                     .toStdString());
    return !failure;
}

// The Goes, each refused input stopping them before anything is written. Goes:
// GoesWithoutPicture, or GoesOnPicture.
template <typename Goes>
bool PressGoes(Goes& goes, const GoesRequest& request) {
    for (const QString& equation : request.equations) {
        goes.EnterInputs(Typed(request, equation, kEditBoxLength));
        if (const std::optional<std::string> refusal =
                Refusal(Typed(request, equation, kWholeText))) {
            StandardErrorBoxes::Line(*refusal);
            return false;
        }
        goes.GoButtonClick();
    }
    return true;
}

// Without a picture to write, the Goes need no window: no application object is made, no font
// read, no widget laid out and nothing drawn, and the table and the boxes come out the same.
int TableWithoutWindow(const GoesRequest& request) {
    // The C library's texts (why a write failed) in the desktop's language, as the application
    // object would have set them.
    std::setlocale(LC_ALL, "");
    StandardErrorBoxes boxes;
    GoesWithoutPicture goes(request.screen.width(), request.screen.height(), boxes,
                            DecimalSeparator(), LowerCase());
    if (!PressGoes(goes, request)) return kFailed;
    return Status(WriteTable({goes.Logic(), goes.ShownBoxes()}, request), true);
}

}  // namespace

int PressGoesWithoutWindow(const GoesRequest& request, const char* programName) {
    kq::NoticeReaderGone();
    qInstallMessageHandler(KeepQtRemarksOff);
    if (request.find) return ListFindsWithoutWindow(request);
    if (!request.picture) return TableWithoutWindow(request);
    // The offscreen platform whatever the environment names: no display is needed, and none
    // is opened where there is one.
    int argc = 3;
    char platformOption[] = "-platform";
    char offscreen[] = "offscreen";
    std::string name = programName ? programName : "kurvex";
    char* argv[] = {name.data(), platformOption, offscreen, nullptr};
    // The picture's texts need the application's fonts; no widget is made. The font
    // configuration is read on a second thread while the platform is set up, as the window's
    // start does.
    kq::FontConfigurationAside fonts;
    QGuiApplication application(argc, argv);
    fonts.Wait();
    QGuiApplication::setApplicationName(QStringLiteral("Kurvex"));

    StandardErrorBoxes boxes;
    GoesOnPicture goes(request.screen.width(), request.screen.height(), boxes, DecimalSeparator(),
                       LowerCase());
    if (!PressGoes(goes, request)) return kFailed;
    const Written table =
        request.table ? WriteTable({goes.Logic(), goes.ShownBoxes()}, request) : Written::Whole;
    return Status(table, !request.picture || WritePicture(goes, request));
}

}  // namespace kurvex
