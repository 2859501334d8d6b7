// A surface that hands everything on to another one, moved by an offset: a rug that DrawRug
// places on the window lands at any spot of a canvas of its own.
#pragma once

#include "render/run_raster.h"
#include "render/surface.h"

#include <array>

namespace weftora {

class OffsetSurface : public Surface {
  public:
    // What is drawn at (x, y) goes to (x + dx, y + dy) of the target.
    OffsetSurface(Surface& target, double dx, double dy) : target_(target), dx_(dx), dy_(dy) {}

    // Clearing is the target's business: several offsets may share it.
    void clear() override {}
    void setForeColor(Rgb colour) override;
    void setDrawWidth(int width) override;
    double textWidth(const std::string& text) const override { return target_.textWidth(text); }
    double lineHeight() const override { return target_.lineHeight(); }
    void beginBoxes() override { target_.beginBoxes(); }
    void endBoxes() override { target_.endBoxes(); }
    void beginOutline() override { target_.beginOutline(); }
    void endOutline() override { target_.endOutline(); }
    // The target's pixels, moved: only by whole pixels, so that they come out the same.
    RunRaster* beginRunRaster(double x1, double y1, double x2, double y2) override;
    void endRunRaster() override;

  protected:
    void fontChanged(FontSetting setting) override;
    void drawLine(double x1, double y1, double x2, double y2) override;
    void drawBox(double x1, double y1, double x2, double y2) override;
    void drawFilledBox(double x1, double y1, double x2, double y2, Rgb colour) override;
    void drawText(double x, double y, const std::string& text) override;
    void drawFilledBoxes(const FilledBoxItem* boxes, std::size_t count) override;

  private:
    Surface& target_;
    double dx_, dy_;
    std::array<FilledBoxItem, 256> moved_{};
    RunRaster raster_;
    bool rasterLent_ = false;
};

} // namespace weftora
