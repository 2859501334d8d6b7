// The fabric plan written once for every target: the window and the printed page differ only in
// the values of their PlanTarget.
#include "render/fabric_plan.h"

#include "model/fabric_figures.h"
#include "model/value.h"
#include "render/reference_layout.h"
#include "render/title_line.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace weftora {

namespace {

// The tapered fill sends one box per row; no sane frame has more rows than this, so a target
// with absurd scales cannot keep the command busy.
constexpr int kMaxFillRows = 1 << 20;

bool finite(std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

double trunc2(double x) {
    return intFloor(x * 100) / 100;
}
double trunc1(double x) {
    return intFloor(x * 10) / 10;
}

double toSingle(double v) {
    return static_cast<float>(v);
}
double asComputed(double v) {
    return v;
}

// Reference row of the panel table: row k stands at 4000 + 300 k.
double rowY(double k) {
    return 4000 + 300 * k;
}

class Plan {
  public:
    Plan(const State& s, Surface& out, const PlanTarget& t)
        : s_(s), d_(s.design), q_(s.derived), out_(out), t_(t),
          count_(std::clamp(s.design.SegmentCount, 0, kMaxSegments)),
          hand_(t.singlePrecision ? toSingle : asComputed), figures_(fabricFigures(d_, q_)) {}

    void draw() {
        title();
        parameters();
        switch (d_.PatternKind) {
        case kDiamond:
            uniformBanner();
            break;
        case kShwoosh:
            taperedBanner();
            break;
        case kZigZag:
            twoBanners();
            break;
        default:
            break;
        }
    }

  private:
    double px(double ref) const { return ref / t_.scaleX; }
    double py(double ref) const { return ref / t_.scaleY; }
    // Through a function chosen once: GCC 12's jump threading at -O2 dropped the rounding of
    // some arguments when this was a test made on every call.
    double hand(double v) const { return hand_(v); }

    // Text positions, in surface units or in reference numbers.
    void at(double x, double y) { out_.moveTo(hand(x), hand(y)); }
    void atRef(double x, double y) { at(px(x), py(y)); }
    void atX(double xRef) { out_.setCurrentX(hand(px(xRef))); }
    // x at a reference number, y moved down from the current line by reference units.
    void below(double xRef, double moveRef) { at(px(xRef), out_.currentY() + py(moveRef)); }

    void print(const std::string& item) { out_.print(item); }
    void printLine(const std::string& item) { out_.printLine(item); }
    void printNumber(double x) { print(printedNumber(x)); }

    void box(double x1, double y1, double x2, double y2) {
        out_.box(hand(x1), hand(y1), hand(x2), hand(y2));
    }
    // A rectangular panel; with a hairline edge where the target asks for one, so that a panel
    // of the paper's own colour still shows.
    void panelBox(double x1, double y1, double x2, double y2, int k) {
        filled(x1, y1, x2, y2, k);
        if (t_.panelEdges)
            box(x1, y1, x2, y2);
    }
    void filled(double x1, double y1, double x2, double y2, int k) {
        out_.filledBox(hand(x1), hand(y1), hand(x2), hand(y2), colour(k));
    }
    void line(double x1, double y1, double x2, double y2) {
        out_.line(hand(x1), hand(y1), hand(x2), hand(y2));
    }
    void lineTo(double x2, double y2) { out_.lineTo(hand(x2), hand(y2)); }

    double size(int k) const { return d_.SegmentSizes[k].number(); }
    Rgb colour(int k) const { return s_.palette.colour(d_.SegmentColors[k].number()); }
    // The table's figures of panel k of the first (or only) banner, or of the right one.
    const PanelFigure& panel(int k, std::size_t banner = 0) const {
        return figures_.banners[banner].panels[static_cast<std::size_t>(k - 1)];
    }

    void panelLabel(int k, const std::string& suffix = {}) {
        atRef(500, rowY(k));
        print("#");
        print(joinedNumber(k));
        if (!suffix.empty())
            print(suffix);
    }

    void heads(const std::vector<PlacedText>& items) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (i == 0)
                atRef(items[i].x, 4000);
            else
                atX(items[i].x);
            print(items[i].text);
        }
        out_.endLine();
    }

    void tableHeading(double firstY) {
        atRef(500, firstY);
        printLine("PANEL WIDTHS (from left) ");
        atRef(500, firstY + 200);
        printLine("  (without seam allowances)");
    }

    void unwovenLine(const std::string& single) {
        print("Width of unwoven weft = ");
        print(d_.UnwovenWidth.printed());
        printLine(d_.UnwovenWidth.number() > 1 ? " inches" : single);
    }

    void title() {
        atRef(200, 30);
        out_.setForeColor(kRed);
        printTitleLine(out_, d_.PatternKind, s_.file.DesignName);
        out_.setForeColor(kBlack);
    }

    void parameterLine(double y, const Value& value, const char* label) {
        atRef(600, y);
        print(value.printed());
        atX(t_.parameterLabelX);
        printLine(label);
    }

    void parameters() {
        parameterLine(400, d_.RugWidth, "Width in inches");
        parameterLine(900, d_.RugLength, "Length in inches");
        parameterLine(1400, d_.PicksPerInch, "picks/inch");
        if (d_.PatternKind == kDiamond)
            out_.setForeColor(kRed);
        parameterLine(1900, d_.RepeatRatio, "Ratio of");
        atRef(t_.parameterLabelX, 2200);
        printLine("first repeat to width");
    }

    // Diamond, and ZigZag without reversals.
    void uniformBanner() {
        out_.setForeColor(kBlack);
        const BannerFrame f =
            fitBanner(q_.BannerWidth, q_.BannerLength, std::floor(py(t_.areaBottom)), t_);
        if (f.drawable)
            box(f.X0, f.Y0, f.X1, f.Y1);

        double left = f.X0;
        for (int k = 1; k <= count_; ++k) {
            const double right = left + size(k) * (f.X1 - f.X0) / 100;
            if (f.drawable)
                panelBox(left, f.Y0, right, f.Y1, k);
            panelLabel(k);
            atX(1000);
            printLine(printedNumber(panel(k).width));
            left = right;
        }

        if (t_.uniformUnderlineOnLastRow)
            atRef(900, rowY(count_));
        else
            atX(900);
        printLine(t_.uniformUnderline);
        atRef(1000, rowY(count_ + t_.totalRowOffset));
        printNumber(trunc2(q_.BannerWidth));
        printLine(" inches");

        below(600, 400);
        printNumber(q_.RepeatCount);
        printLine("repeats");
        below(600, t_.uniformUnwovenMove);
        unwovenLine("inch");

        tableHeading(3700);

        at(f.X0, f.Y0 - py(500));
        print("BANNER WITH ");
        printNumber(count_);
        printLine(" PANELS");
        at(f.X0, f.Y1 + py(200));
        print("uniform width =");
        printNumber(trunc1(q_.BannerWidth));
        print(" inches");
        printLine(" plus seam allowances");
        at(f.X0, f.Y0 - py(250));
        print("length =");
        printNumber(trunc1(q_.BannerLength));
        printLine(" inches");
    }

    // Panel 1 filled row by row between the slanted edge and the boundary B.
    void taperFill(const BannerFrame& f, double n, double b) {
        const double m = (f.Y0 - f.Y1) / (f.X0 - n);
        const double q = f.Y0 - f.X0 * m;
        // Equal top and bottom widths leave no slope: the edge is upright at X0.
        const bool upright = !(std::isfinite(m) && std::isfinite(q) && m != 0);
        if (!finite({f.Y0, f.Y1, b}) || f.Y1 - f.Y0 > kMaxFillRows)
            return;
        // Each row reaches down to the next (the last to the bottom edge), so the rows tile the
        // panel without a gap or an overhang on any surface.
        out_.beginBoxes();
        for (double y = f.Y0; y <= f.Y1; y += 1) {
            const double xe = upright ? f.X0 : (y - q) / m;
            filled(xe, y, b, std::min(y + 1, f.Y1), 1);
        }
        out_.endBoxes();
    }

    // The slanted panel's outline, traced clockwise, so that on a surface of pixels it lies
    // inside the panel, whose filled rows then cover it as the filled boxes cover the uniform
    // banner's outline.
    void outline(const BannerFrame& f, double n, double b) {
        out_.beginOutline();
        line(f.X0, f.Y0, b, f.Y0);
        line(b, f.Y0, b, f.Y1);
        lineTo(n, f.Y1);
        lineTo(f.X0, f.Y0);
        out_.endOutline();
    }

    void taperedBanner() {
        const double inc = d_.ShwooshIncrement.number();

        out_.setForeColor(kRed);
        atRef(600, 2600);
        if (inc > 0) {
            print(d_.ShwooshIncrement.printed());
            atX(t_.parameterLabelX);
            printLine("Shwoosh");
        }
        if (inc == 0) {
            atX(600);
            printLine("No shwoosh requested");
        }

        out_.setForeColor(kBlack);
        const double top = q_.TaperTopWidth, bottom = q_.TaperBottomWidth;
        const BannerFrame f = fitBanner(top, q_.TaperBannerLength, py(t_.areaBottom), t_);
        const double scale = f.drawable ? (f.X1 - f.X0) / top : 0;
        const double n = f.drawable ? f.X1 - bottom * scale : f.X0;
        const double b = f.drawable ? f.X1 - (1 - size(1) / 100) * bottom * scale : f.X0;
        const bool tapered = count_ >= 1 && panel(1).tapered;

        if (f.drawable)
            outline(f, n, b);

        if (tapered) {
            if (f.drawable) {
                taperFill(f, n, b);
                if (t_.panelEdges)
                    outline(f, n, b);
            }
            panelLabel(1);
            atX(1000);
            printNumber(panel(1).width);
            atX(1800);
            printLine(printedNumber(panel(1).topWidth));
        }

        // With a single tapered segment nothing is left for the rectangles.
        double left = tapered ? b : n;
        for (int k = tapered ? 2 : 1; k <= count_; ++k) {
            const double right = left + size(k) * (f.X1 - n) / 100;
            if (f.drawable)
                panelBox(left, f.Y0, right, f.Y1, k);
            panelLabel(k, k < count_ ? t_.taperedMiddleLabelSuffix : std::string());
            const std::string width = printedNumber(panel(k).width);
            atX(1000);
            print(width);
            atX(1800);
            printLine(width);
            left = right;
        }

        atRef(900, rowY(count_ + t_.columnUnderlineRow));
        printLine(t_.taperedUnderline);
        atRef(1000, rowY(count_ + t_.totalRowOffset));
        printNumber(trunc2(q_.BannerWidth));
        atX(1800);
        printNumber(trunc2(top));
        printLine(" inches");

        below(600, 400);
        printNumber(q_.ShwooshRepeatCount);
        printLine("repeats");
        below(600, 250);
        unwovenLine("inch");

        const bool note = inc > 0 || (t_.noteForNegativeIncrement && inc < 0);
        at(px(200), out_.currentY() + t_.noteFirstMove);
        if (note)
            print("NOTE:  All tapering is done ");
        below(200, t_.noteSecondMove);
        if (note)
            printLine(t_.noteSecondText);

        tableHeading(3500);
        heads(t_.taperedHeads);

        // A negative increment has no heading.
        at(f.X0, f.Y0 - py(700));
        if (inc >= 0) {
            print(inc > 0 ? "TAPERED BANNER WITH " : "NON-TAPERED BANNER WITH ");
            printNumber(count_);
            printLine(" PANELS");
        }

        at(f.X0, f.Y0 - py(400));
        print("top width =");
        printNumber(trunc1(top));
        print(t_.topWidthUnit);
        print("banner length =");
        printNumber(trunc1(q_.TaperBannerLength));
        printLine(" inches");
        at(f.X0, f.Y1 + py(200));
        print("bottom width =");
        printNumber(trunc1(q_.BannerWidth));
        printLine(" inches");
    }

    void twoBanners() {
        out_.setForeColor(kRed);
        const int reversals = std::min(d_.ReversalCount, kMaxReversals);
        // Two banners when the figures have two: the plan and the cutting list decide alike, and
        // the right banner is never looked for where there is none.
        if (figures_.banners.size() < 2) {
            atRef(t_.noReversalsX, t_.noReversalsY);
            printLine("No reversals requested");
            uniformBanner();
            return;
        }
        atRef(t_.reversalLineX, t_.reversalLineY);
        print(reversals > 1 ? t_.reversalMany : t_.reversalOne);
        for (int i = 1; i <= reversals; ++i)
            print(printedNumber(d_.ReversalPoints[i], true));

        out_.setForeColor(kBlack);
        const PairFrame p = fitPair(q_.LeftBannerWidth, q_.RightBannerWidth, q_.LeftBannerLength,
                                    q_.RightBannerLength, py(t_.areaBottom), t_);

        double left = p.L0;
        for (int k = 1; k <= count_; ++k) {
            const double right = left + size(k) * (p.L1 - p.L0) / 100;
            if (p.drawable)
                panelBox(left, p.TL, right, p.Y1, k);
            panelLabel(k);
            atX(1000);
            printLine(printedNumber(panel(k, 0).width));
            left = right;
        }
        left = p.R0;
        for (int k = 1; k <= count_; ++k) {
            const double right = left + size(k) * (p.R1 - p.R0) / 100;
            if (p.drawable)
                panelBox(left, p.TR, right, p.Y1, k);
            atRef(1800, rowY(k));
            printLine(printedNumber(panel(k, 1).width));
            left = right;
        }

        tableHeading(3500);
        heads(t_.pairHeads);

        atRef(900, rowY(count_ + t_.columnUnderlineRow));
        printLine("_______________ ");
        atRef(1000, rowY(count_ + t_.totalRowOffset));
        printNumber(trunc2(q_.LeftBannerWidth));
        atX(1800);
        printNumber(trunc2(q_.RightBannerWidth));
        printLine(" inches");

        below(600, t_.leftRepeatsMove);
        printNumber(q_.FirstRatioRepeats);
        print("repeats for left panel");
        if (t_.leftRepeatsEnded)
            out_.endLine();
        below(600, t_.rightRepeatsMove);
        printNumber(q_.SecondRatioRepeats);
        printLine("repeats for right panel");
        below(600, 400);
        unwovenLine(" inch");

        at(p.L0, std::min(p.TL, p.TR) - py(700));
        print("TWO NON-TAPERED BANNERS WITH ");
        printNumber(count_);
        printLine(" PANELS EACH");

        const double lengthX = p.L0 + px(t_.lengthColumnOffset);
        at(p.L0, p.Y1 + py(200));
        print(t_.leftBannerWidthLabel);
        printLine(printedNumber(trunc1(q_.LeftBannerWidth)));
        at(p.L0, p.Y1 + py(500));
        print("Right banner:    width =");
        printLine(printedNumber(trunc1(q_.RightBannerWidth)));
        at(lengthX, p.Y1 + py(200));
        print("length =");
        printLine(printedNumber(trunc1(q_.LeftBannerLength)));
        at(lengthX, p.Y1 + py(500));
        print("length =");
        printLine(printedNumber(trunc1(q_.RightBannerLength)));
    }

    const State& s_;
    const DesignRecord& d_;
    const Derived& q_;
    Surface& out_;
    const PlanTarget& t_;
    int count_;
    double (*hand_)(double);
    const FabricFigures figures_;
};

double usableScale(float scale) {
    // Start-up always makes positive scales; anything else is drawn at the reference layout
    // rather than at infinite or undefined positions.
    const double s = scale;
    return std::isfinite(s) && s > 0 ? s : 15.0;
}

} // namespace

PlanTarget screenPlanTarget(const Layout& layout) {
    PlanTarget t;
    t.scaleX = usableScale(layout.ScaleX);
    t.scaleY = usableScale(layout.ScaleY);
    t.singlePrecision = true;
    t.areaLeft = rug_area::kLeft, t.areaRight = rug_area::kRight;
    t.areaTop = rug_area::kPlanTop, t.areaBottom = rug_area::kBottom;
    t.fitThreshold =
        static_cast<float>(rug_area::kWidth / (rug_area::kBottom - rug_area::kPlanTop));
    t.parameterLabelX = 1400;
    t.totalRowOffset = 1;
    t.columnUnderlineRow = 0;

    t.uniformUnderline = "______ ";
    t.uniformUnderlineOnLastRow = true;
    t.uniformUnwovenMove = 200;

    t.taperedMiddleLabelSuffix = "   ";
    t.taperedUnderline = "______________ ";
    t.taperedHeads = {{900, "bottom"}, {1900, "top"}};
    // Whole-number quotient of 300 and the scale, each rounded first (halves to even).
    const double divisor = std::nearbyint(t.scaleY);
    t.noteFirstMove = std::trunc(std::nearbyint(300.0) / (divisor != 0 ? divisor : 1.0));
    t.noteSecondMove = 250;
    t.noteSecondText = "  on left-hand panel (#1)";
    t.noteForNegativeIncrement = false;
    t.topWidthUnit = " inches     ";

    t.noReversalsX = 600, t.noReversalsY = 2800;
    t.reversalLineX = 600, t.reversalLineY = 3100;
    t.reversalOne = "Reversal at: ";
    t.reversalMany = "Reversals at: ";
    t.pairHeads = {{500, "          left      right"}};
    t.leftRepeatsMove = 300;
    t.leftRepeatsEnded = true;
    t.rightRepeatsMove = 250;
    t.leftBannerWidthLabel = "Left banner:      width =";
    t.lengthColumnOffset = 3800;
    return t;
}

PlanTarget paperPlanTarget() {
    PlanTarget t;
    t.scaleX = 1;
    t.scaleY = 1;
    t.singlePrecision = false;
    t.panelEdges = true;
    t.areaLeft = 4000, t.areaRight = 10000, t.areaTop = 1000, t.areaBottom = 8500;
    t.fitThreshold = static_cast<float>(6000.0 / 7500.0);
    t.parameterLabelX = 1200;
    t.totalRowOffset = 1.5;
    t.columnUnderlineRow = 0.5;

    t.uniformUnderline = "_________";
    t.uniformUnderlineOnLastRow = false;
    t.uniformUnwovenMove = 250;

    t.taperedMiddleLabelSuffix = "";
    t.taperedUnderline = "_______________ ";
    t.taperedHeads = {{1000, "bottom"}, {1900, "top"}};
    t.noteFirstMove = 400;
    t.noteSecondMove = 200;
    t.noteSecondText = "       on left-hand panel (#1)";
    t.noteForNegativeIncrement = true;
    t.topWidthUnit = " inches    ";

    t.noReversalsX = 500, t.noReversalsY = 9500;
    t.reversalLineX = 500, t.reversalLineY = 9500;
    t.reversalOne = " Reversal at ";
    t.reversalMany = " Reversals at ";
    t.pairHeads = {{1100, "left"}, {1900, "right"}};
    t.leftRepeatsMove = 400;
    t.leftRepeatsEnded = false;
    t.rightRepeatsMove = 200;
    t.leftBannerWidthLabel = "Left banner:     width =";
    t.lengthColumnOffset = 3300;
    return t;
}

// Area width over height in surface units, the least width over length of a banner that fills
// the width. With unequal scales the area on screen is not the reference area's shape.
double fillsWidthFrom(const PlanTarget& t) {
    return static_cast<double>(t.fitThreshold) * (t.scaleY / t.scaleX);
}

BannerFrame fitBanner(double w, double l, double bottom, const PlanTarget& t) {
    const double areaW = t.areaRight - t.areaLeft, areaH = t.areaBottom - t.areaTop;
    BannerFrame f;
    f.X0 = t.areaLeft / t.scaleX;
    f.Y1 = bottom;
    if (w != 0 && l != 0 && finite({w, l, bottom})) {
        // Across and down on one scale: the scale of the direction that fills the area.
        if (w / l >= fillsWidthFrom(t)) {
            f.X1 = t.areaRight / t.scaleX;
            f.Y0 = f.Y1 - (l * areaW / w) / t.scaleX;
        } else {
            f.Y0 = t.areaTop / t.scaleY;
            f.X1 = f.X0 + (w * areaH / l) / t.scaleY;
        }
        f.drawable = finite({f.X0, f.X1, f.Y0, f.Y1});
    }
    if (!f.drawable) {
        f.X1 = t.areaRight / t.scaleX;
        f.Y0 = f.Y1;
    }
    return f;
}

PairFrame fitPair(double lw, double rw, double ll, double rl, double bottom, const PlanTarget& t) {
    const double areaW = t.areaRight - t.areaLeft, areaH = t.areaBottom - t.areaTop;
    const double s = (lw + rw) * 1.1;
    const double g = ll > rl ? ll : rl;
    PairFrame p;
    p.Y1 = bottom;
    p.L0 = t.areaLeft / t.scaleX;
    if (s != 0 && g != 0 && finite({lw, rw, ll, rl, bottom, s})) {
        if (s / g >= fillsWidthFrom(t)) {
            p.L1 = p.L0 + (lw / s * areaW) / t.scaleX;
            p.R1 = t.areaRight / t.scaleX;
            p.R0 = p.R1 - (rw / s * areaW) / t.scaleX;
            p.TR = p.Y1 - (p.R1 - p.L0) * (rl / s);
            p.TL = p.Y1 - (p.R1 - p.L0) * (ll / s);
        } else {
            const double top = t.areaTop / t.scaleY;
            p.TL = ll > rl ? top : top + (areaH - ll / rl * areaH) / t.scaleY;
            p.TR = ll < rl ? top : top + (areaH - rl / ll * areaH) / t.scaleY;
            p.L1 = p.L0 + (lw * areaH / g) / t.scaleY;
            p.R1 = p.L0 + ((lw + rw) * (areaH * 11 / 10) / g) / t.scaleY;
            p.R0 = p.R1 - (rw * areaH / g) / t.scaleY;
        }
        p.drawable = finite({p.L0, p.L1, p.R0, p.R1, p.TL, p.TR, p.Y1});
    }
    if (!p.drawable) {
        // Laid flat across the area, each banner keeping its share of the width where it has one.
        const bool shares = s != 0 && finite({lw / s, rw / s});
        p.R1 = t.areaRight / t.scaleX;
        p.L1 = p.L0 + (shares ? (lw / s * areaW) / t.scaleX : 0);
        p.R0 = p.R1 - (shares ? (rw / s * areaW) / t.scaleX : 0);
        p.TL = p.TR = p.Y1;
    }
    return p;
}

void drawFabricPlan(const State& state, Surface& surface, const PlanTarget& target) {
    Plan(state, surface, target).draw();
}

} // namespace weftora
