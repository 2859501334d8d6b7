/*
 * Builds values of each kind and writes them as text. Each factory fills number_ along with the
 * kind, so number() needs no case for the kind and an empty value gives the default 0. The writers
 * do switch on the kind: printed() builds on joined(), while plain() has its own rules for whole
 * numbers.
 */
#include "model/value.h"

#include <cmath>

namespace weftora {

Value Value::whole(std::int64_t n) {
    Value v;
    v.kind_ = Kind::Whole;
    v.whole_ = n;
    // Beyond 2^53 the double may round, while whole_ stays exact.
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
    // The number is read once, here, and from text_, since s has been moved from.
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
        // The flag tells plainNumber that the double began as a single, as joined() does for
        // joinedNumber.
        return plainNumber(number_, kind_ == Kind::Single);
    }
    return {};
}

std::string joinedAsNumber(const Value& v) {
    // A typed text would otherwise be joined just as it was typed, without the sign place.
    return v.isText() ? joinedNumber(v.number()) : v.joined();
}

double intFloor(double x) {
    return std::floor(x);
}

} // namespace weftora
