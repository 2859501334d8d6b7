// Designs at the edge of what a design file can hold, drawn on the real Qt surfaces: the window's
// canvas and a PDF page. Coordinates far outside any device, or collapsing to nothing, must be
// clipped or dropped by the surfaces, never end the program or the document.
#include "model/calculations.h"
#include "model/defaults.h"
#include "render/fabric_plan.h"
#include "render/qt/canvas_surface.h"
#include "render/qt/printer_surface.h"
#include "render/rug_sheet.h"
#include "render/summary.h"

#include <QImage>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace weftora {
namespace {

class PdfPage : public PrinterSurface {
  public:
    explicit PdfPage(QString path) : path_(std::move(path)) {}
    bool ended = false;
    bool ok = false;

  protected:
    QPagedPaintDevice* openDevice() override {
        writer_ = std::make_unique<QPdfWriter>(path_);
        return writer_.get();
    }
    void documentEnded(bool done) override {
        ended = true;
        ok = done;
    }

  private:
    QString path_;
    std::unique_ptr<QPdfWriter> writer_;
};

constexpr Rgb kWindowColour{192, 255, 255};

// Whether anything but the background is on the canvas: the summary's title at least.
bool anythingDrawn(CanvasSurface& canvas) {
    const QImage& image = canvas.image();
    const QRgb background = qRgb(kWindowColour.r, kWindowColour.g, kWindowColour.b) & 0xffffff;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] & 0xffffff) != background)
                return true;
    }
    return false;
}

TEST(ExtremeDesigns, DrawOnTheWindowAndPrintWithoutFailing) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    struct Field {
        const char* name;
        void (*set)(DesignRecord&, double);
    };
    const Field fields[] = {
        {"first size", [](DesignRecord& d, double x) { d.SegmentSizes[1] = Value::dbl(x); }},
        {"unwoven width", [](DesignRecord& d, double x) { d.UnwovenWidth = Value::dbl(x); }},
        {"ratio", [](DesignRecord& d, double x) { d.RepeatRatio = Value::dbl(x); }},
        {"increment", [](DesignRecord& d, double x) { d.ShwooshIncrement = Value::dbl(x); }},
        {"width", [](DesignRecord& d, double x) { d.RugWidth = Value::dbl(x); }},
        {"length", [](DesignRecord& d, double x) { d.RugLength = Value::dbl(x); }},
        {"picks", [](DesignRecord& d, double x) { d.PicksPerInch = Value::dbl(x); }},
        {"first reversal point",
         [](DesignRecord& d, double x) { d.ReversalPoints[1] = static_cast<float>(x); }},
    };
    // Beyond every device, past the range of an int, and next to nothing.
    const double values[] = {1e300, -1e300, 3e9, 1e-300};
    for (const Field& field : fields) {
        for (const double value : values) {
            for (Pattern kind : kPatterns) {
                for (const bool fabric : {false, true}) {
                    SCOPED_TRACE(std::string(field.name) + " " + std::to_string(value) +
                                 ", pattern kind " + std::string(patternKindName(kind)) +
                                 (fabric ? ", fabric plan" : ", rug sheet"));
                    State s = startupState();
                    s.design.PatternKind = kind;
                    field.set(s.design, value);
                    CanvasSurface window(1024, 768, kWindowColour);
                    prepareRedraw(s);
                    RedrawDesign(s, window, nullptr);
                    EXPECT_TRUE(anythingDrawn(window));

                    PdfPage paper(tmp.filePath(QStringLiteral("page.pdf")));
                    if (fabric) {
                        window.clear();
                        drawFabricPlan(s, window, screenPlanTarget(s.layout));
                        drawFabricPlan(s, paper, paperPlanTarget());
                    } else {
                        PrintRugSheet(s, window, paper);
                    }
                    paper.endDoc();
                    EXPECT_TRUE(paper.ended && paper.ok);
                }
            }
        }
    }
}

} // namespace
} // namespace weftora
