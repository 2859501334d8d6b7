/*
 * Writes what the window shows, plan or rug, as SVG text. The writer takes its text measures from
 * the page's canvas, through the same functions as BrowserSurface, and windowSvg() gives it the
 * window's font and pen before drawing.
 */
#include "web/src/export_svg.h"

#include "render/svg_writer.h"
#include "render/window_view.h"
#include "web/src/browser_surface.h"

namespace weftora::web {

namespace {

class PageSvg final : public SvgWriter {
  public:
    using SvgWriter::SvgWriter;

    // The CSS font is built at each call, so a font change during drawing counts at once.
    double textWidth(const std::string& text) const override {
        return measureText(cssFontOf(*this), text);
    }
    double lineHeight() const override { return fontLineHeight(cssFontOf(*this)); }

  protected:
    double textAscent() const override { return fontAscent(cssFontOf(*this)); }
};

} // namespace

std::string windowSvg(const State& state, const Surface& window, int width, int height) {
    const WindowView view = state.view.FabricShown ? WindowView::Plan : WindowView::Rug;
    PageSvg svg(width, height, kWindowBackground,
                printJobTitle(state.file.DesignName, state.view.FabricShown));
    // Set before drawWindowView(), because the measures read these settings while it draws.
    svg.setFontName(window.fontName());
    svg.setFontSize(window.fontSize());
    svg.setFontBold(window.fontBold());
    svg.setFontItalic(window.fontItalic());
    svg.setForeColor(window.foreColor());
    drawWindowView(state, svg, view);
    return svg.finish();
}

} // namespace weftora::web
