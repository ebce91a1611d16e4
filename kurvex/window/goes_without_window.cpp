// SPDX-License-Identifier: GPL-3.0-or-later
#include "goes_without_window.h"

#include <QApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <algorithm>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <string>

#include "file_saving.h"
#include "finds_without_window.h"
#include "goes_without_picture.h"
#include "graph_form.h"
#include "number_texts.h"
#include "picture_files.h"
#include "refused_inputs.h"
#include "table_actions.h"
#include "table_model.h"
#include "window_boxes.h"

namespace kurvex {
namespace {

constexpr int kFailed = 1;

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

// Why the bytes did not all reach standard output, or nothing.
std::optional<QString> WriteStandardOutput(const QByteArray& bytes) {
    if (std::fwrite(bytes.constData(), 1, bytes.size(), stdout) !=
            static_cast<size_t>(bytes.size()) ||
        std::fflush(stdout) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    return std::nullopt;
}

bool WriteTable(const AfterGoes& after, const GoesRequest& request) {
    const QByteArray bytes = TableBytes(after, request);
    if (*request.table == u"-") {
        const std::optional<QString> failure = WriteStandardOutput(bytes);
        if (failure)
            StandardErrorBoxes::Line(
                QStringLiteral("The table was not written to standard output: %1")
                    .arg(*failure)
                    .toStdString());
        return !failure;
    }
    const QString failure = WriteWholeFile(*request.table, bytes);
    if (!failure.isEmpty())
        StandardErrorBoxes::Line(QStringLiteral("The table was not saved to %1: %2")
                                     .arg(QDir::toNativeSeparators(*request.table), failure)
                                     .toStdString());
    return failure.isEmpty();
}

bool WritePicture(const TGraphForm& form, const GoesRequest& request) {
    const std::optional<QString> failure =
        SavePicture(*request.picture, request.pictureFormat, form.Picture(), form.Drawing());
    if (failure)
        StandardErrorBoxes::Line(QStringLiteral("The picture could not be saved as %1: %2")
                                     .arg(QDir::toNativeSeparators(*request.picture), *failure)
                                     .toStdString());
    return !failure;
}

// The Goes, each refused input stopping them before anything is written. Goes: the window,
// or GoesWithoutPicture.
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
    return WriteTable({goes.Logic(), goes.ShownBoxes()}, request) ? 0 : kFailed;
}

}  // namespace

int PressGoesWithoutWindow(const GoesRequest& request, const char* programName) {
    // A write into a closed pipe fails and is reported instead of ending the program (main
    // already does the same for a write beyond the file-size limit).
    std::signal(SIGPIPE, SIG_IGN);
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
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kurvex"));

    StandardErrorBoxes boxes;
    TGraphForm form(request.screen, &boxes);
    // The progress dialog never opens: no one is there to see it or to cancel.
    form.SetClock([] { return qint64{0}; });
    if (!PressGoes(form, request)) return kFailed;
    bool written = true;
    if (request.table) written = WriteTable({form.Logic(), form.ShownBoxes()}, request) && written;
    if (request.picture) written = WritePicture(form, request) && written;
    return written ? 0 : kFailed;
}

}  // namespace kurvex
