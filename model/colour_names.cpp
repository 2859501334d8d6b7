/*
 * Puts words to colours by finding the row of a fixed table of CSS names that lies nearest by
 * CIEDE2000. The colour is measured against the table's own CIELAB values, which are worked out at
 * the first search and kept for the life of the program. The table holds English names, which go
 * through translate when a text for the reader is built. paletteColourNames runs the same search
 * for the 90 chart cells and then numbers the cells that share a name.
 */
#include "model/colour_names.h"

#include "model/colour_difference.h"
#include "model/translation.h"

#include <array>
#include <iterator>
#include <map>

namespace weftora {

namespace {

// CSS Color Module Level 4 (the X11 colour names), without its second names for one colour.
constexpr NamedColour kNamed[] = {
    {WEFTORA_TRANSLATE_NOOP("Colours", "alice blue"), {240, 248, 255}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "antique white"), {250, 235, 215}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "aquamarine"), {127, 255, 212}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "azure"), {240, 255, 255}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "beige"), {245, 245, 220}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "bisque"), {255, 228, 196}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "black"), {0, 0, 0}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "blanched almond"), {255, 235, 205}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "blue"), {0, 0, 255}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "blue violet"), {138, 43, 226}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "brown"), {165, 42, 42}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "burlywood"), {222, 184, 135}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "cadet blue"), {95, 158, 160}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "chartreuse"), {127, 255, 0}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "chocolate"), {210, 105, 30}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "coral"), {255, 127, 80}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "cornflower blue"), {100, 149, 237}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "cornsilk"), {255, 248, 220}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "crimson"), {220, 20, 60}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "cyan"), {0, 255, 255}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "dark blue"), {0, 0, 139}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "dark cyan"), {0, 139, 139}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "dark goldenrod"), {184, 134, 11}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "dark gray"), {169, 169, 169}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "dark green"), {0, 100, 0}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "dark khaki"), {189, 183, 107}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "dark magenta"), {139, 0, 139}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "dark olive green"), {85, 107, 47}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "dark orange"), {255, 140, 0}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "dark orchid"), {153, 50, 204}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "dark red"), {139, 0, 0}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "dark salmon"), {233, 150, 122}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "dark sea green"), {143, 188, 143}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "dark slate blue"), {72, 61, 139}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "dark slate gray"), {47, 79, 79}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "dark turquoise"), {0, 206, 209}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "dark violet"), {148, 0, 211}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "deep pink"), {255, 20, 147}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "deep sky blue"), {0, 191, 255}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "dim gray"), {105, 105, 105}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "dodger blue"), {30, 144, 255}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "firebrick"), {178, 34, 34}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "floral white"), {255, 250, 240}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "forest green"), {34, 139, 34}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "gainsboro"), {220, 220, 220}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "ghost white"), {248, 248, 255}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "gold"), {255, 215, 0}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "goldenrod"), {218, 165, 32}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "gray"), {128, 128, 128}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "green"), {0, 128, 0}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "green yellow"), {173, 255, 47}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "honeydew"), {240, 255, 240}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "hot pink"), {255, 105, 180}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "indian red"), {205, 92, 92}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "indigo"), {75, 0, 130}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "ivory"), {255, 255, 240}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "khaki"), {240, 230, 140}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "lavender"), {230, 230, 250}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "lavender blush"), {255, 240, 245}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "lawn green"), {124, 252, 0}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "lemon chiffon"), {255, 250, 205}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "light blue"), {173, 216, 230}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "light coral"), {240, 128, 128}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "light cyan"), {224, 255, 255}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "light goldenrod yellow"), {250, 250, 210}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "light gray"), {211, 211, 211}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "light green"), {144, 238, 144}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "light pink"), {255, 182, 193}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "light salmon"), {255, 160, 122}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "light sea green"), {32, 178, 170}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "light sky blue"), {135, 206, 250}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "light slate gray"), {119, 136, 153}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "light steel blue"), {176, 196, 222}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "light yellow"), {255, 255, 224}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "lime"), {0, 255, 0}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "lime green"), {50, 205, 50}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "linen"), {250, 240, 230}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "magenta"), {255, 0, 255}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "maroon"), {128, 0, 0}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "medium aquamarine"), {102, 205, 170}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "medium blue"), {0, 0, 205}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "medium orchid"), {186, 85, 211}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "medium purple"), {147, 112, 219}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "medium sea green"), {60, 179, 113}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "medium slate blue"), {123, 104, 238}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "medium spring green"), {0, 250, 154}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "medium turquoise"), {72, 209, 204}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "medium violet red"), {199, 21, 133}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "midnight blue"), {25, 25, 112}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "mint cream"), {245, 255, 250}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "misty rose"), {255, 228, 225}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "moccasin"), {255, 228, 181}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "navajo white"), {255, 222, 173}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "navy"), {0, 0, 128}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "old lace"), {253, 245, 230}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "olive"), {128, 128, 0}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "olive drab"), {107, 142, 35}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "orange"), {255, 165, 0}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "orange red"), {255, 69, 0}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "orchid"), {218, 112, 214}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "pale goldenrod"), {238, 232, 170}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "pale green"), {152, 251, 152}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "pale turquoise"), {175, 238, 238}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "pale violet red"), {219, 112, 147}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "papaya whip"), {255, 239, 213}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "peach puff"), {255, 218, 185}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "peru"), {205, 133, 63}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "pink"), {255, 192, 203}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "plum"), {221, 160, 221}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "powder blue"), {176, 224, 230}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "purple"), {128, 0, 128}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "rebecca purple"), {102, 51, 153}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "red"), {255, 0, 0}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "rosy brown"), {188, 143, 143}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "royal blue"), {65, 105, 225}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "saddle brown"), {139, 69, 19}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "salmon"), {250, 128, 114}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "sandy brown"), {244, 164, 96}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "sea green"), {46, 139, 87}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "seashell"), {255, 245, 238}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "sienna"), {160, 82, 45}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "silver"), {192, 192, 192}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "sky blue"), {135, 206, 235}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "slate blue"), {106, 90, 205}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "slate gray"), {112, 128, 144}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "snow"), {255, 250, 250}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "spring green"), {0, 255, 127}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "steel blue"), {70, 130, 180}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "tan"), {210, 180, 140}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "teal"), {0, 128, 128}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "thistle"), {216, 191, 216}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "tomato"), {255, 99, 71}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "turquoise"), {64, 224, 208}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "violet"), {238, 130, 238}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "wheat"), {245, 222, 179}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "white"), {255, 255, 255}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "white smoke"), {245, 245, 245}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "yellow"), {255, 255, 0}},
    {WEFTORA_TRANSLATE_NOOP("Colours", "yellow green"), {154, 205, 50}},
};

// Taken from the table itself, so a row added to kNamed also sizes the CIELAB array and lengthens
// the search.
constexpr std::size_t kNamedCount = std::size(kNamed);

// The table in CIELAB, index for index with kNamed, so that a position found here is also the
// position of the name. Both must keep the same order.
const std::array<Lab, kNamedCount>& namedLabs() {
    // Filled once, at the first call; should several threads arrive together, C++ lets one of them
    // fill it while the others wait. Later searches skip the conversion of the whole table.
    static const std::array<Lab, kNamedCount> labs = [] {
        std::array<Lab, kNamedCount> all{};
        for (std::size_t i = 0; i < kNamedCount; ++i)
            all[i] = labOf(kNamed[i].rgb);
        return all;
    }();
    return labs;
}

} // namespace

// The span looks straight at the static table, with nothing copied, so it stays valid as long as
// the program runs.
std::span<const NamedColour> namedColours() {
    return kNamed;
}

// A plain search through the whole table. The result refers to a row of the static table, so a
// caller may keep it without copying. A colour that is itself in the table comes back at distance
// 0: {255, 255, 0} gives "yellow".
const NamedColour& nearestNamedColour(Rgb colour) {
    // Converted once, ahead of the loop; the Rgb overload of ciede2000 would convert both colours
    // again for each row.
    const Lab lab = labOf(colour);
    const auto& labs = namedLabs();
    // Row 0 is the first best, so there is always an answer: no distance is too great for a name,
    // and a colour far from every row still gets the least distant one.
    std::size_t best = 0;
    double bestDistance = ciede2000(lab, labs[0]);
    for (std::size_t i = 1; i < kNamedCount; ++i) {
        const double d = ciede2000(lab, labs[i]);
        // The strict comparison leaves a tie with the earlier row, so the order of kNamed is part
        // of the result.
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return kNamed[best];
}

// The context is the same "Colours" that marks the rows of kNamed; change one and the other has to
// follow.
std::string colourNameText(const char* name) {
    return translate("Colours", name);
}

std::string describePaletteColour(int number, Rgb colour) {
    // The whole sentence is one text with numbered places, so that a translation can put the parts
    // in its own order. The arguments follow %1 to %5: for number 46 and RGB 72, 61, 139 they are
    // 46, the name, 72, 61 and 139. The number is only printed, and the name comes from the colour
    // alone.
    return withArgs(translate("Colours", "Colour %1: %2, RGB %3, %4, %5"),
                    {std::to_string(number), colourNameText(nearestNamedColour(colour).name),
                     std::to_string(colour.r), std::to_string(colour.g), std::to_string(colour.b)});
}

// Works in two passes, because the cell that keeps a bare name is known only when all cells have
// been measured. The first pass groups the cells by name and finds the keeper of each group; the
// second writes the names. The groups are keyed by the translated name, not by the table row, so
// two rows that share one word in the reader's language fall into one group and are numbered
// together.
std::vector<std::string> paletteColourNames(const Palette& palette) {
    // One place more than there are cells, so that the cell number is itself the index; the loop
    // below starts at 1 and leaves place 0 empty.
    std::vector<std::string> names(91);
    // Cells by their nearest name; the cell nearest the named colour keeps the name as it is.
    std::map<std::string, std::vector<int>> sharing;
    // The cell that bears each name without a number, with its distance from the named colour in
    // the next map. The two are written together and must stay in step.
    std::map<std::string, int> keeper;
    std::map<std::string, double> keeperDistance;
    // Going up by cell number puts every list in chart order, which the numbering in the second
    // pass relies on.
    for (int n = 1; n <= 90; ++n) {
        const NamedColour& named = nearestNamedColour(palette.entries[n]);
        // Measured again because the search hands back the row without its distance. Each cell is
        // measured against its own row, even where two rows share a translated name.
        const double d = ciede2000(palette.entries[n], named.rgb);
        const std::string name = colourNameText(named.name);
        sharing[name].push_back(n);
        // The count test has to come first: for a new name keeperDistance[name] would create an
        // entry of 0, no distance is below 0, and the group would never get a keeper. On a tie the
        // earlier cell stays. With cells 5, 9 and 12 at distances 4, 2 and 2, the keeper goes from
        // 5 to 9 and stays there.
        if (!keeper.count(name) || d < keeperDistance[name]) {
            keeper[name] = n;
            keeperDistance[name] = d;
        }
    }
    // The map walks the names in sorted order, which has no effect on the result, as each cell is
    // in exactly one list and counting starts afresh for every name.
    for (const auto& [name, cells] : sharing) {
        // Starts at 1 to stand for the keeper, which shows no number, and goes up only for the
        // others, so the first of them is 2 and the keeper leaves no gap. With cells 5, 9 and 12
        // and keeper 9, cell 5 gets the name with 2, cell 9 the bare name and cell 12 the name
        // with 3. A name with one cell is never numbered.
        int count = 1;
        for (int n : cells)
            names[static_cast<std::size_t>(n)] =
                n == keeper[name] ? name : name + " " + std::to_string(++count);
    }
    return names;
}

} // namespace weftora
