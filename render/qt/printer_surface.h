// The printer as a drawing surface in twips, painting with QPainter on any paged device (a
// QPrinter or a QPdfWriter). The first output after an end of document opens a device and
// begins a document; endDoc() ends it. Long batches of filled boxes (the rug image at paper
// resolution) are painted as one raster image instead of hundreds of thousands of rectangles.
#pragma once

#include "render/run_raster.h"
#include "render/surface.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QRgb>
#include <memory>
#include <string>
#include <vector>

class QPagedPaintDevice;

namespace weftora {

// One filled box in twips, as drawn.
struct TwipBox {
    double x1, y1, x2, y2;
    QRgb colour;
};

// The raster that stands for a batch of filled boxes on a grid of `twipsPerPixel` twips laid
// from the page's origin. Each pixel takes the colour of the last box that covers its centre;
// pixels no box covers stay transparent. `origin` gets the grid cell of the image's top-left.
QImage rasterizeBoxes(const std::vector<TwipBox>& boxes, double twipsPerPixel, QPoint& origin);

class PrinterSurface : public Surface {
  public:
    PrinterSurface();
    ~PrinterSurface() override;

    // A printer has nothing to erase.
    void clear() override {}
    void endDoc() override;
    void newPage() override;

    double textWidth(const std::string& text) const override;
    double lineHeight() const override;

    void beginBoxes() override;
    void endBoxes() override;

    // The rug image's runs go straight into a raster of the area they keep to, on the same
    // grid and by the same pixel rule as rasterizeBoxes(), painted as one image at the end.
    RunRaster* beginRunRaster(double x1, double y1, double x2, double y2) override;
    void endRunRaster() override;

    // Resolution of the raster that stands for batches of filled boxes.
    static constexpr double kRasterDpi = 300;
    // Consecutive filled boxes up to this many stay vector boxes.
    static constexpr std::size_t kVectorBoxLimit = 64;
    // A batch longer than this is rastered a part at a time into one image of the page, so the
    // memory a page takes stays bounded however many boxes the drawing lays.
    static constexpr std::size_t kRasterPartBoxes = 1 << 18;

    // True between the first output and the end of the document.
    bool documentOpen() const { return painter_ != nullptr; }
    // Filled boxes that went to paper as vector rectangles, and raster images painted, in the
    // current or last document (for tests and the benchmark).
    std::size_t vectorBoxCount() const { return vectorBoxes_; }
    std::size_t rasterImageCount() const { return rasterImages_; }
    // The last raster image painted in the current or last document, and the grid cell of its
    // top-left corner (for tests).
    const QImage& lastRaster() const { return lastRaster_; }
    QPoint lastRasterOrigin() const { return lastRasterOrigin_; }
    // Whether memory ran out for part of the current or last document (it is then incomplete).
    bool ranOutOfMemory() const { return outOfMemory_; }

  protected:
    void fontChanged(FontSetting setting) override;
    // The device for a new document, or nullptr when there is none to be had (the drawing of
    // that document is then dropped, and documentEnded(false) follows at its end). The surface
    // paints on it until documentEnded().
    virtual QPagedPaintDevice* openDevice() = 0;
    // A second device, asked for when painting on the first could not begin (a printer that
    // refuses the job); nullptr when there is none.
    virtual QPagedPaintDevice* openFallbackDevice() { return nullptr; }
    // Called at the end of every document that had output; ok is false when no device took it.
    virtual void documentEnded(bool ok) = 0;

    void drawLine(double x1, double y1, double x2, double y2) override;
    void drawBox(double x1, double y1, double x2, double y2) override;
    void drawFilledBox(double x1, double y1, double x2, double y2, Rgb colour) override;
    void drawText(double x, double y, const std::string& text) override;

  private:
    // The painter of the open document, opening one first; nullptr when no device was had.
    QPainter* painter();
    void flushBoxes();
    void paintBoxesAsVectors(const std::vector<TwipBox>& boxes);
    void paintBoxesAsRaster(const std::vector<TwipBox>& boxes);
    // Paints a raster whose top-left corner is the grid cell `origin`.
    void paintRaster(const QImage& image, QPoint origin);
    QImage rasterOnPage(const std::vector<TwipBox>& boxes, QPoint& origin) const;
    void rasterPartIntoPage();
    bool roomToPaint(const QImage& image);
    void applyPen();
    QPointF toDevice(double x, double y) const { return {x * scaleX_, y * scaleY_}; }

    QFont font_;
    std::unique_ptr<QPainter> painter_;
    bool hadOutput_ = false; // output since the last end of document
    bool began_ = false;
    double scaleX_ = 1, scaleY_ = 1; // device units per twip
    std::vector<TwipBox> pending_;
    bool explicitBatch_ = false;
    std::size_t vectorBoxes_ = 0;
    std::size_t rasterImages_ = 0;
    QImage lastRaster_;
    QPoint lastRasterOrigin_;
    // The raster lent to the rug image between beginRunRaster() and endRunRaster().
    QImage runImage_;
    QPoint runOrigin_;
    RunRaster runRaster_;
    QImage pageRaster_; // the parts of a long batch rastered so far; null between batches
    bool outOfMemory_ = false;
};

// A printer surface that writes each document as a PDF file at a path.
class PdfPrinterSurface : public PrinterSurface {
  public:
    explicit PdfPrinterSurface(std::string path = {});
    ~PdfPrinterSurface() override;
    void setPath(std::string path) { path_ = std::move(path); }
    const std::string& path() const { return path_; }
    // The document's title in the PDF's information.
    void setTitle(std::string title) { title_ = std::move(title); }
    // Whether the last ended document was written completely.
    bool lastWritten() const { return lastWritten_; }
    // Documents ended with output since construction.
    int documentsWritten() const { return written_; }

  protected:
    QPagedPaintDevice* openDevice() override;
    void documentEnded(bool ok) override;

  private:
    std::string path_;
    std::string title_ = "Weftora";
    std::unique_ptr<QPagedPaintDevice> writer_;
    bool lastWritten_ = false;
    int written_ = 0;
};

// The page set-up every printed document gets: the page's size and small margins, so that
// the whole sheet (down to 14,600 twips) fits on A4 and on Letter.
void preparePage(QPagedPaintDevice& device);

} // namespace weftora
