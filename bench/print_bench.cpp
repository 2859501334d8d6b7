// Printing the rug sheet to PDF, as the Print command does without a printer: the rug drawn on
// the window and on paper, the summary, the end of the document. The worst design a user can
// make (400 segments, one pixel per pick: about 430,000 runs) and the start-up design.
#include "model/calculations.h"
#include "model/defaults.h"
#include "render/qt/canvas_surface.h"
#include "render/qt/printer_surface.h"
#include "render/recording_surface.h"
#include "render/rug_image.h"
#include "render/rug_sheet.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace weftora {
namespace {

State startUp() {
    State s = startupState();
    computeDerived(s.design, s.derived);
    return s;
}

// 400 segments of 0.25 percent at ratio 0.51 on a 30-inch rug; 60 inches at 9 picks per inch
// leave 553 / 540 = 1 pixel per pick on 1024 x 768.
State worstCase() {
    State s = startupState();
    DesignRecord& d = s.design;
    d.RugWidth = Value::whole(30);
    d.RugLength = Value::whole(60);
    d.PicksPerInch = Value::whole(9);
    d.RepeatRatio = Value::dbl(0.51);
    d.SegmentCount = 400;
    for (int i = 1; i <= 400; ++i) {
        d.SegmentSizes[i] = Value::dbl(0.25);
        d.SegmentColors[i] = Value::whole(1 + (i * 7) % 90);
    }
    computeDerived(d, s.derived);
    prepareDrawing(s);
    return s;
}

// Runs the walk sends to paper, counted on a recording surface.
std::size_t paperRuns(const State& s) {
    CanvasSurface window(1024, 768, Rgb{192, 255, 255});
    RecordingSurface paper;
    DrawRugOnPaper(s, window, paper);
    return paper.filledBoxes().size();
}

void printToPdf(benchmark::State& bs, const State& design) {
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("sheet.pdf")).toStdString();
    CanvasSurface window(1024, 768, Rgb{192, 255, 255});
    PdfPrinterSurface paper(path);
    paper.setFontName("Times New Roman");
    paper.setFontSize(8);
    std::size_t images = 0, vectorBoxes = 0;
    for (auto _ : bs) {
        PrintRugSheet(design, window, paper);
        images = paper.rasterImageCount();
        vectorBoxes = paper.vectorBoxCount();
        paper.endDoc();
    }
    if (!paper.lastWritten()) {
        bs.SkipWithError("the PDF was not written");
        return;
    }
    const double bytes = static_cast<double>(QFileInfo(QString::fromStdString(path)).size());
    bs.counters["pdf_MB"] = bytes / (1024.0 * 1024.0);
    bs.counters["runs"] = static_cast<double>(paperRuns(design));
    bs.counters["images"] = static_cast<double>(images);
    bs.counters["vector_boxes"] = static_cast<double>(vectorBoxes);
}

void BM_PrintStartUpDesign(benchmark::State& bs) {
    printToPdf(bs, startUp());
}
void BM_PrintWorstCaseDesign(benchmark::State& bs) {
    printToPdf(bs, worstCase());
}

BENCHMARK(BM_PrintStartUpDesign)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_PrintWorstCaseDesign)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
} // namespace weftora

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
