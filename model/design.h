// The design record, the file-name state, the view flags, the layout values, the derived
// quantities and the editors' saved copies: the whole state of the program as plain values.
#pragma once

#include "model/value.h"

#include <array>
#include <cstdint>
#include <string>

namespace weftora {

inline constexpr int kMaxSegments = 400;
inline constexpr int kMaxReversals = 50;

// The one limit on the repeat ratio, for the ratio prompt and the design file alike: a ratio must
// be above 0.5 (at or below it the design cannot be woven as drawn). False for NaN.
inline constexpr double kRatioFloor = 0.5;
constexpr bool ratioAboveFloor(double ratio) {
    return ratio > kRatioFloor;
}

// The three pattern kinds. The design file writes them as 0, 1 and 2; io/ turns them to and fro.
enum class Pattern { Diamond, Shwoosh, ZigZag };
// The names the code has always used for them.
inline constexpr Pattern kDiamond = Pattern::Diamond;
inline constexpr Pattern kShwoosh = Pattern::Shwoosh;
inline constexpr Pattern kZigZag = Pattern::ZigZag;
inline constexpr std::array<Pattern, 3> kPatterns{kDiamond, kShwoosh, kZigZag};

// "Diamond", "Shwoosh" or "ZigZag", for traces and messages.
constexpr const char* patternKindName(Pattern kind) {
    switch (kind) {
    case Pattern::Shwoosh:
        return "Shwoosh";
    case Pattern::ZigZag:
        return "ZigZag";
    case Pattern::Diamond:
        break;
    }
    return "Diamond";
}

struct DesignRecord {
    Value RugWidth;
    Value RugLength;
    Value PicksPerInch;
    Value UnwovenWidth;
    Value RepeatRatio;
    int SegmentCount = 0;
    // Entry 0 is never used; entries 1 to SegmentCount hold the list.
    std::array<Value, kMaxSegments + 1> SegmentSizes{};
    std::array<Value, kMaxSegments + 1> SegmentColors{};
    Value ShwooshIncrement;
    int ReversalCount = 0;
    std::array<float, kMaxReversals + 1> ReversalPoints{};
    Pattern PatternKind = kDiamond;

    bool operator==(const DesignRecord&) const = default;
};

// The eleven label lines of the design file, entries 1 to 11 (entry 0 unused).
using FieldLabels = std::array<std::string, 12>;

struct FileState {
    std::string DesignName;
    std::string DesignPath;
    bool FileChosen = false;
    std::string StartFolder;
};

struct ViewFlags {
    bool FabricShown = false;
    bool ToPrinter = false;
    bool InputRejected = false; // "empty" at start-up counts as false
};

struct Layout {
    float ScaleX = 15.0f;
    float ScaleY = 15.0f;
    float ScreenPixelsX = 1024.0f;
};

struct Derived {
    double RepeatLength = 0;
    double FirstRepeatLength = 0;
    double WeftLength = 0;
    double RepeatCount = 0;
    double BannerWidth = 0;
    double BannerLength = 0;
    double ShwooshRepeatCount = 0;
    double TaperTopWidth = 0;
    double TaperBottomWidth = 0;
    double TaperBannerLength = 0;
    double ReversalShift = 0;
    double FirstRatioRepeats = 0;
    double SecondRatioRepeats = 0;
    double LeftBannerWidth = 0;
    double RightBannerWidth = 0;
    double LeftBannerLength = 0;
    double RightBannerLength = 0;
    Value FirstRatio;
    double SecondRatio = 0;
    // Passes made by the taper loop; kept because tests and the plan care how far it went.
    int TaperPasses = 0;
};

// Copies the list editors take when they open, for Cancel and a refused OK.
struct EditorCopies {
    std::array<Value, kMaxSegments + 1> SavedSizes{};
    std::array<Value, kMaxSegments + 1> SavedColors{};
    int SavedSegmentCount = 0;
    std::array<float, kMaxReversals + 1> SavedReversalPoints{};
    int SavedReversalCount = 0;
};

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

// Colours 1 to 90; entries 0 and 91 to 101 are black.
struct Palette {
    std::array<Rgb, 102> entries{};
    // Colour of a colour number; numbers outside 0 to 101 are drawn black too.
    Rgb colour(double number) const;
};

struct Messages {
    std::string MsgColorCount;
    std::string MsgColorRange;
    std::string MsgSegmentSum;
    std::string MsgAddFileName;
    std::string MsgRatioTooLow;
    std::string MsgNoLetters;
    std::string MsgScreenTooSmall;
    std::string MsgNameTooLong;
    std::string MsgNonNumeric;
};

struct State {
    DesignRecord design;
    FieldLabels labels;
    FileState file;
    ViewFlags view;
    Layout layout;
    Palette palette;
    Messages messages;
    Derived derived;
    EditorCopies saved;
    std::int64_t PixelsPerPick = 0;
};

} // namespace weftora
