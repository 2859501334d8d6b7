// The ratio explorer's rules: the ratios of model/ratio_explorer.h, taken through the ratio
// prompt's checks, drawn by render/rug_views.h.
#include "window/ratio_explorer.h"

#include "model/prompt_checks.h"
#include "model/translation.h"
#include "render/reference_layout.h"
#include "window/main_window.h"

#include <cmath>

namespace weftora {

namespace {

// The explorer's rugs: the design's ratio in the middle and six either side, 0.05 apart.
constexpr double kExplorerReach = 0.3;
constexpr int kExplorerRugs = 13;
// Pixels of the red frame round the design's own ratio.
constexpr int kCurrentFrame = 3;

} // namespace

bool RatioExplorerWindow::refresh(double lineHeight) {
    const State& s = w_.state();
    const double ratio = std::round(s.design.RepeatRatio.number() * 100) / 100;
    const auto holds = [&](const std::vector<ExplorerRug>& rugs) {
        for (std::size_t i = 0; i < rugs.size(); ++i)
            if (std::fabs(rugs[i].ratio - ratio) < 0.005)
                return static_cast<int>(i);
        return -1;
    };
    bool moved = false;
    if (centre_) {
        rugs_ = explorerRugs(s.design, ExplorerRange{*centre_ - kExplorerReach,
                                                     *centre_ + kExplorerReach, kExplorerRugs});
        if (holds(rugs_) < 0)
            centre_.reset();
    }
    if (!centre_) {
        centre_ = ratio;
        rugs_ = explorerRugs(
            s.design, ExplorerRange{ratio - kExplorerReach, ratio + kExplorerReach, kExplorerRugs});
        moved = true;
    }
    current_ = holds(rugs_);
    layout_ = ratioRowLayout(s, static_cast<int>(rugs_.size()), lineHeight);
    return moved;
}

bool RatioExplorerWindow::adopt(int i) {
    if (i < 0 || i >= static_cast<int>(rugs_.size()))
        return false;
    // Copied: the redraw below makes a new list.
    const std::string answer = rugs_[static_cast<std::size_t>(i)].ratioText;
    if (checkAnswer(PromptParameter::RepeatRatio, answer) != AnswerVerdict::Accepted)
        return false;
    State& s = w_.state();
    if (s.design.RepeatRatio.number() == rugs_[static_cast<std::size_t>(i)].ratio)
        return true; // nothing changes, so there is no step to undo
    s.design.RepeatRatio = Value::text(answer);
    w_.hideMessage();
    w_.RedrawDesign();
    if (onDesignStep)
        onDesignStep(withArgs(translate("Undo", "ratio %1"), {answer}));
    return true;
}

void RatioExplorerWindow::draw(Surface& canvas) const {
    DrawRatioRow(layout_, rugs_, canvas);
    if (current_ < 0)
        return;
    // The design's own ratio framed in red, round its rug and its two lines.
    const double left = layout_.cellWidth * current_;
    canvas.setDrawWidth(kCurrentFrame);
    canvas.setForeColor(kRed);
    canvas.box(left + 2, 2, left + layout_.cellWidth - 3, layout_.height - 3);
    canvas.setDrawWidth(1);
}

std::string RatioExplorerWindow::currentText() const {
    if (current_ < 0)
        return translate("DriftPreview", "The design's ratio is not in this row.");
    return withArgs(translate("DriftPreview", "The design's ratio, %1, is framed in red."),
                    {rugs_[static_cast<std::size_t>(current_)].ratioText});
}

std::string RatioExplorerWindow::rugName(int i) const {
    const ExplorerRug& r = rugs_[static_cast<std::size_t>(i)];
    return withArgs(translate("DriftPreview", "Ratio %1, %2"), {r.ratioText, r.repeatsText});
}

std::string RatioExplorerWindow::adoptSaying(int i) {
    if (i < 0 || i >= static_cast<int>(rugs_.size()))
        return {};
    // Copied: taking it makes a new list.
    const std::string ratio = rugs_[static_cast<std::size_t>(i)].ratioText;
    return withArgs(adopt(i) ? translate("DriftPreview", "Ratio %1 taken.")
                             : translate("DriftPreview", "Ratio %1 refused."),
                    {ratio});
}

} // namespace weftora
