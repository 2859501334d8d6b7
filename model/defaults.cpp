/*
 * Builds the values the program starts with, each group made by its own function and returned
 * whole. setStartupValues puts the groups into an existing State, while startupState does so on a
 * fresh one and adds a start folder. The lists count from 1, so entry 0 of the palette, the labels
 * and the segment and reversal arrays keeps its default. Palette::colour is the reading side of
 * the table and turns a colour number into an Rgb.
 */
#include "model/defaults.h"

namespace weftora {

Rgb Palette::colour(double number) const {
    // Written as a negated range so that NaN, which fails both comparisons, also gives black. It
    // has to come before the cast, because converting NaN or a negative or huge number to an index
    // is undefined.
    if (!(number >= 0.0 && number < 102.0))
        return {};
    // The cast drops the fraction: 46.7 reads entry 46, and 101.9 still reads the last entry, 101.
    return entries[static_cast<std::size_t>(number)];
}

Messages startupMessages() {
    Messages m;
    m.MsgColorCount = "Too many or too few color numbers:           Re-enter values       ";
    m.MsgColorRange = "Color number is outside 1-90 range           Re-enter values         ";
    m.MsgSegmentSum = "Segments do not sum to 100.  Try again.";
    m.MsgAddFileName = "Add file name or press CANCEL";
    m.MsgRatioTooLow =
        "SORRY!  Ratios at or below 0.5 cause can cause trouble.  Try a higher value.";
    m.MsgNoLetters = "Letters or decimals not allowed.  Try again";
    m.MsgScreenTooSmall =
        std::string("SORRY!  Your screen does not have enough pixels to print an image of this ") +
        "rug.  Reduce WIDTH, LENGTH, or PICKS/INCH";
    m.MsgNameTooLong = "File name too long (LIMIT OF 8 CHARACTERS).  Try again";
    m.MsgNonNumeric = "Non-numeric characters not allowed (but decimals are OK)";
    return m;
}

Palette startupPalette() {
    static constexpr int table[90][3] = {
        {0, 0, 0},       {128, 128, 128}, {160, 160, 160}, {192, 192, 192}, {255, 255, 255},
        {255, 0, 0},     {0, 255, 0},     {0, 0, 255},     {255, 255, 0},   {255, 182, 193},
        {240, 128, 128}, {219, 112, 147}, {204, 50, 153},  {219, 112, 219}, {234, 234, 174},
        {192, 217, 217}, {219, 219, 112}, {217, 217, 25},  {255, 110, 124}, {231, 140, 198},
        {234, 173, 234}, {255, 204, 102}, {255, 204, 153}, {232, 232, 234}, {233, 150, 122},
        {255, 28, 174},  {255, 0, 255},   {143, 143, 189}, {112, 147, 219}, {0, 255, 255},
        {112, 219, 219}, {153, 153, 102}, {210, 180, 140}, {216, 216, 223}, {204, 255, 153},
        {127, 255, 0},   {159, 159, 95},  {143, 188, 143}, {50, 205, 50},   {153, 204, 50},
        {112, 219, 147}, {209, 130, 117}, {188, 143, 143}, {32, 178, 170},  {16, 204, 187},
        {50, 50, 205},   {77, 77, 255},   {0, 127, 255},   {147, 112, 216}, {50, 153, 171},
        {95, 159, 159},  {35, 107, 142},  {106, 90, 205},  {89, 89, 171},   {107, 142, 35},
        {35, 142, 35},   {85, 107, 47},   {79, 79, 47},    {46, 139, 87},   {82, 127, 118},
        {164, 118, 110}, {166, 42, 42},   {142, 35, 35},   {210, 105, 30},  {218, 165, 32},
        {255, 127, 0},   {228, 120, 51},  {217, 135, 25},  {181, 166, 66},  {207, 181, 59},
        {166, 125, 61},  {205, 127, 50},  {140, 120, 83},  {133, 99, 99},   {151, 105, 79},
        {47, 47, 79},    {35, 35, 142},   {35, 142, 104},  {166, 128, 100}, {133, 94, 66},
        {184, 115, 51},  {159, 95, 159},  {153, 50, 205},  {107, 35, 142},  {128, 0, 128},
        {48, 112, 80},   {0, 102, 0},     {112, 128, 64},  {139, 69, 19},   {139, 0, 0},
    };
    Palette p;
    // The table counts from 0 and colour numbers from 1, so colour 6 comes from table[5], {255, 0,
    // 0}. Entries the loop does not reach keep the zeros of Rgb, which are black.
    for (int n = 1; n <= 90; ++n)
        p.entries[n] = {table[n - 1][0], table[n - 1][1], table[n - 1][2]};
    return p;
}

FieldLabels startupLabels() {
    FieldLabels l;
    l[1] = "Width of rug (inches)";
    l[2] = "Length of rug (inches)";
    l[3] = "picks per inch";
    l[4] = "Width of unwoven rug";
    l[5] = "ratio of repeat length to rug width";
    l[6] = "number of colored segments per repeat";
    l[7] = "widths of segments separated by commas (MUST total 100)";
    l[8] = "color numbers for segments";
    l[9] = "Shwoosh increment (as percent of first repeat)";
    l[10] = "number of zigzag reversals";
    l[11] = "reversal points (in repeats)";
    return l;
}

DesignRecord startupDesign() {
    DesignRecord d;
    d.RugWidth = Value::whole(30);
    d.RugLength = Value::whole(60);
    d.PicksPerInch = Value::whole(4);
    d.UnwovenWidth = Value::whole(1);
    d.RepeatRatio = Value::dbl(1.97);
    // Has to match the number of entries filled below, since the drift walk and the fabric figures
    // read entries 1 to SegmentCount.
    d.SegmentCount = 4;
    // Percentages of a repeat, 25 + 35 + 25 + 15 = 100, so the four segments fill each repeat
    // exactly.
    const int sizes[] = {25, 35, 25, 15};
    const int colours[] = {46, 39, 6, 9};
    for (int i = 0; i < 4; ++i) {
        d.SegmentSizes[i + 1] = Value::whole(sizes[i]);
        d.SegmentColors[i + 1] = Value::whole(colours[i]);
    }
    // A percentage, not a fraction: the drift walk divides it by 100, so each Shwoosh repeat grows
    // by 0.0002 of the first. A Diamond leaves it unused there.
    d.ShwooshIncrement = Value::dbl(0.02);
    d.ReversalCount = 5;
    // Counted in finished repeats and kept whole and rising: the drift walk tests them for
    // equality with its repeat count, one after the other, so a point that never matches would
    // hold up those behind it.
    const float points[] = {15, 30, 45, 60, 75};
    for (int i = 0; i < 5; ++i)
        d.ReversalPoints[i + 1] = points[i];
    d.PatternKind = kDiamond;
    return d;
}

void setStartupValues(State& state) {
    state.messages = startupMessages();
    state.palette = startupPalette();
    state.labels = startupLabels();
    state.design = startupDesign();
    // Of the file state only this flag is reset; the design name, path and start folder stay as
    // the caller had them, as do the view, layout and derived values.
    state.file.FileChosen = false;
    state.design.PatternKind = kDiamond;
}

State startupState() {
    State s;
    setStartupValues(s);
    // assign(1, '/'): a one-character literal assigned trips GCC 12's false -Wrestrict at -O3
    // (GCC bug 105329).
    s.file.StartFolder.assign(1, '/');
    return s;
}

} // namespace weftora
