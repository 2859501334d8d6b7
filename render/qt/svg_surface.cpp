/*
 * Measures text with Qt's font metrics for the SVG writer it extends, and puts the finished
 * picture on disk in one write. The cached font is renewed at every font change, so measures
 * follow the settings in force.
 */
#include "render/qt/svg_surface.h"

#include "render/qt/surface_font.h"

#include <QFile>
#include <QFontMetricsF>

namespace weftora {

namespace {

QString toQString(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<int>(s.size()));
}

} // namespace

SvgSurface::SvgSurface(const std::string& path, int width, int height, Rgb background,
                       const std::string& title)
    : SvgWriter(width, height, background, title), path_(path),
      metrics_(1, 1, QImage::Format_RGB32) {
    // While the base constructor runs, virtual calls do not reach this class's fontChanged(), so
    // the first font is taken here.
    font_ = surfaceFont(*this);
}

SvgSurface::~SvgSurface() {
    finish();
}

bool SvgSurface::finish() {
    // A second call, the destructor's included, writes nothing and returns false even if the first
    // succeeded.
    if (finished_)
        return false;
    finished_ = true;
    const std::string& svg = SvgWriter::finish();
    QFile file(toQString(path_));
    written_ =
        file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
        file.write(svg.data(), static_cast<qint64>(svg.size())) == static_cast<qint64>(svg.size());
    // A write error may show only when buffered bytes are flushed, so that result counts too.
    return file.flush() && written_;
}

// The canvas's own font, so that the picture's text stands where the window's does.
void SvgSurface::fontChanged(FontSetting setting) {
    font_ = surfaceFont(*this);
    SvgWriter::fontChanged(setting);
}

double SvgSurface::textWidth(const std::string& text) const {
    return QFontMetricsF(font_, &metrics_).horizontalAdvance(toQString(text));
}

double SvgSurface::lineHeight() const {
    return QFontMetricsF(font_, &metrics_).height();
}

double SvgSurface::textAscent() const {
    return QFontMetricsF(font_, &metrics_).ascent();
}

} // namespace weftora
