/*
 * Turns a design into a list for cutting and sewing: cuttingList takes the fabric plan's banners,
 * converts them to the chosen unit, groups their panels by colour, has cutLayout place them on the
 * fabric and rounds the length up to the shop's steps. Options should pass cuttingOptionsProblem
 * first, and `computable` has to be looked at before presenting, because a refused list comes back
 * with no fabric. The sheet, CSV and JSON functions read the finished CuttingList without changing
 * it. The sheet takes translated texts and locale decimals, CSV and JSON the English texts and
 * scriptFigure, which is why notes are kept in both forms.
 */
#include "model/cutting_list.h"

#include "model/colour_names.h"
#include "model/fabric_figures.h"
#include "model/figures.h"
#include "model/translation.h"
#include "model/units.h"
#include "model/value.h"
#include "model/woven_strips.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace weftora {

namespace {

// These words become CutBanner::name and are compared as strings by panelName, cutPanelName and
// the sheet's headings, so a change here must be made there too. A role outside the cases also
// ends up as "banner".
const char* roleName(BannerRole role) {
    switch (role) {
    case BannerRole::Left:
        return "left";
    case BannerRole::Right:
        return "right";
    case BannerRole::Banner:
        break;
    }
    return "banner";
}

// A kind that is neither shwoosh nor zigzag reads as diamond. cuttingTitle compares these same
// words to pick its title.
const char* patternName(Pattern kind) {
    return kind == kShwoosh ? "shwoosh" : kind == kZigZag ? "zigzag" : "diamond";
}

double trunc2(double x) {
    return intFloor(x * 100) / 100;
}

// Columns count characters, not bytes, so that a translated "Färg" lines up as "Colour" does.
std::size_t characters(const std::string& text) {
    // In UTF-8 a byte of the form 10xxxxxx continues a character, so it is not counted: "Färg" is
    // 5 bytes but gives 4. The cast keeps the test independent of whether char is signed.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xc0) != 0x80;
    }));
}

// Text that fills or overruns its column still gets one space, so the next column cannot touch it:
// "#2" in 5 gets three spaces, a text of 7 characters gets one.
std::string padded(const std::string& text, std::size_t width) {
    const std::size_t n = characters(text);
    return n >= width ? text + " " : text + std::string(width - n, ' ');
}

// Right-aligned, with the spare space in front: a figure too long for its column pushes the row
// out but stays apart from the one before it.
std::string leftPadded(const std::string& text, std::size_t width) {
    const std::size_t n = characters(text);
    return n >= width ? " " + text : std::string(width - n, ' ') + text;
}

// A heading that fills its column exactly; a longer one runs on into the gap that follows it.
std::string filled(const std::string& text, std::size_t width) {
    const std::size_t n = characters(text);
    return n >= width ? text : text + std::string(width - n, ' ');
}

// Unlike leftPadded it adds no space to a text that is exactly as wide as the column, so a heading
// of six characters in a column of six starts where the column does.
std::string leftFilled(const std::string& text, std::size_t width) {
    const std::size_t n = characters(text);
    return n >= width ? text : std::string(width - n, ' ') + text;
}

std::string colourText(double colour) {
    return roundedDecimal(colour);
}

// "panel 2", "left panel 2": how a note and the sheet name a panel, in English for the scripts.
std::string panelName(const std::string& banner, int segment) {
    // A lone banner adds no word of its own. cutPanelName is the translated counterpart and tells
    // the sides apart by the same names.
    return (banner == "banner" ? "" : banner + " ") + "panel " + std::to_string(segment);
}

// Keeps what areaText writes before its first space and puts a translated unit in place of the
// English one. Without a space, find gives npos and the whole text is kept.
std::string localArea(double squareUnits, Units units) {
    const std::string english = areaText(squareUnits, units);
    return withArgs(units == Units::Centimetres ? translate("CuttingList", "%1 sq m")
                                                : translate("CuttingList", "%1 sq yd"),
                    {localeDecimals(english.substr(0, english.find(' ')))});
}

// The Shwoosh note in English for the scripts and in the reader's language for the sheet.
std::string shwooshNote(const std::string& planned, const std::string& woven, bool translated) {
    // One literal serves both languages, so the English and the translated note cannot drift
    // apart: `planned` fills %1 and `woven` fills %2.
    const char* text =
        WEFTORA_TRANSLATE_NOOP("CuttingList", "The Fabric plan counts %1 strips; the rug on screen "
                                              "weaves %2; this list is for the rug on screen");
    return withArgs(translated ? translate("CuttingList", text) : std::string(text),
                    {planned, woven});
}

// The panel's name has to follow the language of the sentence: cutPanelName inside the
// translation, panelName inside the English.
std::string widerNote(const std::string& banner, int segment, bool translated) {
    const char* text = WEFTORA_TRANSLATE_NOOP("CuttingList", "%1 is wider than the fabric");
    return translated ? withArgs(translate("CuttingList", text), {cutPanelName(banner, segment)})
                      : withArgs(text, {panelName(banner, segment)});
}

std::string jsonText(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        // Without the cast, a signed char would make the bytes of "ä" negative, hence below 0x20,
        // and they would be escaped as if they were control characters.
        if (static_cast<unsigned char>(c) < 0x20) {
            static const char* hex = "0123456789abcdef";
            out += "\\u00";
            out += hex[(c >> 4) & 0xf];
            out += hex[c & 0xf];
            continue;
        }
        out += c;
    }
    return out + "\"";
}

// RFC 4180: a field with a comma, quote or line end is quoted, its quotes doubled.
std::string csvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string out = "\"";
    // The field a "b" comes out as "a ""b""", outer quotes included.
    for (const char c : text)
        out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

// False for both infinities and for NaN, so one test catches overflow and undefined results alike.
bool finite(double x) {
    return std::isfinite(x);
}

} // namespace

// The defaults are round figures in each unit, not conversions: 44 in is 111.76 cm, not 112. With
// the options unset, a change of unit therefore changes the usable width a little, from 43 in to
// 110 cm (about 43.3 in). cuttingOptionsProblem and cuttingList both read them here, so what is
// checked is what is used.
double defaultFabricWidth(Units units) {
    return units == Units::Centimetres ? 112 : 44;
}

double defaultSelvedge(Units units) {
    return units == Units::Centimetres ? 1 : 0.5;
}

double defaultSeam(Units units) {
    return units == Units::Centimetres ? 0.6 : 0.25;
}

// 4.5 in is an eighth of a yard, the same fraction shopLength counts in, so lengths bought in this
// step come out as exact eighths.
double defaultStep(Units units) {
    return units == Units::Centimetres ? 10 : 4.5;
}

// Each side has a whole phrase of its own, so that a translation can order the words freely. A
// name other than "left" or "right" is taken as the lone banner.
std::string cutPanelName(const std::string& banner, int segment) {
    const std::string n = std::to_string(segment);
    if (banner == "left")
        return withArgs(translate("CuttingList", "left panel %1"), {n});
    if (banner == "right")
        return withArgs(translate("CuttingList", "right panel %1"), {n});
    return withArgs(translate("CuttingList", "panel %1"), {n});
}

// A pattern that is neither "shwoosh" nor "zigzag" gets the diamond title, in step with
// patternName.
std::string cuttingTitle(const CuttingList& l, bool diagrams) {
    const bool shwoosh = l.pattern == "shwoosh", zigzag = l.pattern == "zigzag";
    std::string title = diagrams
                            ? (shwoosh  ? translate("CuttingList", "Cutting diagrams: SHWOOSH rug")
                               : zigzag ? translate("CuttingList", "Cutting diagrams: ZIGZAG rug")
                                        : translate("CuttingList", "Cutting diagrams: DIAMOND rug"))
                            : (shwoosh  ? translate("CuttingList", "Cutting list: SHWOOSH rug")
                               : zigzag ? translate("CuttingList", "Cutting list: ZIGZAG rug")
                                        : translate("CuttingList", "Cutting list: DIAMOND rug"));
    // A design without a name gets the bare title, with no dangling ", file".
    if (!l.designName.empty())
        title += withArgs(translate("CuttingList", ", file %1"), {l.designName});
    return title;
}

// Rounds first, then puts in the locale's decimal sign, which may be a comma; that makes it fit
// for the sheet but not for CSV or JSON.
std::string cuttingFigure(double length, Units units) {
    return localeDecimals(lengthFigure(length, units));
}

std::string cuttingLength(double length, Units units) {
    return cuttingFigure(length, units) + " " + unitName(units);
}

std::string cuttingNote(const std::string& note) {
    return withArgs(translate("CuttingList", "Note: %1"), {note});
}

// Returns at the first figure at fault, so a message names one problem at a time, in the order
// tested here.
std::string cuttingOptionsProblem(const CuttingOptions& o) {
    // An unset option passes, as its default will stand in. NaN compares false with everything, so
    // it would slip past the two comparisons if isfinite did not come first.
    const auto bad = [](const std::optional<double>& v, bool zeroAllowed) {
        return v && (!std::isfinite(*v) || *v < 0 || (!zeroAllowed && *v == 0));
    };
    if (bad(o.fabricWidth, false))
        return translate("CuttingList", "The fabric width must be a number above 0.");
    if (bad(o.selvedge, true))
        return translate("CuttingList", "The selvedge trim must be a number of 0 or more.");
    if (bad(o.seam, true))
        return translate("CuttingList", "The seam allowance must be a number of 0 or more.");
    if (bad(o.join, true))
        return translate("CuttingList", "The join allowance must be a number of 0 or more.");
    if (bad(o.extra, true))
        return translate("CuttingList", "The extra must be a percentage of 0 or more.");
    if (bad(o.step, false))
        return translate("CuttingList", "The shop's step must be a number above 0.");
    // Tested with the defaults filled in, since a single option can clash with an unset one: a
    // fabric width of 1 in with the default trim of 0.5 in on both sides leaves 0.
    const double usable = o.fabricWidth.value_or(defaultFabricWidth(o.units)) -
                          2 * o.selvedge.value_or(defaultSelvedge(o.units));
    // Equality is refused as well: seams that take up the whole usable width leave no panel
    // between them, and stripsNeeded would then give 0.
    if (!(usable > 2 * o.seam.value_or(defaultSeam(o.units))))
        return translate("CuttingList", "The fabric less its selvedge trim leaves no room for a "
                                        "panel between its seams.");
    return {};
}

// For 50 in needed, 10 percent extra and a step of 4.5 in, 55 in is wanted; that is 12.2 steps, so
// 13 are bought, 58.5 in. The step divides, so it must be above 0.
double lengthToBuy(double needed, double extraPercent, double step) {
    const double wanted = needed * (1 + extraPercent / 100);
    // Within a millionth of a step counts as on it: 0.1 + 0.2 steps of 0.3 is one step.
    const double steps = std::ceil(wanted / step - 1e-6);
    // A negative length needed buys nothing rather than a negative number of steps.
    return std::max(steps, 0.0) * step;
}

// The centimetre branch turns 110 into "1.1 m". The rest of the function works in inches, counted
// in eighths of a yard: 45 in is 10 eighths, so 1 whole and 2/8, written "1 1/4 yd".
std::string shopLength(double toBuy, Units units) {
    if (units == Units::Centimetres)
        return roundedDecimal(nearestHundredth(toBuy) / 100, 2) + " m";
    const double eighths = std::max(0.0, std::ceil(toBuy / 4.5 - 1e-6));
    // Must come before the casts below: converting a double that does not fit in a long long is
    // undefined. Such lengths are written as decimal yards, at 36 in to the yard.
    if (!std::isfinite(eighths) || eighths > 1e12)
        return roundedDecimal(toBuy / 36, 2) + " yd";
    const auto whole = static_cast<long long>(eighths) / 8;
    int part = static_cast<int>(static_cast<long long>(eighths) % 8);
    int of = 8;
    // Reduces the fraction, 6/8 to 3/4. The test for 0 is needed because 0 stays even however
    // often it is halved, and the loop would not end.
    while (part != 0 && part % 2 == 0) {
        part /= 2;
        of /= 2;
    }
    // The whole number is dropped only when a fraction stands without it: 3 eighths give "3/8 yd",
    // 8 give "1 yd" and none give "0 yd".
    std::string text = whole > 0 || part == 0 ? std::to_string(whole) : "";
    if (part != 0)
        text += (text.empty() ? "" : " ") + std::to_string(part) + "/" + std::to_string(of);
    return text + " yd";
}

// Works in stages that depend on their order: settle the options, correct a Shwoosh's figures,
// collect panels by colour while checking that they can be cut, and lay out the fabric only once
// every panel has passed.
CuttingList cuttingList(const State& s, const CuttingOptions& options) {
    const DesignRecord& design = s.design;
    const Units u = options.units;
    // Applied to the design's own figures, which are in inches. The options are already in the
    // chosen unit and must not be multiplied by it.
    const double toUnit = inUnits(1, u);
    CuttingList list;
    list.units = u;
    list.pattern = patternName(design.PatternKind);
    list.designName = s.file.DesignName;
    list.stripWidth = design.UnwovenWidth.number() * toUnit;
    list.fabricWidth = options.fabricWidth.value_or(defaultFabricWidth(u));
    list.selvedge = options.selvedge.value_or(defaultSelvedge(u));
    list.seam = options.seam.value_or(defaultSeam(u));
    // Falls back to the seam just settled, not to the unit's default, so a seam of 0.5 given alone
    // also makes the join 0.5.
    list.join = options.join.value_or(list.seam);
    list.extra = options.extra.value_or(0);
    list.step = options.step.value_or(defaultStep(u));
    list.usableWidth = list.fabricWidth - 2 * list.selvedge;

    // Not const, because the Shwoosh block overwrites part of its first banner before the panels
    // are read.
    FabricFigures figures = fabricFigures(design, s.derived);
    // A Shwoosh lists the strips the rug on screen weaves; panel 1 takes all of the taper.
    if (design.PatternKind == kShwoosh && !figures.banners.empty()) {
        BannerFigure& b = figures.banners.front();
        const WovenStrips woven = wovenStrips(design, s.derived);
        const auto planned = static_cast<double>(b.repeats);
        // A difference of less than one strip gets no note. Otherwise the loop writes the English
        // note to `notes` and the translated one to `noteTexts`.
        if (std::fabs(planned - static_cast<double>(woven.count)) >= 1)
            for (const bool translated : {false, true})
                (translated ? list.noteTexts : list.notes)
                    .push_back(shwooshNote(roundedDecimal(planned), std::to_string(woven.count),
                                           translated));
        // Count, length and top width are replaced together, so the loop below sees one consistent
        // rug. The length is the strip width times the strips woven: 40 strips of 2.5 in make 100
        // in.
        b.repeats = static_cast<double>(woven.count);
        b.length = design.UnwovenWidth.number() * static_cast<double>(woven.count);
        b.topWidth = woven.last;
        // The top of panel 1 is its share of the banner width plus the whole taper: with a width
        // of 20, strips growing from 20 to 26 and a share of 50 percent, 10 + 6 = 16. This
        // truncated figure is what an inch list shows; the cut uses exactTop. With no increment
        // there is no taper, and the plan's figure stays.
        if (design.ShwooshIncrement.number() != 0 && !b.panels.empty())
            b.panels.front().topWidth = trunc2((woven.last - woven.first) +
                                               design.SegmentSizes[1].number() * b.width / 100);
    }

    const LayoutSettings settings{list.usableWidth, list.seam, list.join};
    // Three lists sharing one index: entry k of `panels` and `areas` belongs to entry k of
    // `colours`. They must grow together.
    std::vector<double> colours;
    std::vector<std::vector<LayoutPanel>> panels;
    std::vector<double> areas;
    for (const BannerFigure& b : figures.banners) {
        CutBanner banner;
        banner.name = roleName(b.role);
        const double length = b.length * toUnit;
        banner.length = length;
        banner.repeats = b.repeats;
        for (const PanelFigure& p : b.panels) {
            // Exact widths for the cut and for centimetres; inches show the plan's own figures.
            const double exact = design.SegmentSizes[p.segment].number() * b.width / 100 * toUnit;
            // The difference between the banner's top and bottom widths goes to the tapered panel
            // in full, not shared out among the panels.
            const double exactTop = p.tapered ? exact + (b.topWidth - b.width) * toUnit : exact;
            const double width = u == Units::Centimetres ? exact : p.width;
            const double top = u == Units::Centimetres ? exactTop : p.topWidth;
            // The top width stays 0 for a straight panel, so presentations go by `tapered` and not
            // by the figure.
            banner.panels.push_back({p.segment, p.colour, width, p.tapered, p.tapered ? top : 0});
            // A tapered panel is cut as a rectangle, so its wider end decides, whichever end that
            // is.
            const double widest = std::max(exact, exactTop);
            // The area follows the finished shape, not the rectangle: 10 at one end, 16 at the
            // other and seams of 0.25 count as 13 + 0.5 = 13.5 across, while the layout gets the
            // full 16.
            const double cut = (p.tapered ? (exact + exactTop) / 2 : exact) + 2 * list.seam;
            // A panel the fabric cannot hold in any number of pieces would drop out of the
            // layout, and the length to buy with it.
            if (!finite(widest) || !finite(length) || !finite(cut * length) ||
                (widest > 0 && length > 0 && stripsNeeded(widest, settings) < 1))
                list.computable = false;
            // k is worked out before push_back, which may invalidate `at`. For a new colour it
            // equals the old size, which is the index of the entries about to be added.
            const auto at = std::find(colours.begin(), colours.end(), p.colour);
            const auto k = static_cast<std::size_t>(at - colours.begin());
            if (at == colours.end()) {
                colours.push_back(p.colour);
                panels.emplace_back();
                areas.push_back(0);
            }
            // The width goes in without seams, because cutLayout gets the allowances through
            // `settings`; adding them here would count them twice.
            panels[k].push_back({banner.name, p.segment, widest, length});
            areas[k] += cut * length;
        }
        list.banners.push_back(std::move(banner));
    }
    // Leaves before cutLayout, which requires stripsNeeded to be above 0 for its panels. The
    // banners are filled in by now but `fabric` is still empty.
    if (!list.computable)
        return list;
    for (std::size_t i = 0; i < colours.size(); ++i) {
        FabricToBuy f;
        f.colour = colours[i];
        f.rgb = s.palette.colour(colours[i]);
        f.name = nearestNamedColour(f.rgb).name;
        f.nameText = colourNameText(f.name.c_str());
        f.area = areas[i];
        // Moved out, as panels[i] is not read again; the layout below must therefore be given
        // f.panels.
        f.panels = std::move(panels[i]);
        f.layout = cutLayout(f.panels, settings);
        f.lengthNeeded = f.layout.length;
        f.lengthToBuy = lengthToBuy(f.lengthNeeded, list.extra, list.step);
        // Both notes for a split panel are added in the same pass, so `notes` and `noteTexts` keep
        // matching positions.
        for (const CuttingLayout::Split& split : f.layout.splits) {
            list.notes.push_back(widerNote(split.banner, split.segment, false));
            list.noteTexts.push_back(widerNote(split.banner, split.segment, true));
        }
        list.fabric.push_back(std::move(f));
    }
    return list;
}

// Builds the sheet from top to bottom: title and settings, notes, a table of panels for each
// banner, the fabric to buy and then the pieces of each colour. Headings and rows repeat the same
// column widths, so a width changed in one must be changed in the other.
std::string cuttingListText(const CuttingList& l) {
    const Units un = l.units;
    const std::string u = unitName(un);
    // `len` is for columns whose heading already names the unit, `lenText` for figures inside a
    // sentence.
    const auto len = [&](double x) { return cuttingFigure(x, un); };
    const auto lenText = [&](double x) { return cuttingLength(x, un); };
    std::ostringstream out;
    out << cuttingTitle(l, false) << "\n";
    out << withArgs(
               translate("CuttingList",
                         "Strips %1 wide; fabric %2 wide, %3 between the selvedge trims of %4"),
               {lenText(l.stripWidth), lenText(l.fabricWidth), lenText(l.usableWidth),
                lenText(l.selvedge)})
        << "\n";
    out << withArgs(
               translate("CuttingList",
                         "Seam allowance %1 on each sewn edge, %2 on each joined end; %3 percent "
                         "extra; sold in steps of %4"),
               {lenText(l.seam), lenText(l.join), localeDecimals(percentFigure(l.extra)),
                lenText(l.step)})
        << "\n";
    for (const std::string& note : l.noteTexts)
        out << cuttingNote(note) << "\n";
    for (const CutBanner& b : l.banners) {
        out << "\n";
        // Whole sentences per side rather than a side's name put into one sentence, which many
        // languages could not inflect correctly.
        const char* heading =
            b.name == "left" ? WEFTORA_TRANSLATE_NOOP(
                                   "CuttingList", "Left banner: %1 panels, length %2, %3 strips")
            : b.name == "right"
                ? WEFTORA_TRANSLATE_NOOP("CuttingList",
                                         "Right banner: %1 panels, length %2, %3 strips")
                : WEFTORA_TRANSLATE_NOOP("CuttingList", "Banner: %1 panels, length %2, %3 strips");
        out << withArgs(translate("CuttingList", heading),
                        {std::to_string(b.panels.size()), lenText(b.length),
                         localeDecimals(roundedDecimal(b.repeats))})
            << "\n";
        // The Top column appears if at least one panel of this banner tapers. It is the last
        // column, so rows of straight panels can simply stop before it.
        const bool tapered = std::any_of(b.panels.begin(), b.panels.end(),
                                         [](const CutPanel& p) { return p.tapered; });
        out << "  " << filled(translate("CuttingList", "Panel"), 5)
            << leftPadded(translate("CuttingList", "Colour"), 8)
            << leftPadded(translate("CuttingList", "Width"), 10);
        if (tapered)
            out << leftPadded(translate("CuttingList", "Top"), 10);
        out << "  " << withArgs(translate("CuttingList", "(%1, without seam allowances)"), {u})
            << "\n";
        for (const CutPanel& p : b.panels) {
            out << "  " << padded(std::string("#").append(std::to_string(p.segment)), 5)
                << leftPadded(colourText(p.colour), 8) << leftPadded(len(p.width), 10);
            if (p.tapered)
                out << leftPadded(len(p.topWidth), 10);
            out << "\n";
        }
    }
    out << "\n"
        << withArgs(translate("CuttingList", "Fabric to buy (%1 wide)"), {lenText(l.fabricWidth)})
        << "\n";
    // "Colour" fills its six characters exactly; leftPadded would add a space and shift the
    // headings after it away from their rows.
    out << "  " << leftFilled(translate("CuttingList", "Colour"), 6) << "  "
        << padded(translate("CuttingList", "Name"), 22)
        << leftPadded(translate("CuttingList", "Area"), 12)
        << leftPadded(withArgs(translate("CuttingList", "Needed (%1)"), {u}), 14)
        << leftPadded(withArgs(translate("CuttingList", "Buy (%1)"), {u}), 12) << "  "
        << translate("CuttingList", "In the shop") << "\n";
    for (const FabricToBuy& f : l.fabric)
        out << "  " << leftPadded(colourText(f.colour), 6) << "  " << padded(f.nameText, 22)
            << leftPadded(localArea(f.area, un), 12) << leftPadded(len(f.lengthNeeded), 14)
            << leftPadded(len(f.lengthToBuy), 12) << "  "
            << localeDecimals(shopLength(f.lengthToBuy, un)) << "\n";
    // The two ways a piece lies, in one column as wide as the longer.
    const std::string across = translate("CuttingList", "selvedge to selvedge"),
                      along = translate("CuttingList", "along the bolt");
    // Measured on the translated texts, in characters, so the positions that follow line up in
    // whatever language the sheet is in.
    const std::size_t lie = std::max(characters(across), characters(along));
    for (const FabricToBuy& f : l.fabric) {
        // One piece needs its own sentence, as the noun changes with the count.
        const std::size_t count = f.layout.pieces.size();
        out << "\n"
            << withArgs(count == 1 ? translate("CuttingList",
                                               "Colour %1 (%2): cut %3 piece from %4 %5 (across x "
                                               "along the fabric; corner from the trim and the cut "
                                               "end)")
                                   : translate("CuttingList",
                                               "Colour %1 (%2): cut %3 pieces from %4 %5 (across x "
                                               "along the fabric; corner from the trim and the cut "
                                               "end)"),
                        {colourText(f.colour), f.nameText, std::to_string(count),
                         len(f.lengthNeeded), u})
            << "\n";
        // Width is measured across the fabric and length along it, even for a piece turned
        // selvedge to selvedge; there the panel's own length is the first figure.
        for (const CutPiece& p : f.layout.pieces)
            out << "  " << padded(cutPanelName(p.banner, p.segment), 16)
                << leftPadded(len(p.width), 8) << " x " << padded(len(p.length), 8)
                << filled(p.across ? across : along, lie) << "  "
                << withArgs(translate("CuttingList", "at %1, %2"), {len(p.x), len(p.y)}) << "\n";
    }
    return out.str();
}

// Three kinds of row share one header of 16 columns, and the runs of commas stand for the columns
// a kind leaves empty. A new column has to be added to the header and to all three rows at the
// same place. `length` is the banner's length in a panel row and the piece's own in a piece row.
std::string cuttingListCsv(const CuttingList& l) {
    std::ostringstream out;
    const std::string u = unitName(l.units);
    // Not cuttingFigure: a locale's decimal comma would split one figure into two fields.
    const auto n = [](double x) { return scriptFigure(x); };
    const char* crlf = "\r\n";
    out << "kind,banner,segment,colour,width,top_width,length,repeats,area,length_to_buy,units,"
           "name,length_needed,x,y,strip"
        << crlf;
    for (const CutBanner& b : l.banners)
        for (const CutPanel& p : b.panels)
            out << "panel," << b.name << "," << p.segment << "," << colourText(p.colour) << ","
                << n(p.width) << "," << (p.tapered ? n(p.topWidth) : "") << "," << n(b.length)
                << "," << n(b.repeats) << ",,," << u << ",,,,," << crlf;
    // The colour's name goes through csvField; the banner names and pattern of commas around it
    // are fixed by this code.
    for (const FabricToBuy& f : l.fabric)
        out << "fabric,,," << colourText(f.colour) << ",,,,," << n(f.area) << ","
            << n(f.lengthToBuy) << "," << u << "," << csvField(f.name) << "," << n(f.lengthNeeded)
            << ",,," << crlf;
    // Pieces come after the totals and repeat their colour's number and name, so a piece row can
    // be read without its fabric row. `strip` tells apart the pieces of a panel that was split by
    // width.
    for (const FabricToBuy& f : l.fabric)
        for (const CutPiece& p : f.layout.pieces)
            out << "piece," << p.banner << "," << p.segment << "," << colourText(f.colour) << ","
                << n(p.width) << ",," << n(p.length) << ",,,," << u << "," << csvField(f.name)
                << ",," << n(p.x) << "," << n(p.y) << "," << p.strip << crlf;
    return out.str();
}

// The JSON is written by hand, so escaping is up to each field: notes and colour names pass
// through jsonText, while the pattern and banner names are the fixed words of patternName and
// roleName and go in as they are.
std::string cuttingListJson(const CuttingList& l) {
    std::ostringstream out;
    const auto n = [](double x) { return scriptFigure(x); };
    out << "{\"units\": \"" << unitName(l.units) << "\", \"pattern\": \"" << l.pattern
        << "\", \"strip_width\": " << n(l.stripWidth) << ", \"fabric_width\": " << n(l.fabricWidth)
        << ", \"selvedge\": " << n(l.selvedge) << ", \"usable_width\": " << n(l.usableWidth)
        << ", \"seam\": " << n(l.seam) << ", \"join\": " << n(l.join)
        << ", \"extra\": " << n(l.extra) << ", \"step\": " << n(l.step) << ",\n \"notes\": [";
    // The separator goes before every entry but the first, here and in the loops below, so an
    // empty list comes out as [] and no comma trails.
    for (std::size_t i = 0; i < l.notes.size(); ++i)
        out << (i ? ", " : "") << jsonText(l.notes[i]);
    out << "],\n \"banners\": [";
    for (std::size_t i = 0; i < l.banners.size(); ++i) {
        const CutBanner& b = l.banners[i];
        out << (i ? ",\n  " : "\n  ") << "{\"name\": \"" << b.name
            << "\", \"length\": " << n(b.length) << ", \"repeats\": " << n(b.repeats)
            << ", \"panels\": [";
        for (std::size_t k = 0; k < b.panels.size(); ++k) {
            const CutPanel& p = b.panels[k];
            out << (k ? ",\n    " : "\n    ") << "{\"segment\": " << p.segment
                << ", \"colour\": " << colourText(p.colour) << ", \"width\": " << n(p.width);
            // A straight panel has no top_width key at all, where the CSV has an empty field.
            if (p.tapered)
                out << ", \"top_width\": " << n(p.topWidth);
            out << "}";
        }
        out << "]}";
    }
    out << "],\n \"fabric\": [";
    for (std::size_t i = 0; i < l.fabric.size(); ++i) {
        const FabricToBuy& f = l.fabric[i];
        out << (i ? ",\n  " : "\n  ") << "{\"colour\": " << colourText(f.colour)
            << ", \"name\": " << jsonText(f.name) << ", \"area\": " << n(f.area)
            << ", \"length_needed\": " << n(f.lengthNeeded)
            << ", \"length_to_buy\": " << n(f.lengthToBuy) << ", \"pieces\": [";
        // Pieces of a split panel repeat the same banner and segment here; their x and y tell them
        // apart.
        for (std::size_t k = 0; k < f.layout.pieces.size(); ++k) {
            const CutPiece& p = f.layout.pieces[k];
            out << (k ? ",\n    " : "\n    ") << "{\"banner\": \"" << p.banner
                << "\", \"segment\": " << p.segment << ", \"width\": " << n(p.width)
                << ", \"length\": " << n(p.length) << ", \"x\": " << n(p.x) << ", \"y\": " << n(p.y)
                << "}";
        }
        out << "]}";
    }
    out << "]}\n";
    return out.str();
}

} // namespace weftora
