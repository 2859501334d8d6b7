/*
 * Draws a design into PNG, SVG or PDF bytes and hands them over in one piece. The options are
 * first checked against each other and against the output's name, so a contradictory request is
 * refused before the design is read. The state is then laid out for the given screen and drawn on
 * an offscreen canvas, from which each of the three forms is made, some of them by way of a file
 * in a temporary folder. Drawing needs the Qt application made here, which the explore command
 * also uses, to exist first and to outlive the canvas.
 */
#include "app/cli_export.h"

#include "app/cli.h"
#include "app/cli_common.h"
#include "app/cli_options.h"
#include "model/colour_vision.h"
#include "model/screen_layout.h"
#include "model/translation.h"
#include "render/qt/screen_fonts.h"
#include "render/qt/window_picture.h"
#include "ui/translations.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cctype>
#include <memory>
#include <ostream>

namespace weftora::cli {

// --view and --format have empty defaults because each depends on the output's form. runExport
// takes an empty word as "not given" and works out the value itself.
const CommandAbout kExportCommand{
    "export",
    "DESIGN.dmd OUT.png|OUT.svg|OUT.pdf",
    2,
    WEFTORA_TRANSLATE_NOOP(
        "CommandLine",
        "Draws a design as the window shows it, or as Print would print it, into a PNG, SVG or PDF "
        "file, with no window and no display. The picture's form is the output's extension."),
    {
        {"--view", "rug|plan|sheet",
         WEFTORA_TRANSLATE_NOOP(
             "CommandLine",
             "what is drawn: the rug window, the fabric plan, or the printed sheet (PDF only)"),
         "", WEFTORA_TRANSLATE_NOOP("CommandLine", "rug for a picture, sheet for a PDF")},
        {"--screen", "WxH",
         WEFTORA_TRANSLATE_NOOP("CommandLine",
                                "the size of the screen the window is drawn for, in pixels"),
         "1024x768"},
        {"--scale", "1|2",
         WEFTORA_TRANSLATE_NOOP("CommandLine", "the picture's pixels per screen pixel (PNG only)"),
         "1"},
        {"--vision", "normal|protan|deutan|tritan",
         WEFTORA_TRANSLATE_NOOP(
             "CommandLine", "the colours as seen with that colour vision, as View as shows them"),
         "normal"},
        {"--format", "png|svg|pdf", WEFTORA_TRANSLATE_NOOP("CommandLine", "the picture's form"), "",
         WEFTORA_TRANSLATE_NOOP("CommandLine", "the output's extension; png for -")},
    }};

namespace {

enum class Format { Png, Svg, Pdf };

// A side of the screen beyond this is no screen a design is drawn for, and its picture would take
// gigabytes (16384 x 16384 at scale 2 took 5.2 GB).
constexpr int kWidestScreen = 8192;

// WIDTHxHEIGHT in pixels, each from 100 to kWidestScreen; nothing for anything else.
std::optional<std::pair<int, int>> screenSize(const std::string& v) {
    // "1024x768" has its x at 4 and gives 1024 and 768. A missing side, a sign, a space, a capital
    // X or a second x is refused. Each side has at most five digits, so stoi sees 99999 at the
    // most and cannot overflow; the range is tested after that.
    const std::size_t x = v.find('x');
    if (x == std::string::npos || x == 0 || x + 1 == v.size() ||
        !std::all_of(
            v.begin(), v.end(),
            [](char c) { return c == 'x' || std::isdigit(static_cast<unsigned char>(c)); }) ||
        v.find('x', x + 1) != std::string::npos || x > 5 || v.size() - x - 1 > 5)
        return std::nullopt;
    const int w = std::stoi(v.substr(0, x)), h = std::stoi(v.substr(x + 1));
    if (w < 100 || h < 100 || w > kWidestScreen || h > kWidestScreen)
        return std::nullopt;
    return std::pair{w, h};
}

std::optional<Format> formatOf(const std::string& path) {
    // Looks at the last four characters only, in any case: "rug.PNG" is a PNG. Anything shorter
    // has no form. A --format word is tested by the same function with a dot put in front, so an
    // empty word becomes "." and has no form either.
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

// Gives the caller an application to hold for as long as it draws, or null when one already
// exists, so null is not a failure.
std::unique_ptr<QGuiApplication> guiForDrawing() {
    if (QCoreApplication::instance())
        return nullptr;
    // Drawing needs fonts and images but no display: the offscreen platform, whatever
    // QT_QPA_PLATFORM says.
    static int argc = 3;
    // Static and writable because QGuiApplication keeps references to argc and argv for its whole
    // life and may take out the arguments it handles. As locals they would be gone once this
    // function returned.
    static char name[] = "weftora", option[] = "-platform", platform[] = "offscreen";
    static char* argv[] = {name, option, platform, nullptr};
    auto app = std::make_unique<QGuiApplication>(argc, argv);
    // Once there is an application its translators answer, so the language is put into it: the
    // words of a picture are the reader's as the text output's are.
    installTranslations(chosenLocale());
    return app;
}

int runExport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const ReadWords read = readWords(kExportCommand, args, out, err);
    if (!read.words)
        return read.status;
    const Words& words = *read.words;
    std::string viewWord = words.get("--view");
    const auto screen = screenSize(words.get("--screen"));
    if (!screen)
        return badOption(
            withArgs(
                translate("CommandLine",
                          "--screen must be WIDTHxHEIGHT in pixels (100 to %1 each), not '%2'"),
                {std::to_string(kWidestScreen), words.get("--screen")}),
            kExportCommand, err);
    const auto [width, height] = *screen;
    const int scale = words.get("--scale") == "2" ? 2 : 1;
    const Vision vision = visionFromKey(words.get("--vision")).value_or(Vision::Normal);
    const std::string& design = words.files[0];
    const std::string& outPath = words.files[1];
    if (const std::string refused = outputRefusal(outPath, design, {".png", ".svg", ".pdf"});
        !refused.empty())
        return badOption(refused, kExportCommand, err);
    const std::string& formatWord = words.get("--format");
    // Standard output has no extension, so there the --format word decides. For a file the
    // extension decides and the word may only agree with it.
    const std::optional<Format> named =
        outPath == "-" ? formatOf("." + formatWord) : formatOf(outPath);
    // outputRefusal has already insisted on a known extension for a file, so nothing is named only
    // for "-" without a usable --format, and that becomes PNG.
    const Format format = named.value_or(Format::Png);
    // --format svg with OUT.pdf is refused here. For "-" both sides come from the same word and
    // agree.
    if (!formatWord.empty() && formatOf("." + formatWord) != named)
        return badOption(withArgs(translate("CommandLine", "--format %1 is not the form of '%2'"),
                                  {formatWord, outPath}),
                         kExportCommand, err);
    // Filled in before the next check, which looks at the view: OUT.pdf alone becomes a sheet,
    // OUT.svg a rug.
    if (viewWord.empty())
        viewWord = format == Format::Pdf ? "sheet" : "rug";
    if (viewWord == "sheet" && format != Format::Pdf)
        return badOption(
            translate("CommandLine", "--view sheet is the printed page: name an OUT.pdf"),
            kExportCommand, err);
    if (scale != 1 && format != Format::Png)
        return badOption(translate("CommandLine", "--scale is for PNG pictures"), kExportCommand,
                         err);

    // Not const: the steps below work on this one state, and the PDF branch sets a view flag in
    // it.
    std::optional<State> state = readDesignState(design, err);
    if (!state)
        return kBadFile;
    // The picture "View as" shows: the same drawing through the simulated palette.
    SeenPalette seen(*state, vision);

    // Comes before the font query and the canvas, since Qt's fonts need an application.
    const auto app = guiForDrawing();
    const bool tnr = hasTimesNewRoman(screenFontFamilies());
    // "sheet" counts as the rug here, so for a PDF --view rug and --view sheet give the same page;
    // only "plan" differs.
    const WindowView view = viewWord == "plan" ? WindowView::Plan : WindowView::Rug;
    // The layout and the canvas must be given the same width and height, and the layout comes
    // first because the drawing follows it.
    layOutForScreen(*state, width, height);
    const auto canvas = drawWindowCanvas(*state, width, height, view, tnr);
    // The picture is made whole before anything is written: in memory, or in a private
    // temporary folder where Qt's writers need a file, and then put in place in one step.
    QByteArray bytes;
    // Stays false when the temporary folder could not be made, so that case ends in the same
    // message as a failed drawing. The folder is required even for a PNG at scale 1, which writes
    // no file into it.
    bool made = false;
    QTemporaryDir dir;
    const std::string drawn = dir.filePath(QStringLiteral("picture")).toStdString();
    // Fetches what a writer left in the temporary file. It is called only to the right of &&,
    // after the writer has succeeded, so a failed drawing is never read back. The folder goes when
    // dir is destroyed, hence the copy into bytes.
    const auto readDrawn = [&drawn, &bytes] {
        QFile file(QString::fromStdString(drawn));
        if (!file.open(QIODevice::ReadOnly))
            return false;
        bytes = file.readAll();
        return true;
    };
    const auto png = [&bytes](const QImage& image) {
        QBuffer buffer(&bytes);
        return buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "PNG");
    };
    if (dir.isValid()) {
        switch (format) {
        case Format::Png:
            // At scale 1 the canvas is cut to the screen's size, as its image may be larger. At
            // scale 2 the drawing goes through an SVG rendered at twice the size, so shapes are
            // drawn anew instead of pixels being enlarged: a 1024x768 screen gives 2048x1536.
            made = scale == 1 ? png(canvas->image().copy(0, 0, width, height))
                              : writeWindowSvg(*state, *canvas, view, width, height, drawn) &&
                                    png(renderSvg(drawn, scale));
            break;
        case Format::Svg:
            made = writeWindowSvg(*state, *canvas, view, width, height, drawn) && readDrawn();
            break;
        case Format::Pdf:
            // writePrintedPdf has no view argument, so the choice between plan and rug reaches it
            // through the state. It must be set before the call.
            state->view.FabricShown = view == WindowView::Plan;
            made = writePrintedPdf(*state, *canvas, canvas->image().width(),
                                   canvas->image().height(), tnr, drawn) &&
                   readDrawn();
            break;
        }
    }
    // Nothing has been written to the output yet, so an earlier file of that name is still whole.
    if (!made) {
        err << "weftora: "
            << withArgs(translate("CommandLine",
                                  "could not make the picture for %1 in the temporary folder %2"),
                        {outPath, QDir::tempPath().toStdString()})
            << "\n";
        return kWriteFailed;
    }
    // The view borrows from bytes, which lives until the function returns.
    return writeOutput(outPath,
                       std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                       out, err);
}

} // namespace weftora::cli
