#include "render/qt/printer_surface.h"

#include "render/qt/canvas_surface.h"

#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <new>

namespace weftora {

namespace {

constexpr double kTwipsPerInch = 1440;

QString toQString(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<int>(s.size()));
}

// Fonts are measured at 1440 dots to the inch, so the metrics come out in twips whatever the
// device; the device draws the same point size at its own resolution.
const QImage& twipMetricsDevice() {
    static const QImage device = [] {
        QImage img(1, 1, QImage::Format_RGB32);
        const int dotsPerMeter = static_cast<int>(std::lround(kTwipsPerInch / 0.0254));
        img.setDotsPerMeterX(dotsPerMeter);
        img.setDotsPerMeterY(dotsPerMeter);
        return img;
    }();
    return device;
}

bool finite(double a, double b, double c, double d) {
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d);
}

// First grid cell whose centre lies at or after v (in cells).
double firstCellFrom(double v) {
    return std::ceil(v - 0.5);
}

// Cells of the raster grid to a twip; multiplied, as RunRaster maps, so that the rug's runs
// and batches of boxes land on the same cells.
double cellsPerTwip(double twipsPerPixel) {
    return 1 / twipsPerPixel;
}

} // namespace

// The PDF engine copies and compresses an image as it is painted and cannot survive running out
// of memory meanwhile; an image is painted only while a few times its size can still be had.
bool PrinterSurface::roomToPaint(const QImage& image) {
    const std::size_t need = 4 * static_cast<std::size_t>(image.sizeInBytes());
    void* volatile room = std::malloc(need); // volatile: the probe must not be optimised away
    if (!room) {
        outOfMemory_ = true;
        return false;
    }
    std::free(room);
    return true;
}

QImage rasterizeBoxes(const std::vector<TwipBox>& boxes, double twipsPerPixel, QPoint& origin) {
    // Cell ranges per box, half-open, so boxes that share an edge never share a pixel.
    struct Cells {
        double c0, c1, r0, r1;
    };
    constexpr double kFar = 1e7; // keeps cell numbers well inside int
    const double perTwip = cellsPerTwip(twipsPerPixel);
    double minC = std::numeric_limits<double>::max(), minR = minC;
    double maxC = std::numeric_limits<double>::lowest(), maxR = maxC;
    std::vector<Cells> cells;
    cells.reserve(boxes.size());
    for (const TwipBox& b : boxes) {
        Cells c{};
        if (finite(b.x1, b.x2, b.y1, b.y2)) {
            c.c0 = std::clamp(firstCellFrom(std::min(b.x1, b.x2) * perTwip), -kFar, kFar);
            c.c1 = std::clamp(firstCellFrom(std::max(b.x1, b.x2) * perTwip), -kFar, kFar);
            c.r0 = std::clamp(firstCellFrom(std::min(b.y1, b.y2) * perTwip), -kFar, kFar);
            c.r1 = std::clamp(firstCellFrom(std::max(b.y1, b.y2) * perTwip), -kFar, kFar);
        }
        cells.push_back(c);
        if (c.c0 >= c.c1 || c.r0 >= c.r1)
            continue;
        minC = std::min(minC, c.c0), maxC = std::max(maxC, c.c1);
        minR = std::min(minR, c.r0), maxR = std::max(maxR, c.r1);
    }
    if (minC >= maxC || minR >= maxR) {
        origin = {};
        return {};
    }
    origin = QPoint(static_cast<int>(minC), static_cast<int>(minR));
    const int width = static_cast<int>(maxC - minC), height = static_cast<int>(maxR - minR);
    QImage image(width, height, QImage::Format_ARGB32);
    if (image.isNull())
        return {};
    image.fill(Qt::transparent);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Cells& c = cells[i];
        if (c.c0 >= c.c1 || c.r0 >= c.r1)
            continue;
        const int x0 = static_cast<int>(c.c0 - minC), x1 = static_cast<int>(c.c1 - minC);
        const int y0 = static_cast<int>(c.r0 - minR), y1 = static_cast<int>(c.r1 - minR);
        const QRgb px = boxes[i].colour | 0xff000000u;
        for (int y = y0; y < y1; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            std::fill(line + x0, line + x1, px);
        }
    }
    return image;
}

PrinterSurface::PrinterSurface() {
    font_ = QFont(toQString(fontName()));
    font_.setPointSizeF(fontSize());
    font_.setBold(fontBold());
    font_.setItalic(fontItalic());
}

PrinterSurface::~PrinterSurface() = default;

// Setting by setting: a size of 0 or less keeps the size the font had.
void PrinterSurface::fontChanged(FontSetting setting) {
    switch (setting) {
    case FontSetting::Name:
        font_.setFamily(toQString(fontName()));
        break;
    case FontSetting::Size:
        if (fontSize() > 0)
            font_.setPointSizeF(fontSize());
        break;
    case FontSetting::Bold:
        font_.setBold(fontBold());
        break;
    case FontSetting::Italic:
        font_.setItalic(fontItalic());
        break;
    }
}

double PrinterSurface::textWidth(const std::string& text) const {
    return QFontMetricsF(font_, &twipMetricsDevice()).horizontalAdvance(toQString(text));
}

double PrinterSurface::lineHeight() const {
    return QFontMetricsF(font_, &twipMetricsDevice()).height();
}

QPainter* PrinterSurface::painter() {
    if (painter_)
        return painter_.get();
    if (hadOutput_)
        return nullptr; // no device could be had for this document
    hadOutput_ = true;
    vectorBoxes_ = 0;
    rasterImages_ = 0;
    lastRaster_ = {};
    outOfMemory_ = false;
    QPagedPaintDevice* device = openDevice();
    auto painter = std::make_unique<QPainter>();
    began_ = device && painter->begin(device);
    if (!began_) {
        painter.reset();
        device = openFallbackDevice();
        painter = std::make_unique<QPainter>();
        began_ = device && painter->begin(device);
    }
    if (!began_)
        return nullptr;
    painter_ = std::move(painter);
    scaleX_ = device->logicalDpiX() / kTwipsPerInch;
    scaleY_ = device->logicalDpiY() / kTwipsPerInch;
    // Crisp edges: the runs are exact, and a raster pixel stays one colour.
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->setRenderHint(QPainter::SmoothPixmapTransform, false);
    // A lossy image would blur the colours where runs meet.
    painter_->setRenderHint(QPainter::LosslessImageRendering, true);
    return painter_.get();
}

void PrinterSurface::endDoc() {
    flushBoxes();
    explicitBatch_ = false;
    if (!hadOutput_)
        return; // nothing printed since the last end: no document
    hadOutput_ = false;
    bool ok = false;
    try {
        // The device writes its output here, and may not get the memory for it.
        ok = painter_ && painter_->end();
        painter_.reset();
    } catch (const std::bad_alloc&) {
        outOfMemory_ = true;
        ok = false;
        static_cast<void>(painter_.release()); // half-ended: leaked rather than ended twice
    }
    began_ = false;
    documentEnded(ok);
}

void PrinterSurface::newPage() {
    flushBoxes();
    // A page break before anything was printed would leave a blank first page.
    if (QPainter* p = painter_.get())
        static_cast<QPagedPaintDevice*>(p->device())->newPage();
}

void PrinterSurface::beginBoxes() {
    flushBoxes();
    explicitBatch_ = true;
}

void PrinterSurface::endBoxes() {
    flushBoxes();
    explicitBatch_ = false;
}

void PrinterSurface::applyPen() {
    QPen pen(toQColor(foreColor()));
    pen.setWidth(std::max(drawWidth(), 1));
    pen.setCapStyle(Qt::FlatCap);
    painter_->setPen(pen);
    painter_->setBrush(Qt::NoBrush);
}

void PrinterSurface::drawLine(double x1, double y1, double x2, double y2) {
    if (!explicitBatch_)
        flushBoxes();
    QPainter* p = painter();
    if (!p || !finite(x1, y1, x2, y2))
        return;
    applyPen();
    p->drawLine(toDevice(x1, y1), toDevice(x2, y2));
}

void PrinterSurface::drawBox(double x1, double y1, double x2, double y2) {
    if (!explicitBatch_)
        flushBoxes();
    QPainter* p = painter();
    if (!p || !finite(x1, y1, x2, y2))
        return;
    applyPen();
    p->drawRect(QRectF(toDevice(x1, y1), toDevice(x2, y2)).normalized());
}

void PrinterSurface::drawFilledBox(double x1, double y1, double x2, double y2, Rgb colour) {
    if (!painter() || outOfMemory_)
        return; // once memory has run out, the rest of the page's boxes are dropped
    try {
        pending_.push_back({x1, y1, x2, y2, qRgb(colour.r, colour.g, colour.b)});
    } catch (const std::bad_alloc&) {
        outOfMemory_ = true;
        return;
    }
    if (explicitBatch_ && pending_.size() >= kRasterPartBoxes)
        rasterPartIntoPage();
}

void PrinterSurface::drawText(double x, double y, const std::string& text) {
    if (!explicitBatch_)
        flushBoxes();
    QPainter* p = painter();
    if (!p || !std::isfinite(x) || !std::isfinite(y))
        return;
    p->setFont(font_);
    p->setPen(toQColor(foreColor()));
    const QFontMetricsF fm(font_, p->device());
    p->drawText(QPointF(x * scaleX_, y * scaleY_ + fm.ascent()), toQString(text));
}

void PrinterSurface::flushBoxes() {
    if (!pageRaster_.isNull()) {
        // The end of a long batch: its last part joins the others, and the page image is drawn.
        rasterPartIntoPage();
        if (painter_ && !pageRaster_.isNull() && roomToPaint(pageRaster_))
            paintRaster(pageRaster_, QPoint(0, 0));
        pageRaster_ = QImage();
        return;
    }
    if (pending_.empty())
        return;
    std::vector<TwipBox> boxes;
    boxes.swap(pending_);
    if (!painter_)
        return;
    if (boxes.size() <= kVectorBoxLimit)
        paintBoxesAsVectors(boxes);
    else
        paintBoxesAsRaster(boxes);
}

void PrinterSurface::paintBoxesAsVectors(const std::vector<TwipBox>& boxes) {
    QPainter& p = *painter_;
    for (const TwipBox& b : boxes) {
        if (!finite(b.x1, b.y1, b.x2, b.y2))
            continue;
        // Filled and outlined in the box's colour.
        QPen pen{QColor(b.colour)};
        pen.setWidth(std::max(drawWidth(), 1));
        p.setPen(pen);
        p.setBrush(QColor(b.colour));
        p.drawRect(QRectF(toDevice(b.x1, b.y1), toDevice(b.x2, b.y2)).normalized());
        ++vectorBoxes_;
    }
    p.setBrush(Qt::NoBrush);
}

// The boxes clipped to the page and rastered; null when none lands on it.
QImage PrinterSurface::rasterOnPage(const std::vector<TwipBox>& boxes, QPoint& origin) const {
    const double cell = kTwipsPerInch / kRasterDpi;
    // Only what can land on the page is rastered, so a runaway box costs no memory.
    const QRect page(0, 0, painter_->device()->width(), painter_->device()->height());
    const double pageW = page.width() / scaleX_, pageH = page.height() / scaleY_;
    std::vector<TwipBox> clipped;
    clipped.reserve(boxes.size());
    for (TwipBox b : boxes) {
        if (!finite(b.x1, b.y1, b.x2, b.y2))
            continue;
        b.x1 = std::clamp(b.x1, 0.0, pageW), b.x2 = std::clamp(b.x2, 0.0, pageW);
        b.y1 = std::clamp(b.y1, 0.0, pageH), b.y2 = std::clamp(b.y2, 0.0, pageH);
        clipped.push_back(b);
    }
    return rasterizeBoxes(clipped, cell, origin);
}

void PrinterSurface::paintBoxesAsRaster(const std::vector<TwipBox>& boxes) {
    QPoint origin;
    QImage image;
    try {
        image = rasterOnPage(boxes, origin);
    } catch (const std::bad_alloc&) {
        outOfMemory_ = true;
        return;
    }
    if (image.isNull() || !roomToPaint(image))
        return;
    paintRaster(image, origin);
}

void PrinterSurface::paintRaster(const QImage& image, QPoint origin) {
    const double cell = kTwipsPerInch / kRasterDpi;
    const QRectF target(
        toDevice(origin.x() * cell, origin.y() * cell),
        toDevice((origin.x() + image.width()) * cell, (origin.y() + image.height()) * cell));
    painter_->drawImage(target, image);
    ++rasterImages_;
    lastRaster_ = image;
    lastRasterOrigin_ = origin;
}

RunRaster* PrinterSurface::beginRunRaster(double x1, double y1, double x2, double y2) {
    flushBoxes();
    if (!painter() || outOfMemory_ || !finite(x1, y1, x2, y2))
        return nullptr;
    // The cells of the area that can land on the page, as rasterOnPage() clips boxes: the
    // image is bounded by the page however many runs come.
    const double perTwip = cellsPerTwip(kTwipsPerInch / kRasterDpi);
    const double pageW = painter_->device()->width() / scaleX_;
    const double pageH = painter_->device()->height() / scaleY_;
    const auto cellOf = [&](double v, double page) {
        return firstCellFrom(std::clamp(v, 0.0, page) * perTwip);
    };
    const double c0 = cellOf(std::min(x1, x2), pageW), c1 = cellOf(std::max(x1, x2), pageW);
    const double r0 = cellOf(std::min(y1, y2), pageH), r1 = cellOf(std::max(y1, y2), pageH);
    if (!(c0 < c1 && r0 < r1))
        return nullptr;
    runImage_ = QImage(static_cast<int>(c1 - c0), static_cast<int>(r1 - r0), QImage::Format_ARGB32);
    if (runImage_.isNull())
        return nullptr; // the boxes, a part at a time, take less
    runImage_.fill(Qt::transparent);
    runOrigin_ = QPoint(static_cast<int>(c0), static_cast<int>(r0));
    runRaster_ = RunRaster{};
    runRaster_.pixels = reinterpret_cast<std::uint32_t*>(runImage_.bits());
    runRaster_.width = runImage_.width();
    runRaster_.height = runImage_.height();
    runRaster_.stride = runImage_.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    runRaster_.pixelsPerUnit = perTwip;
    runRaster_.firstColumn = c0;
    runRaster_.firstRow = r0;
    return &runRaster_;
}

void PrinterSurface::endRunRaster() {
    if (painter_ && !runImage_.isNull() && roomToPaint(runImage_))
        paintRaster(runImage_, runOrigin_);
    runImage_ = {};
}

// Rasters the boxes held so far into the page image: a later box over an earlier one wins, as
// within one raster, since the part's uncovered pixels are transparent.
void PrinterSurface::rasterPartIntoPage() {
    std::vector<TwipBox> part;
    part.swap(pending_);
    if (!painter_ || part.empty())
        return;
    try {
        if (pageRaster_.isNull()) {
            const double cell = kTwipsPerInch / kRasterDpi;
            const int w = static_cast<int>(std::ceil(painter_->device()->width() / scaleX_ / cell));
            const int h =
                static_cast<int>(std::ceil(painter_->device()->height() / scaleY_ / cell));
            pageRaster_ = QImage(w + 1, h + 1, QImage::Format_ARGB32);
            if (pageRaster_.isNull()) {
                outOfMemory_ = true;
                return;
            }
            pageRaster_.fill(Qt::transparent);
        }
        QPoint origin;
        const QImage image = rasterOnPage(part, origin);
        if (!image.isNull()) {
            QPainter p(&pageRaster_);
            p.drawImage(origin, image);
        }
    } catch (const std::bad_alloc&) {
        outOfMemory_ = true;
    }
}

void preparePage(QPagedPaintDevice& device) {
    device.setPageSize(QPageSize(QPageSize::A4));
    device.setPageMargins(QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch);
}

PdfPrinterSurface::PdfPrinterSurface(std::string path) : path_(std::move(path)) {}

PdfPrinterSurface::~PdfPrinterSurface() {
    // A document still open at the end is finished, so its file is complete.
    endDoc();
}

QPagedPaintDevice* PdfPrinterSurface::openDevice() {
    if (path_.empty())
        return nullptr;
    auto writer = std::make_unique<QPdfWriter>(toQString(path_));
    // 600 dots to the inch: a pen width of one dot is as fine as on a laser printer.
    writer->setResolution(600);
    writer->setCreator(QStringLiteral("Weftora"));
    writer->setTitle(toQString(title_));
    preparePage(*writer);
    writer_ = std::move(writer);
    return writer_.get();
}

void PdfPrinterSurface::documentEnded(bool ok) {
    writer_.reset();
    lastWritten_ = ok;
    if (ok)
        ++written_;
}

} // namespace weftora
