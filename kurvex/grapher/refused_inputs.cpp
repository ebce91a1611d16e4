// SPDX-License-Identifier: GPL-3.0-or-later
#include "refused_inputs.h"

#include <cctype>
#include <exception>

#include "number_texts.h"

namespace kurvex {
namespace {

// Keeps the syntax check's message instead of showing it.
class KeptMessage : public MessageSink {
public:
    void ShowMessage(const std::string& text) override {
        if (!text_) text_ = text;
    }
    const std::optional<std::string>& Text() const { return text_; }

private:
    std::optional<std::string> text_;
};

// The limits as Grapher::ReadLimits takes them: each times pi as it is read, then the range.
void ReadLimits(const Boxes& typed, const std::string& separator) {
    if (typed.HighLim.empty() || typed.LowLim.empty()) return;
    const long double factor = typed.PiItemIndex != 0 ? Grapher::kPi : 1;
    const long double high = Checked(BoxNumber(typed.HighLim, separator) * factor);
    const long double low = Checked(BoxNumber(typed.LowLim, separator) * factor);
    Checked(high - low);
}

// Lower-cased as Go lower-cases it: by the window's locale, else letter by letter.
std::string LowerCase(const std::string& text,
                      const std::function<std::string(const std::string&)>& lowerCase) {
    if (lowerCase) return lowerCase(text);
    std::string lower = text;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

std::optional<std::string> RefusedEquation(
    const Boxes& typed, const std::function<std::string(const std::string&)>& lowerCase) {
    std::string equation = LowerCase(typed.Equation, lowerCase);
    bool syntaxError = false;
    KeptMessage message;
    CheckSyntax(equation, syntaxError, message);
    if (!syntaxError) return std::nullopt;
    return message.Text().value_or(std::string());
}

}  // namespace

// In the order a Go meets them: the limits, the equation, the specific X.
std::optional<std::string> RefusedInput(
    const Boxes& typed, const std::string& decimalSeparator,
    const std::function<std::string(const std::string&)>& lowerCase) {
    try {
        ReadLimits(typed, decimalSeparator);
        if (std::optional<std::string> refusal = RefusedEquation(typed, lowerCase)) return refusal;
        if (!typed.SpecX.empty()) BoxNumber(typed.SpecX, decimalSeparator);
    } catch (const std::exception& failure) {
        return std::string(failure.what());
    }
    return std::nullopt;
}

}  // namespace kurvex
