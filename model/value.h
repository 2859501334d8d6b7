// A design value as the design holds it: a whole number, a double, a single-precision number,
// a text typed by the user, or nothing. Every number that is printed or written to a file is
// turned into text here (with the digits of model/number.h), so that screen, paper and file
// agree.
#pragma once

#include "model/number.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace weftora {

class Value {
  public:
    enum class Kind { Empty, Whole, Double, Single, Text };

    Value() = default;
    static Value whole(std::int64_t n);
    static Value dbl(double x);
    static Value single(float x);
    static Value text(std::string s);

    Kind kind() const { return kind_; }
    bool isEmpty() const { return kind_ == Kind::Empty; }
    bool isText() const { return kind_ == Kind::Text; }

    // The number the value stands for; a text gives the number its leading characters spell
    // (blanks skipped), as a calculation takes it; an empty value or a text without one is 0.
    double number() const;
    // The text held, for a text value; empty otherwise.
    const std::string& textValue() const { return text_; }

    // Printed form: a number with a blank or minus in front and a blank after; a text unchanged.
    std::string printed() const;
    // Joined form: as printed, without the blank after a number.
    std::string joined() const;
    // The plain decimal text a prompt offers as its default (1.97, 0.02; a text unchanged).
    std::string plain() const;

    bool operator==(const Value& other) const = default;

  private:
    Kind kind_ = Kind::Empty;
    std::int64_t whole_ = 0;
    double number_ = 0.0;
    std::string text_;
};

// A value joined to other text as a number: sign place and digits, also when the value is held
// as the text that was typed for it.
std::string joinedAsNumber(const Value& v);

// Int of the design's arithmetic: rounds toward minus infinity.
double intFloor(double x);

} // namespace weftora
