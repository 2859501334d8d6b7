// The views of the drift preview and the ratio explorer: widgets that show what
// window/drift_preview.h and window/ratio_explorer.h hold, and pass clicks and keys to them.
#include "ui/drift_preview.h"

#include "ui/announce.h"
#include "ui/item_grid.h"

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

} // namespace

DriftPreview::DriftPreview(Form1& f)
    : QWidget(&f, Qt::Window), rules_(f.window(), startingUnits(f.platform())) {
    constexpr double kLeastPercent = DriftPreviewWindow::kLeastPercent;
    constexpr double kMostPercent = DriftPreviewWindow::kMostPercent;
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
    slider_->setValue(static_cast<int>(rules_.percent() * 10));
    spin_ = new QDoubleSpinBox;
    spin_->setRange(kLeastPercent, kMostPercent);
    spin_->setDecimals(1);
    spin_->setSingleStep(0.1);
    spin_->setSuffix(QStringLiteral(" %"));
    spin_->setValue(rules_.percent());
    // The slider counts tenths of a percent; a reader hears percent from both.
    speakInPercent(*slider_, 10);
    spin_->setAccessibleName(QCoreApplication::translate("DriftPreview", "Strip off by, percent"));
    units_box_ = new QComboBox;
    units_box_->setObjectName("units");
    units_box_->addItem(QCoreApplication::translate("DriftPreview", "inches"));
    units_box_->addItem(QStringLiteral("cm"));
    units_box_->setAccessibleName(QCoreApplication::translate("DriftPreview", "Units"));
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
    connect(units_box_, &QComboBox::currentIndexChanged, this,
            [this](int i) { setUnits(i == 1 ? Units::Centimetres : Units::Inches); });
    connect(&f, &Form1::designRedrawn, this, [this] {
        if (isVisible())
            refresh();
    });
    showUnits();
    refresh();
}

void DriftPreview::setPercent(double percent) {
    if (!rules_.setPercent(percent))
        return;
    {
        const QSignalBlocker a(slider_), b(spin_);
        slider_->setValue(static_cast<int>(std::lround(rules_.percent() * 10)));
        spin_->setValue(rules_.percent());
    }
    refresh();
}

void DriftPreview::setUnits(Units units) {
    rules_.setUnits(units);
    showUnits();
    refresh();
}

void DriftPreview::showUnits() {
    const QSignalBlocker quiet(units_box_);
    units_box_->setCurrentIndex(rules_.units() == Units::Centimetres ? 1 : 0);
}

void DriftPreview::refresh() {
    const bool marks = rules_.withMarks();
    const RugBounds bounds = rules_.rugBounds();
    for (int i = 0; i < DriftPreviewWindow::kRugs; ++i) {
        fit(rugs_[i], bounds.width, bounds.height);
        CanvasSurface& canvas = rugs_[i]->surface();
        canvas.clear();
        DrawRugAt(rules_.rugState(i), canvas, 0, 0, marks);
    }
    // Each caption as wide as its rug (or wide enough to read), wrapped to its full height.
    const int width = std::max(static_cast<int>(std::ceil(bounds.width)),
                               figures_[0]->fontMetrics().averageCharWidth() * kCaptionCharacters);
    const std::array<std::string, DriftPreviewWindow::kRugs> texts = rules_.captions();
    for (int i = 0; i < DriftPreviewWindow::kRugs; ++i)
        setWrappedText(*figures_[i], QString::fromStdString(texts[i]), width);
}

RatioExplorer::RatioExplorer(Form1& f) : QWidget(&f, Qt::Window), rules_(f.window()) {
    rules_.onDesignStep = [&f](const std::string& what) { recordDesignStep(f, what); };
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
    row_->setAccessibleName(QCoreApplication::translate("DriftPreview", "Rugs of nearby ratios"));
    ItemGridItems items;
    items.count = [this] { return static_cast<int>(rules_.rugs().size()); };
    items.name = [this](int i) { return QString::fromStdString(rules_.rugName(i)); };
    items.place = [this](int i) {
        const int w = static_cast<int>(rules_.rowLayout().cellWidth);
        // Inside the red frame round the design's ratio, so that both show on that rug.
        return QRect(i * w, 0, w, static_cast<int>(rules_.rowLayout().height))
            .adjusted(5, 5, -5, -5);
    };
    items.activate = [this](int i) {
        announce(this, QString::fromStdString(rules_.adoptSaying(i)));
    };
    makeItemGrid(row_, std::move(items));
}

void RatioExplorer::centre() {
    rules_.centre();
    refresh();
}

void RatioExplorer::refresh() {
    CanvasSurface& canvas = row_->surface();
    const bool moved = rules_.refresh(canvas.lineHeight());
    const RatioRowLayout& layout = rules_.rowLayout();
    fit(row_, layout.width, layout.height);
    scroll_->setFixedHeight(row_->height() + scroll_->horizontalScrollBar()->sizeHint().height() +
                            2 * scroll_->frameWidth());
    const QScreen* screen = this->screen();
    const int room =
        screen ? screen->availableGeometry().width() - 40 - 2 * kToolMargin : row_->width();
    scroll_->setMinimumWidth(std::min(row_->width() + 2 * scroll_->frameWidth(), room));
    canvas.clear();
    rules_.draw(canvas);
    note_->setText(QString::fromStdString(rules_.currentText()));
    row_->update();
    if (moved && rules_.current() >= 0) {
        // The keyboard starts on the framed rug, so that taking the focus does not scroll the
        // row back to its first.
        setCurrentItem(row_, rules_.current());
        // The framed rug in the middle of the view, now and once the window has its size.
        const auto toMiddle = [this] {
            const int current = rules_.current();
            if (current < 0)
                return;
            const int middle = static_cast<int>(rules_.rowLayout().cellWidth * (current + 0.5));
            scroll_->horizontalScrollBar()->setValue(middle - scroll_->viewport()->width() / 2);
        };
        toMiddle();
        QTimer::singleShot(0, this, toMiddle);
    }
}

bool RatioExplorer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == row_ && event->type() == QEvent::MouseButtonRelease) {
        const auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() == Qt::LeftButton) {
            rules_.adopt(rules_.rugAt(e->position().x(), e->position().y()));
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
