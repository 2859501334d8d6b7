// The one hook between the texts below the window and the translator the window installs. It is
// process-wide on purpose: the reader's language belongs to the process, as Qt's translators do.
#include "model/translation.h"

#include <atomic>

namespace weftora {

namespace {
std::atomic<TranslateFunction> installed{nullptr};
std::string& separator() {
    static std::string s = ".";
    return s;
}
} // namespace

void setDecimalSeparator(std::string s) {
    separator() = s.empty() ? "." : std::move(s);
}

std::string localeDecimals(std::string figure) {
    const std::string& sep = separator();
    if (sep == ".")
        return figure;
    const std::size_t point = figure.find('.');
    if (point != std::string::npos)
        figure.replace(point, 1, sep);
    return figure;
}

void setTranslateFunction(TranslateFunction function) {
    installed.store(function);
}

std::string translate(const char* context, const char* text) {
    const TranslateFunction f = installed.load();
    return f ? f(context, text) : std::string(text);
}

std::string withArgs(std::string text, std::initializer_list<std::string> values) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        const std::size_t n = next >= '1' && next <= '9' ? static_cast<std::size_t>(next - '1') : 0;
        if (text[i] == '%' && next >= '1' && next <= '9' && n < values.size()) {
            out += *(values.begin() + n);
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace weftora
