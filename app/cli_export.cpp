#include "app/cli_export.h"

#include "app/cli.h"
#include "app/cli_common.h"
#include "app/cli_options.h"
#include "model/colour_vision.h"
#include "render/qt/screen_fonts.h"
#include "render/qt/window_picture.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cctype>
#include <memory>
#include <ostream>

namespace weftora::cli {

const CommandSpec kExportCommand{
    "export",
    "DESIGN.dmd OUT.png|OUT.svg|OUT.pdf",
    2,
    "Draws a design as the window shows it, or as Print would print it, into a PNG, SVG or PDF "
    "file, with no window and no display. The picture's form is the output's extension.",
    {
        {"--view", "rug|plan|sheet",
         "what is drawn: the rug window, the fabric plan, or the printed sheet (PDF only)", "",
         "rug for a picture, sheet for a PDF"},
        {"--screen", "WxH", "the size of the screen the window is drawn for, in pixels",
         "1024x768"},
        {"--scale", "1|2", "the picture's pixels per screen pixel (PNG only)", "1"},
        {"--vision", "normal|protan|deutan|tritan",
         "the colours as seen with that colour vision, as View as shows them", "normal"},
    }};

namespace {

enum class Format { Png, Svg, Pdf };

// WIDTHxHEIGHT in pixels, each from 100 to 16384; nothing for anything else.
std::optional<std::pair<int, int>> screenSize(const std::string& v) {
    const std::size_t x = v.find('x');
    if (x == std::string::npos || x == 0 || x + 1 == v.size() ||
        !std::all_of(
            v.begin(), v.end(),
            [](char c) { return c == 'x' || std::isdigit(static_cast<unsigned char>(c)); }) ||
        v.find('x', x + 1) != std::string::npos || x > 5 || v.size() - x - 1 > 5)
        return std::nullopt;
    const int w = std::stoi(v.substr(0, x)), h = std::stoi(v.substr(x + 1));
    if (w < 100 || h < 100 || w > 16384 || h > 16384)
        return std::nullopt;
    return std::pair{w, h};
}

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

int runExport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const ReadWords read = readWords(kExportCommand, args, out, err);
    if (!read.words)
        return read.status;
    const Words& words = *read.words;
    std::string viewWord = words.get("--view");
    const auto screen = screenSize(words.get("--screen"));
    if (!screen)
        return badOption("--screen must be WIDTHxHEIGHT in pixels (100 to 16384 each), not '" +
                             words.get("--screen") + "'",
                         kExportCommand, err);
    const auto [width, height] = *screen;
    const int scale = words.get("--scale") == "2" ? 2 : 1;
    const Vision vision = visionFromKey(words.get("--vision")).value_or(Vision::Normal);
    const std::string& design = words.files[0];
    const std::string& outPath = words.files[1];
    const std::optional<Format> format = formatOf(outPath);
    if (!format)
        return badOption("the picture must end in .png, .svg or .pdf: '" + outPath + "'",
                         kExportCommand, err);
    if (viewWord.empty())
        viewWord = *format == Format::Pdf ? "sheet" : "rug";
    if (viewWord == "sheet" && *format != Format::Pdf)
        return badOption("--view sheet is the printed page: name an OUT.pdf", kExportCommand, err);
    if (scale != 1 && *format != Format::Png)
        return badOption("--scale is for PNG pictures", kExportCommand, err);

    std::optional<State> state = readDesignState(design, err);
    if (!state)
        return kBadFile;
    // The picture "View as" shows: the same drawing through the simulated palette.
    SeenPalette seen(*state, vision);

    const auto app = guiForDrawing();
    const bool tnr = hasTimesNewRoman(screenFontFamilies());
    const WindowView view = viewWord == "plan" ? WindowView::Plan : WindowView::Rug;
    const auto canvas = drawWindowCanvas(*state, width, height, view, tnr);
    bool written = false;
    switch (*format) {
    case Format::Png:
        if (scale == 1) {
            written = canvas->image()
                          .copy(0, 0, width, height)
                          .save(QString::fromStdString(outPath), "PNG");
        } else {
            QTemporaryDir dir;
            const std::string svg = dir.filePath(QStringLiteral("picture.svg")).toStdString();
            written = dir.isValid() && writeWindowSvg(*state, *canvas, view, width, height, svg) &&
                      renderSvg(svg, scale).save(QString::fromStdString(outPath), "PNG");
        }
        break;
    case Format::Svg:
        written = writeWindowSvg(*state, *canvas, view, width, height, outPath);
        break;
    case Format::Pdf:
        state->view.FabricShown = view == WindowView::Plan ? 1 : 0;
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
