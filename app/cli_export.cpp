#include "app/cli_export.h"

#include "app/cli.h"
#include "app/cli_common.h"
#include "model/colour_vision.h"
#include "model/screen_layout.h"
#include "render/qt/screen_fonts.h"
#include "render/qt/window_picture.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cctype>
#include <memory>
#include <ostream>

namespace weftora::cli {

const char* const kExportUsage =
    "export DESIGN.dmd OUT.png|OUT.svg|OUT.pdf [--view rug|plan|sheet] [--screen WxH] "
    "[--scale 1|2] [--vision normal|protan|deutan|tritan]";

namespace {

enum class Format { Png, Svg, Pdf };

struct ExportOptions {
    std::string view; // empty: rug for pictures, sheet for PDF
    int width = 1024;
    int height = 768;
    int scale = 1;
    Vision vision = Vision::Normal;
};

// One option: its name and how its value is taken; a message comes back when it is bad.
struct ExportOption {
    const char* name;
    std::string (*take)(const std::string& value, ExportOptions& o);
};

const ExportOption kOptions[] = {
    {"--view",
     [](const std::string& v, ExportOptions& o) -> std::string {
         if (v != "rug" && v != "plan" && v != "sheet")
             return "--view must be rug, plan or sheet, not '" + v + "'";
         o.view = v;
         return {};
     }},
    {"--screen",
     [](const std::string& v, ExportOptions& o) -> std::string {
         const std::string bad = "--screen must be WIDTHxHEIGHT in pixels (100 to 16384 each), "
                                 "not '" +
                                 v + "'";
         const std::size_t x = v.find('x');
         if (x == std::string::npos || x == 0 || x + 1 == v.size() ||
             !std::all_of(
                 v.begin(), v.end(),
                 [](char c) { return c == 'x' || std::isdigit(static_cast<unsigned char>(c)); }) ||
             v.find('x', x + 1) != std::string::npos || x > 5 || v.size() - x - 1 > 5)
             return bad;
         const int w = std::stoi(v.substr(0, x)), h = std::stoi(v.substr(x + 1));
         if (w < 100 || h < 100 || w > 16384 || h > 16384)
             return bad;
         o.width = w, o.height = h;
         return {};
     }},
    {"--scale",
     [](const std::string& v, ExportOptions& o) -> std::string {
         if (v != "1" && v != "2")
             return "--scale must be 1 or 2, not '" + v + "'";
         o.scale = v == "2" ? 2 : 1;
         return {};
     }},
    {"--vision",
     [](const std::string& v, ExportOptions& o) -> std::string {
         const std::optional<Vision> vision = visionFromKey(v);
         if (!vision)
             return "--vision must be normal, protan, deutan or tritan, not '" + v + "'";
         o.vision = *vision;
         return {};
     }},
};

std::optional<Format> formatOf(const std::string& path) {
    std::string ext = path.size() >= 4 ? path.substr(path.size() - 4) : std::string();
    for (char& c : ext)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ext == ".png")
        return Format::Png;
    if (ext == ".svg")
        return Format::Svg;
    if (ext == ".pdf")
        return Format::Pdf;
    return std::nullopt;
}

} // namespace

std::unique_ptr<QGuiApplication> guiForDrawing() {
    if (QCoreApplication::instance())
        return nullptr;
    // Drawing needs fonts and images but no display: the offscreen platform, whatever
    // QT_QPA_PLATFORM says.
    static int argc = 3;
    static char name[] = "weftora", option[] = "-platform", platform[] = "offscreen";
    static char* argv[] = {name, option, platform, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

int runExport(const std::vector<std::string>& args, std::ostream&, std::ostream& err) {
    std::vector<std::string> known;
    for (const ExportOption& o : kOptions)
        known.emplace_back(o.name);
    const auto words = splitWords(args, known, 2, kExportUsage, err);
    if (!words)
        return kUsage;
    ExportOptions options;
    for (const ExportOption& o : kOptions)
        if (auto v = words->options.find(o.name); v != words->options.end())
            if (const std::string bad = o.take(v->second, options); !bad.empty())
                return badOption(bad, kExportUsage, err);
    const std::string& design = words->files[0];
    const std::string& outPath = words->files[1];
    const std::optional<Format> format = formatOf(outPath);
    if (!format)
        return badOption("the picture must end in .png, .svg or .pdf: '" + outPath + "'",
                         kExportUsage, err);
    if (options.view.empty())
        options.view = *format == Format::Pdf ? "sheet" : "rug";
    if (options.view == "sheet" && *format != Format::Pdf)
        return badOption("--view sheet is the printed page: name an OUT.pdf", kExportUsage, err);
    if (options.scale != 1 && *format != Format::Png)
        return badOption("--scale is for PNG pictures", kExportUsage, err);

    std::optional<State> state = readDesignState(design, err);
    if (!state)
        return kBadFile;
    // The picture "View as" shows: the same drawing through the simulated palette.
    SeenPalette seen(*state, options.vision);

    const auto app = guiForDrawing();
    const bool tnr = hasTimesNewRoman(screenFontFamilies());
    const WindowView view = options.view == "plan" ? WindowView::Plan : WindowView::Rug;
    layOutForScreen(*state, options.width, options.height);
    const auto canvas = drawWindowCanvas(*state, options.width, options.height, view, tnr);
    bool written = false;
    switch (*format) {
    case Format::Png:
        if (options.scale == 1) {
            written = canvas->image()
                          .copy(0, 0, options.width, options.height)
                          .save(QString::fromStdString(outPath), "PNG");
        } else {
            QTemporaryDir dir;
            const std::string svg = dir.filePath(QStringLiteral("picture.svg")).toStdString();
            written = dir.isValid() &&
                      writeWindowSvg(*state, *canvas, view, options.width, options.height, svg) &&
                      renderSvg(svg, options.scale).save(QString::fromStdString(outPath), "PNG");
        }
        break;
    case Format::Svg:
        written = writeWindowSvg(*state, *canvas, view, options.width, options.height, outPath);
        break;
    case Format::Pdf:
        state->view.FabricShown = view == WindowView::Plan;
        written = writePrintedPdf(*state, *canvas, canvas->image().width(),
                                  canvas->image().height(), tnr, outPath);
        break;
    }
    if (!written) {
        err << "weftora: could not write " << outPath << "\n";
        return kBadFile;
    }
    return kOk;
}

} // namespace weftora::cli
