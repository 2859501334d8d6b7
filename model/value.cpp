#include "model/value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

namespace weftora {

namespace {
// Converts a text already scanned as [sign] digits [point digits] [exponent], in the C form
// whatever the locale. Nothing when it does not fit a finite double (1E+999, 1E-999).
std::optional<double> convertScanned(std::string_view t) {
    bool negative = false;
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
        negative = t.front() == '-';
        t.remove_prefix(1);
    }
    double x = 0;
    const auto res = std::from_chars(t.data(), t.data() + t.size(), x);
    if (res.ec != std::errc() || res.ptr != t.data() + t.size() || !std::isfinite(x))
        return std::nullopt;
    return negative ? -x : x;
}
} // namespace

Value Value::whole(std::int64_t n) {
    Value v;
    v.kind_ = Kind::Whole;
    v.whole_ = n;
    v.number_ = static_cast<double>(n);
    return v;
}

Value Value::dbl(double x) {
    Value v;
    v.kind_ = Kind::Double;
    v.number_ = x;
    return v;
}

Value Value::single(float x) {
    Value v;
    v.kind_ = Kind::Single;
    v.number_ = static_cast<double>(x);
    return v;
}

Value Value::text(std::string s) {
    Value v;
    v.kind_ = Kind::Text;
    v.text_ = std::move(s);
    v.number_ = leadingNumber(v.text_);
    return v;
}

double Value::number() const {
    return number_;
}

std::string Value::printed() const {
    const bool number = kind_ == Kind::Whole || kind_ == Kind::Single || kind_ == Kind::Double;
    return number ? joined() + " " : joined();
}

std::string Value::joined() const {
    switch (kind_) {
    case Kind::Empty:
        return {};
    case Kind::Text:
        return text_;
    case Kind::Whole:
    case Kind::Double:
        return joinedNumber(number_, false);
    case Kind::Single:
        return joinedNumber(number_, true);
    }
    return {};
}

std::string Value::plain() const {
    switch (kind_) {
    case Kind::Empty:
        return {};
    case Kind::Text:
        return text_;
    case Kind::Whole:
        // Up to 15 digits a whole number is exact; beyond, it rounds like any other number.
        if (whole_ > -1'000'000'000'000'000 && whole_ < 1'000'000'000'000'000)
            return std::to_string(whole_);
        return numberDigits(number_, false);
    case Kind::Single:
    case Kind::Double: {
        const std::string d = numberDigits(number_, kind_ == Kind::Single);
        if (d.rfind(".", 0) == 0)
            return "0" + d;
        if (d.rfind("-.", 0) == 0)
            return "-0" + d.substr(1);
        return d;
    }
    }
    return {};
}

std::string numberDigits(double x, bool single) {
    if (std::isnan(x))
        return "NaN";
    if (std::isinf(x))
        return x < 0 ? "-Inf" : "Inf";
    if (single)
        x = static_cast<double>(static_cast<float>(x));
    if (x == 0.0)
        return "0";
    // to_chars, unlike printf, ignores the C locale, which Qt sets from the environment: a
    // German desktop must not turn 1.5 into "1,5" on screen or in a design file.
    char buf[64];
    const auto res =
        std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, single ? 7 : 15);
    std::string s(buf, res.ptr);
    for (char& c : s)
        if (c == 'e')
            c = 'E';
    // Drop trailing zeros of the mantissa, also in an exponent form.
    auto e = s.find('E');
    std::string mant = e == std::string::npos ? s : s.substr(0, e);
    std::string expo = e == std::string::npos ? "" : s.substr(e);
    if (mant.find('.') != std::string::npos) {
        while (!mant.empty() && mant.back() == '0')
            mant.pop_back();
        if (!mant.empty() && mant.back() == '.')
            mant.pop_back();
    }
    if (mant.rfind("0.", 0) == 0)
        mant.erase(0, 1);
    else if (mant.rfind("-0.", 0) == 0)
        mant.erase(1, 1);
    return mant + expo;
}

std::string joinedNumber(double x, bool single) {
    std::string d = numberDigits(x, single);
    return d[0] == '-' ? d : " " + d;
}

std::string joinedAsNumber(const Value& v) {
    return v.isText() ? joinedNumber(v.number()) : v.joined();
}

std::string printedNumber(double x, bool single) {
    return joinedNumber(x, single) + " ";
}

std::optional<double> parseNumber(std::string_view text) {
    std::size_t b = 0, e = text.size();
    while (b < e && text[b] == ' ')
        ++b;
    while (e > b && text[e - 1] == ' ')
        --e;
    std::string_view t = text.substr(b, e - b);
    if (t.empty())
        return std::nullopt;
    // Accept only [sign] digits [point digits] [exponent], at least one digit before the exponent.
    std::size_t i = 0;
    if (t[i] == '+' || t[i] == '-')
        ++i;
    std::size_t digits = 0;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9')
        ++i, ++digits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9')
            ++i, ++digits;
    }
    if (digits == 0)
        return std::nullopt;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-'))
            ++i;
        std::size_t ed = 0;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9')
            ++i, ++ed;
        if (ed == 0)
            return std::nullopt;
    }
    if (i != t.size())
        return std::nullopt;
    const std::optional<double> x = convertScanned(t);
    if (!x)
        return std::nullopt;
    return *x;
}

double leadingNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    std::size_t start = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    std::size_t digits = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9')
        ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            ++i, ++digits;
    }
    if (digits == 0)
        return 0.0;
    std::size_t mantEnd = i;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        std::size_t ed = 0;
        while (j < text.size() && text[j] >= '0' && text[j] <= '9')
            ++j, ++ed;
        if (ed > 0)
            mantEnd = j;
    }
    return convertScanned(text.substr(start, mantEnd - start)).value_or(0.0);
}

double intFloor(double x) {
    return std::floor(x);
}

std::string roundedDecimal(double x, int decimals) {
    if (!std::isfinite(x))
        return std::isnan(x) ? "nan" : x > 0 ? "inf" : "-inf";
    decimals = std::clamp(decimals, 0, 9);
    // to_chars, not printf: the point stays a point whatever the desktop's locale.
    char buffer[400];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, decimals);
    if (error != std::errc())
        return "0";
    std::string text(buffer, end);
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.')
            text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

} // namespace weftora
