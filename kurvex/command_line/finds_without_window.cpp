// SPDX-License-Identifier: GPL-3.0-or-later
#include "finds_without_window.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine.h"
#include "layout.h"
#include "number_texts.h"
#include "pi.h"
#include "refused_inputs.h"
#include "table_text.h"

namespace kurvex {
namespace {

// Exit status for a refused input or an unwritten list; success is 0.
constexpr int kFailed = 1;

// Nothing is shown: a refused input has been told already by RefusedInput's text.
class Unshown : public MessageSink {
public:
    // Drops every message. It exists only so that CheckSyntax can run in EncodedAsGoDoes without
    // showing anything.
    void ShowMessage(const std::string&) override {}
};

// The desktop's number and case rules, read once from the default QLocale. The lambda holds its
// own copy of that locale for the whole run.
struct Locale {
    std::string separator = QLocale().decimalPoint().toStdString();
    std::function<std::string(const std::string&)> lowerCase =
        [locale = QLocale()](const std::string& text) {
            return locale.toLower(QString::fromStdString(text)).toStdString();
        };
};

// Fills only the equation, the limits and the pi choice. Specific X is left unset and no text is
// cut, unlike the table's Typed, so RefusedInput judges just these.
Boxes Typed(const GoesRequest& request, const QString& equation) {
    Boxes typed;
    typed.Equation = equation.toStdString();
    typed.LowLim = request.low.toStdString();
    typed.HighLim = request.high.toStdString();
    typed.PiItemIndex = request.timesPi ? 1 : 0;
    return typed;
}

// The syntax flag is ignored: ListFindsWithoutWindow calls this only after RefusedInput has
// accepted the same equation.
std::string EncodedAsGoDoes(const QString& equation, const Locale& locale) {
    std::string encoded = locale.lowerCase(equation.toStdString());
    Unshown messages;
    bool syntaxError = false;
    CheckSyntax(encoded, syntaxError, messages);
    return encoded;
}

// The columns of a Go with these limits: the high one read first, each times pi when chosen.
QuestionColumns ColumnsOf(const GoesRequest& request, const Locale& locale) {
    // With Times Pi chosen, a typed high of 2 becomes 2π before the columns are worked out.
    const long double factor = request.timesPi ? kPi : 1;
    const long double high =
        Checked(BoxNumber(request.high.toStdString(), locale.separator) * factor);
    const long double low =
        Checked(BoxNumber(request.low.toStdString(), locale.separator) * factor);
    // One column per pixel of the picture's width on a window laid out for the requested screen.
    const int w = FormCreateLayout(request.screen.width(), request.screen.height(), {}).windowWidth;
    // The !(low < high) form also catches equal limits, reversed limits and NaN. Zero columns then
    // leave FindAcross nothing to sample.
    if (!(low < high)) return {low, 0, 0};  // Go would not scan
    // For example, low 0, high 10 and w 800 give steps of 0.0125 across 800 columns.
    return {low, Checked(high - low) / w, w};
}

const char* KindName(CurveAnswer::Kind kind) {
    switch (kind) {
        case CurveAnswer::Kind::Zero:
            return "zero";
        case CurveAnswer::Kind::Maximum:
            return "maximum";
        case CurveAnswer::Kind::Minimum:
            return "minimum";
        case CurveAnswer::Kind::Crossing:
            return "crossing";
    }
    // Reached only for a kind not listed above; its name is then empty.
    return "";
}

QByteArray TextList(const std::vector<CurveAnswer>& found, const Locale& locale) {
    std::string text;
    // One status-line text per answer, in the order FindAcross gave them.
    for (const CurveAnswer& answer : found) text += AnswerLine(answer, locale.separator) + "\n";
    return QByteArray::fromStdString(text);
}

QByteArray CsvList(const std::vector<CurveAnswer>& found, const Locale& locale) {
    // The heading row comes first, so a CSV with no answers still has it.
    TextRows rows{{"Kind", "X", "Y"}};
    for (const CurveAnswer& answer : found)
        rows.push_back({KindName(answer.kind), ValueText(answer.x, locale.separator),
                        ValueText(answer.y, locale.separator)});
    return QByteArray::fromStdString(CsvOf(rows, CsvSeparatorFor(locale.separator)));
}

QByteArray JsonList(const std::vector<CurveAnswer>& found, const GoesRequest& request,
                    const Locale& locale) {
    QJsonArray list;
    for (const CurveAnswer& answer : found)
        list.append(QJsonObject{
            {QStringLiteral("kind"), QString::fromLatin1(KindName(answer.kind))},
            {QStringLiteral("x"), QString::fromStdString(ValueText(answer.x, locale.separator))},
            {QStringLiteral("y"), QString::fromStdString(ValueText(answer.y, locale.separator))},
        });
    // Echoes the request's texts as typed, not the numbers read from them, beside the answers.
    const QJsonObject object{
        {QStringLiteral("equations"), QJsonArray::fromStringList(request.equations)},
        {QStringLiteral("low"), request.low},
        {QStringLiteral("high"), request.high},
        {QStringLiteral("timesPi"), request.timesPi},
        {QStringLiteral("found"), list},
    };
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

QByteArray ListBytes(const std::vector<CurveAnswer>& found, const GoesRequest& request,
                     const Locale& locale) {
    switch (request.tableFormat) {
        case TableFormat::Text:
            return TextList(found, locale);
        case TableFormat::Csv:
            return CsvList(found, locale);
        case TableFormat::Json:
            return JsonList(found, request, locale);
    }
    // An unlisted format writes nothing.
    return {};
}

void ErrorLine(const std::string& text) {
    std::fprintf(stderr, "kurvex: %s\n", text.c_str());
    // Flushed so the line shows even if the program ends at once.
    std::fflush(stderr);
}

}  // namespace

int ListFindsWithoutWindow(const GoesRequest& request) {
    // The C library's texts (why a write failed) in the desktop's language.
    std::setlocale(LC_ALL, "");
    const Locale locale;
    std::vector<std::string> equations;
    // Every equation is checked before any search. The first refusal ends the run with status 1
    // and nothing on standard output.
    for (const QString& equation : request.equations) {
        if (const std::optional<std::string> refusal =
                RefusedInput(Typed(request, equation), locale.separator, locale.lowerCase)) {
            ErrorLine(*refusal);
            return kFailed;
        }
        equations.push_back(EncodedAsGoDoes(equation, locale));
    }
    const std::vector<CurveAnswer> found =
        FindAcross(*request.find, equations, ColumnsOf(request, locale));
    const QByteArray bytes = ListBytes(found, request, locale);
    // A short write and a failed flush are both a failure; the reason comes from errno.
    if (std::fwrite(bytes.constData(), 1, bytes.size(), stdout) !=
            static_cast<size_t>(bytes.size()) ||
        std::fflush(stdout) != 0) {
        ErrorLine(std::string("The list was not written to standard output: ") +
                  std::strerror(errno));
        return kFailed;
    }
    // Reached also when nothing was found: an empty list is still status 0.
    return 0;
}

}  // namespace kurvex
