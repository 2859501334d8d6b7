// The drift preview and the ratio explorer windows: they present the drift figures, the
// explorer's ratios and the rugs drawn by DrawRug; neither computes or draws anything itself.
#include "ui/drift_preview.h"

#include "ui/announce.h"
#include "ui/item_grid.h"

#include "model/drift.h"
#include "model/prompt_checks.h"
#include "render/reference_layout.h"
#include "ui/canvas_widget.h"
#include "ui/form1.h"
#include "ui/tool_window.h"
#include "ui/undo.h"
#include "ui/units_choice.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace weftora {

namespace {

constexpr double kLeastPercent = 0.5;
constexpr double kMostPercent = 10;
// The least width of a caption under a narrow rug, in average characters.
constexpr int kCaptionCharacters = 24;

// The canvas takes the size at once, shown or not, so that drawing can follow.
void fit(CanvasWidget* w, double width, double height) {
    const int cw = std::max(1, static_cast<int>(std::ceil(width)));
    const int ch = std::max(1, static_cast<int>(std::ceil(height)));
    w->setFixedSize(cw, ch);
    const QSize have = w->surface().image().size();
    if (have.width() < cw || have.height() < ch)
        w->surface().resize(std::max(cw, have.width()), std::max(ch, have.height()));
}

template <class Window> Window& showWindow(Form1& f, const char* name) {
    Window& w = toolWindow<Window>(f, QString::fromLatin1(name), [&f] { return new Window(f); });
    w.refresh();
    showToolWindow(w, f);
    return w;
}

// The explorer's rugs: the design's ratio in the middle and six either side, 0.05 apart.
constexpr double kExplorerReach = 0.3;
constexpr int kExplorerRugs = 13;
// Pixels of the red frame round the design's own ratio.
constexpr int kCurrentFrame = 3;

} // namespace

DriftPreview::DriftPreview(Form1& f) : QWidget(&f, Qt::Window), f_(f) {
    setObjectName("DriftPreview");
    setWindowTitle(QCoreApplication::translate("DriftPreview", "Drift preview"));
    frameToolWindow(*this, f);
    auto* top = new QVBoxLayout(this);
    frameLayout(*top);
    auto* controls = new QHBoxLayout;
    auto* offBy = new QLabel(QCoreApplication::translate("DriftPreview", "Strip off by"));
    controls->addWidget(offBy);
    slider_ = new QSlider(Qt::Horizontal);
    offBy->setBuddy(slider_);
    slider_->setRange(static_cast<int>(kLeastPercent * 10), static_cast<int>(kMostPercent * 10));
    slider_->setValue(static_cast<int>(percent_ * 10));
    spin_ = new QDoubleSpinBox;
    spin_->setRange(kLeastPercent, kMostPercent);
    spin_->setDecimals(1);
    spin_->setSingleStep(0.1);
    spin_->setSuffix(QStringLiteral(" %"));
    spin_->setValue(percent_);
    // The slider counts tenths of a percent; a reader hears percent from both.
    speakInPercent(*slider_, 10);
    spin_->setAccessibleName(QStringLiteral("Strip off by, percent"));
    units_box_ = new QComboBox;
    units_box_->setObjectName("units");
    units_box_->addItem(QCoreApplication::translate("DriftPreview", "inches"));
    units_box_->addItem(QStringLiteral("cm"));
    units_box_->setAccessibleName(QStringLiteral("Units"));
    controls->addWidget(slider_, 1);
    controls->addWidget(spin_);
    controls->addWidget(units_box_);
    top->addLayout(controls);
    auto* grid = new QGridLayout;
    for (int i = 0; i < 3; ++i) {
        rugs_[i] = new CanvasWidget(1, 1, kViewBackground);
        figures_[i] = new QLabel;
        figures_[i]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        figures_[i]->setWordWrap(true);
        grid->addWidget(rugs_[i], 0, i, Qt::AlignHCenter | Qt::AlignBottom);
        // A rug made anew at another device pixel ratio is drawn again, once the paint that
        // found the new ratio is over.
        connect(
            rugs_[i], &CanvasWidget::devicePixelRatioChanged, this, [this] { refresh(); },
            Qt::QueuedConnection);
        grid->addWidget(figures_[i], 1, i, Qt::AlignHCenter | Qt::AlignTop);
    }
    top->addLayout(grid);
    connect(slider_, &QSlider::valueChanged, this, [this](int v) { setPercent(v / 10.0); });
    connect(spin_, &QDoubleSpinBox::valueChanged, this, [this](double v) { setPercent(v); });
    connect(units_box_, &QComboBox::currentIndexChanged, this, [this](int i) {
        setUnits(i == 1 ? Units::Centimetres : Units::Inches);
        rememberUnits(f_.platform(), units_);
    });
    connect(&f, &Form1::designRedrawn, this, [this] {
        if (isVisible())
            refresh();
    });
    setUnits(startingUnits(f.platform()));
}

void DriftPreview::setPercent(double percent) {
    percent = std::clamp(percent, kLeastPercent, kMostPercent);
    if (percent == percent_)
        return;
    percent_ = percent;
    {
        const QSignalBlocker a(slider_), b(spin_);
        slider_->setValue(static_cast<int>(std::lround(percent * 10)));
        spin_->setValue(percent);
    }
    refresh();
}

void DriftPreview::setUnits(Units units) {
    units_ = units;
    {
        const QSignalBlocker quiet(units_box_);
        units_box_->setCurrentIndex(units == Units::Centimetres ? 1 : 0);
    }
    refresh();
}

void DriftPreview::refresh() {
    const State& s = f_.state();
    // With the reversal arrows: where a drifted ZigZag turns is worth seeing.
    const bool marks = drawsReversalMarks(s.design);
    const RugBounds bounds = RugPixelBounds(s, marks);
    const double factors[3] = {1 - percent_ / 100, 1, 1 + percent_ / 100};
    for (int i = 0; i < 3; ++i) {
        fit(rugs_[i], bounds.width, bounds.height);
        CanvasSurface& canvas = rugs_[i]->surface();
        canvas.clear();
        State drifted = driftedState(s, factors[i]);
        DrawRugAt(drifted, canvas, 0, 0, marks);
    }
    const DriftFigures d = driftFigures(s.design, s.derived, percent_);
    // Each caption as wide as its rug (or wide enough to read), wrapped to its full height.
    const int width = std::max(static_cast<int>(std::ceil(bounds.width)),
                               figures_[0]->fontMetrics().averageCharWidth() * kCaptionCharacters);
    const QString texts[3] = {QString::fromStdString(driftSideText(percent_, -1, d.minus, units_)),
                              QCoreApplication::translate("DriftPreview", "As designed"),
                              QString::fromStdString(driftSideText(percent_, +1, d.plus, units_))};
    for (int i = 0; i < 3; ++i)
        setWrappedText(*figures_[i], texts[i], width);
}

RatioExplorer::RatioExplorer(Form1& f) : QWidget(&f, Qt::Window), f_(f) {
    setObjectName("RatioExplorer");
    setWindowTitle(QCoreApplication::translate("DriftPreview", "Explore ratios"));
    frameToolWindow(*this, f);
    auto* top = new QVBoxLayout(this);
    frameLayout(*top);
    top->addWidget(wrappingLabel(
        QCoreApplication::translate("DriftPreview", "Click a rug to take its ratio.")));
    row_ = new CanvasWidget(1, 1, kViewBackground);
    row_->setObjectName("row");
    row_->installEventFilter(this);
    row_->setCursor(Qt::PointingHandCursor);
    connect(
        row_, &CanvasWidget::devicePixelRatioChanged, this, [this] { refresh(); },
        Qt::QueuedConnection);
    // Thirteen rugs are wider than a small screen: the row scrolls.
    scroll_ = new QScrollArea;
    scroll_->setWidget(row_);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The row inside is the Tab stop; the row scrolls to the rug that has the focus.
    scroll_->setFocusPolicy(Qt::NoFocus);
    top->addWidget(scroll_);
    note_ = wrappingLabel();
    note_->setObjectName("current");
    top->addWidget(note_);
    auto* centreButton =
        new QPushButton(QCoreApplication::translate("DriftPreview", "Centre on this ratio"));
    centreButton->setObjectName("centre");
    auto* close = new QPushButton(QCoreApplication::translate("DriftPreview", "Close"));
    close->setObjectName("close");
    centreButton->setAccessibleDescription(QCoreApplication::translate(
        "DriftPreview", "Builds the row anew with the design's ratio in its middle"));
    close->setAccessibleDescription(
        QCoreApplication::translate("DriftPreview", "Closes the ratio explorer"));
    connect(centreButton, &QPushButton::clicked, this, [this] { centre(); });
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    top->addLayout(buttonRow({centreButton}, close));
    connect(&f, &Form1::designRedrawn, this, [this] {
        if (isVisible())
            refresh();
    });
    // The rugs by keyboard: the arrows move, Enter or Space takes the ratio.
    row_->setAccessibleName(QStringLiteral("Rugs of nearby ratios"));
    ItemGridItems items;
    items.count = [this] { return static_cast<int>(rugs_.size()); };
    items.name = [this](int i) {
        const ExplorerRug& r = rugs_[static_cast<std::size_t>(i)];
        return QStringLiteral("Ratio %1, %2")
            .arg(QString::fromStdString(r.ratioText), QString::fromStdString(r.repeatsText));
    };
    items.place = [this](int i) {
        const int w = static_cast<int>(layout_.cellWidth);
        return QRect(i * w, 0, w, static_cast<int>(layout_.height));
    };
    items.activate = [this](int i) {
        const QString ratio = QString::fromStdString(rugs_[static_cast<std::size_t>(i)].ratioText);
        announce(this, adopt(i) ? QStringLiteral("Ratio %1 taken.").arg(ratio)
                                : QStringLiteral("Ratio %1 refused.").arg(ratio));
    };
    makeItemGrid(row_, std::move(items));
}

void RatioExplorer::centre() {
    centre_.reset();
    refresh();
}

void RatioExplorer::refresh() {
    const State& s = f_.state();
    const double ratio = std::round(s.design.RepeatRatio.number() * 100) / 100;
    const auto holds = [&](const std::vector<ExplorerRug>& rugs) {
        for (std::size_t i = 0; i < rugs.size(); ++i)
            if (std::fabs(rugs[i].ratio - ratio) < 0.005)
                return static_cast<int>(i);
        return -1;
    };
    // The same ratios again while the design's is among them (after a click, say); else the
    // row is built anew with the design's ratio in its middle.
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
    CanvasSurface& canvas = row_->surface();
    layout_ = ratioRowLayout(s, static_cast<int>(rugs_.size()), canvas.lineHeight());
    fit(row_, layout_.width, layout_.height);
    scroll_->setFixedHeight(row_->height() + scroll_->horizontalScrollBar()->sizeHint().height() +
                            2 * scroll_->frameWidth());
    const QScreen* screen = this->screen();
    const int room =
        screen ? screen->availableGeometry().width() - 40 - 2 * kToolMargin : row_->width();
    scroll_->setMinimumWidth(std::min(row_->width() + 2 * scroll_->frameWidth(), room));
    canvas.clear();
    DrawRatioRow(layout_, rugs_, canvas);
    if (current_ >= 0) {
        // The design's own ratio framed in red, round its rug and its two lines.
        const double left = layout_.cellWidth * current_;
        canvas.setDrawWidth(kCurrentFrame);
        canvas.setForeColor(kRed);
        canvas.box(left + 2, 2, left + layout_.cellWidth - 3, layout_.height - 3);
        canvas.setDrawWidth(1);
        note_->setText(
            QCoreApplication::translate("DriftPreview", "The design's ratio, %1, is framed in red.")
                .arg(QString::fromStdString(rugs_[static_cast<std::size_t>(current_)].ratioText)));
    } else {
        note_->setText(
            QCoreApplication::translate("DriftPreview", "The design's ratio is not in this row."));
    }
    row_->update();
    if (moved && current_ >= 0) {
        // The framed rug in the middle of the view, now and once the window has its size.
        const auto toMiddle = [this] {
            if (current_ < 0)
                return;
            const int middle = static_cast<int>(layout_.cellWidth * (current_ + 0.5));
            scroll_->horizontalScrollBar()->setValue(middle - scroll_->viewport()->width() / 2);
        };
        toMiddle();
        QTimer::singleShot(0, this, toMiddle);
    }
}

bool RatioExplorer::adopt(int i) {
    if (i < 0 || i >= static_cast<int>(rugs_.size()))
        return false;
    // Copied: the redraw below makes a new list.
    const std::string answer = rugs_[static_cast<std::size_t>(i)].ratioText;
    if (checkAnswer(PromptParameter::RepeatRatio, answer) != AnswerVerdict::Accepted)
        return false;
    State& s = f_.state();
    if (s.design.RepeatRatio.number() == rugs_[static_cast<std::size_t>(i)].ratio)
        return true; // nothing changes, so there is no step to undo
    s.design.RepeatRatio = Value::text(answer);
    f_.hideMessage();
    f_.RedrawDesign();
    recordDesignStep(f_, QCoreApplication::translate("Undo", "ratio %1")
                             .arg(QString::fromStdString(answer))
                             .toStdString());
    return true;
}

bool RatioExplorer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == row_ && event->type() == QEvent::MouseButtonRelease) {
        const auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() == Qt::LeftButton) {
            adopt(ratioRowHit(layout_, e->position().x(), e->position().y()));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

DriftPreview& showDriftPreview(Form1& f) {
    return showWindow<DriftPreview>(f, "DriftPreview");
}

RatioExplorer& showRatioExplorer(Form1& f) {
    // Opened anew, the row is built round the design's ratio.
    if (auto* open = f.findChild<RatioExplorer*>(); open && !open->isVisible())
        open->centre();
    return showWindow<RatioExplorer>(f, "RatioExplorer");
}

void installDriftCommands(Form1& f) {
    f.addContextCommand(QCoreApplication::translate("DriftPreview", "Drift preview..."), {}, [&f] {
         showDriftPreview(f);
     })->setObjectName("driftPreview");
    f.addContextCommand(QCoreApplication::translate("DriftPreview", "Explore ratios..."), {}, [&f] {
         showRatioExplorer(f);
     })->setObjectName("exploreRatios");
}

} // namespace weftora
