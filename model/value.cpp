#include "model/value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

namespace weftora {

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
    case Kind::Double:
        return plainNumber(number_, kind_ == Kind::Single);
    }
    return {};
}

std::string joinedAsNumber(const Value& v) {
    return v.isText() ? joinedNumber(v.number()) : v.joined();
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
