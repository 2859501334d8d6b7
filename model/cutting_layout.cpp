#include "model/cutting_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace weftora {

namespace {

// How a lengthwise piece of a panel is cut: in one piece along the bolt; in pieces selvedge to
// selvedge; or in full pieces selvedge to selvedge with the rest along the bolt.
enum class Cut { Along, Across, Mixed };
constexpr Cut kCuts[] = {Cut::Along, Cut::Across, Cut::Mixed};

// Beyond this many pieces across, a panel is cut along the bolt only: the list stays a list.
constexpr double kMostPiecesAcross = 10000;
// Past this many lengthwise pieces a colour's layout is not searched piece by piece.
constexpr std::size_t kMostSearched = 48;

struct Item {
    std::size_t panel = 0;
    int strip = 0;
    double width = 0;  // cut width, seams included
    double length = 0; // panel length
    int across = 0;    // pieces needed selvedge to selvedge (0: cannot be cut so)
    double rest = 0;   // the last of those pieces, joins included
};

struct Box {
    std::size_t item = 0;
    double w = 0, h = 0;
    bool across = false;
};

struct Placed {
    Box box;
    double x = 0, y = 0;
};

struct Column {
    double x = 0, w = 0, used = 0;
};

struct Shelf {
    double y = 0, h = 0, freeX = 0;
    std::vector<Column> columns;
};

// Shelves across the bolt, each as deep as its first (deepest) box; within a shelf, columns
// side by side, and a box may stand on a column no narrower than itself. Every cut runs from
// edge to edge of what it divides: across between shelves, along between columns, across
// between the boxes of a column. Gives the length taken above y0.
double pack(std::vector<Box> boxes, double usable, double y0, std::vector<Placed>* placed) {
    std::stable_sort(boxes.begin(), boxes.end(),
                     [](const Box& a, const Box& b) { return a.h != b.h ? a.h > b.h : a.w > b.w; });
    const double eps = 1e-9 * std::max(1.0, usable);
    std::vector<Shelf> shelves;
    double top = y0;
    for (const Box& b : boxes) {
        bool done = false;
        for (Shelf& s : shelves) {
            for (Column& c : s.columns)
                if (b.w <= c.w + eps && c.used + b.h <= s.h + eps) {
                    if (placed)
                        placed->push_back({b, c.x, s.y + c.used});
                    c.used += b.h;
                    done = true;
                    break;
                }
            if (!done && s.freeX + b.w <= usable + eps) {
                if (placed)
                    placed->push_back({b, s.freeX, s.y});
                s.columns.push_back({s.freeX, b.w, b.h});
                s.freeX += b.w;
                done = true;
            }
            if (done)
                break;
        }
        if (!done) {
            shelves.push_back({top, b.h, b.w, {{0, b.w, b.h}}});
            if (placed)
                placed->push_back({b, 0, top});
            top += b.h;
        }
    }
    return top - y0;
}

struct Plan {
    double fullRows = 0;
    std::vector<Box> boxes;
};

Plan plan(const std::vector<Item>& items, const std::vector<Cut>& cuts) {
    Plan p;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Item& it = items[i];
        switch (cuts[i]) {
        case Cut::Along:
            p.boxes.push_back({i, it.width, it.length, false});
            break;
        case Cut::Across:
            p.fullRows += (it.across - 1) * it.width;
            p.boxes.push_back({i, it.rest, it.width, true});
            break;
        case Cut::Mixed:
            p.fullRows += (it.across - 1) * it.width;
            p.boxes.push_back({i, it.width, it.rest, false});
            break;
        }
    }
    return p;
}

bool allowed(const Item& it, Cut cut) {
    return cut == Cut::Along || (it.across > 0 && (cut == Cut::Across || it.across > 1));
}

double layoutLength(const std::vector<Item>& items, const std::vector<Cut>& cuts, double usable) {
    const Plan p = plan(items, cuts);
    return p.fullRows + pack(p.boxes, usable, 0, nullptr);
}

} // namespace

int stripsNeeded(double width, const LayoutSettings& s) {
    const double room = s.usableWidth - 2 * s.seam;
    if (!(room > 0))
        return 0;
    if (width + 2 * s.seam <= s.usableWidth)
        return 1;
    const double strips = std::ceil(width / room);
    return strips > 1e6 ? 0 : static_cast<int>(strips);
}

CuttingLayout cutLayout(const std::vector<LayoutPanel>& panels, const LayoutSettings& s) {
    CuttingLayout layout;
    const double usable = s.usableWidth;
    std::vector<Item> items;
    for (std::size_t p = 0; p < panels.size(); ++p) {
        const LayoutPanel& panel = panels[p];
        if (!(panel.width > 0) || !(panel.length > 0))
            continue;
        const int strips = stripsNeeded(panel.width, s);
        if (strips < 1)
            continue;
        if (strips > 1)
            layout.splits.push_back({panel.banner, panel.segment, strips});
        for (int k = 0; k < strips; ++k) {
            Item it{p, k, panel.width / strips + 2 * s.seam, panel.length, 0, 0};
            // n pieces selvedge to selvedge cover n U less 2 J for each of their n - 1 joins.
            if (it.length <= usable) {
                it.across = 1;
                it.rest = it.length;
            } else if (usable > 2 * s.join) {
                const double n = std::ceil((it.length - 2 * s.join) / (usable - 2 * s.join));
                if (n <= kMostPiecesAcross) {
                    it.across = static_cast<int>(n);
                    it.rest = it.length + 2 * s.join * (n - 1) - (n - 1) * usable;
                }
            }
            items.push_back(it);
        }
    }

    // Every piece cut one way, for each way; then, for a colour of few pieces, each piece tried
    // every way while the others keep theirs, until no change shortens the layout.
    std::vector<Cut> best(items.size(), Cut::Along);
    double shortest = layoutLength(items, best, usable);
    for (Cut way : kCuts) {
        std::vector<Cut> cuts(items.size());
        for (std::size_t i = 0; i < items.size(); ++i)
            cuts[i] = allowed(items[i], way)           ? way
                      : allowed(items[i], Cut::Across) ? Cut::Across
                                                       : Cut::Along;
        const double length = layoutLength(items, cuts, usable);
        if (length < shortest) {
            shortest = length;
            best = cuts;
        }
    }
    if (items.size() <= kMostSearched) {
        for (bool shorter = true; shorter;) {
            shorter = false;
            for (std::size_t i = 0; i < items.size(); ++i)
                for (Cut way : kCuts) {
                    if (way == best[i] || !allowed(items[i], way))
                        continue;
                    std::vector<Cut> cuts = best;
                    cuts[i] = way;
                    const double length = layoutLength(items, cuts, usable);
                    // A gain below the last digits of a figure is no gain: no endless swapping.
                    if (length < shortest - 1e-9 * std::max(1.0, shortest)) {
                        shortest = length;
                        best = std::move(cuts);
                        shorter = true;
                    }
                }
        }
    }

    // The pieces themselves: the full-width ones first, one row each, then the packed rest.
    const Plan p = plan(items, best);
    const auto piece = [&](const Item& it, double x, double y, double w, double h, bool across,
                           int joined) {
        const LayoutPanel& panel = panels[it.panel];
        layout.pieces.push_back(
            {panel.banner, panel.segment, it.strip, x, y, w, h, across, joined});
    };
    double y = 0;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (best[i] != Cut::Along)
            for (int k = 0; k + 1 < items[i].across; ++k) {
                piece(items[i], 0, y, usable, items[i].width, true, k == 0 ? 1 : 2);
                y += items[i].width;
            }
    std::vector<Placed> placed;
    const double rest = pack(p.boxes, usable, y, &placed);
    for (const Placed& pl : placed) {
        const Item& it = items[pl.box.item];
        const bool joined = best[pl.box.item] != Cut::Along && it.across > 1;
        piece(it, pl.x, pl.y, pl.box.w, pl.box.h, pl.box.across, joined ? 1 : 0);
    }
    layout.length = y + rest;
    return layout;
}

} // namespace weftora
