// The weaving guide's view: widgets that show what window/weaving_guide.h holds and pass keys
// and clicks to it, and the band cut from the rug DrawRug draws; it computes nothing of its own.
#include "ui/weaving_guide.h"

#include "ui/announce.h"

#include "render/guide_band.h"
#include "render/qt/canvas_surface.h"
#include "render/rug_views.h"
#include "ui/form1.h"
#include "ui/locale_figures.h"
#include "ui/tool_window.h"
#include "ui/undo.h"
#include "ui/units_choice.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

namespace weftora {

namespace {

// The band's least size, in pixels: every pick at least 6 high.
constexpr int kBandLeastWidth = 240;
constexpr int kBandLeastPickHeight = 6;
// Where the plan's lines wrap (a long language on a small screen), the band gives them room.
constexpr int kBandLeastWrappedPickHeight = 4;
// Points of the card, and of the drift and correction lines.
constexpr double kCardPoints = 20;
constexpr double kPlanPoints = 16;
// The share of the screen the guide opens at, when its layout needs no more.
constexpr double kScreenShare = 0.75;
// What the window's frame takes of the screen, across and down, in pixels.
constexpr QSize kFrameRoom(16, 40);
// Lines of the guide's message: what it says of a refused entry, a progress file it cannot
// use, or a ratio adopted.
constexpr int kMessageLines = 2;

int widest(const QFontMetrics& fm, const std::vector<std::string>& texts) {
    int w = 0;
    for (const std::string& t : texts)
        w = std::max(w, fm.horizontalAdvance(QString::fromStdString(t)));
    return w;
}

// A label whose width the guide holds (holdWidths), whatever its text of the moment.
QLabel* heldLabel(double points, bool bold) {
    auto* l = new QLabel;
    l->setFont(toolFont(points, bold));
    // At least the width held for it (a layout gives an ignored size nothing, and the label
    // would spill over its neighbour); more when the window has it.
    l->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return l;
}

} // namespace

WeavingGuide::WeavingGuide(Form1& f)
    : QWidget(&f, Qt::Window), f_(f), rules_(f.window(), startingUnits(f.platform())) {
    setObjectName("WeavingGuide");
    setWindowTitle(QCoreApplication::translate("WeavingGuide", "Weaving guide"));
    setFocusPolicy(Qt::StrongFocus);
    frameToolWindow(*this, f);
    auto* top = new QVBoxLayout(this);
    frameLayout(*top);

    // The heading in two lines, so that the large type fits a small screen.
    auto* heading = new QGridLayout;
    pickLabel_ = heldLabel(kGuideLargePoints, true);
    pickLabel_->setObjectName("pick");
    heightLabel_ = heldLabel(kGuideLargePoints, false);
    heightLabel_->setObjectName("height");
    units_box_ = new QComboBox;
    units_box_->setObjectName("units");
    units_box_->addItem(QCoreApplication::translate("WeavingGuide", "inches"));
    units_box_->addItem(QStringLiteral("cm"));
    units_box_->setAccessibleName(QCoreApplication::translate("WeavingGuide", "Units"));
    heading->addWidget(pickLabel_, 0, 0);
    heading->addWidget(units_box_, 0, 1, Qt::AlignRight | Qt::AlignTop);
    heading->addWidget(heightLabel_, 1, 0, 1, 2);
    heading->setColumnStretch(0, 1);
    top->addLayout(heading);

    // The band takes what room the window has: F11 gives it the screen.
    band_ = new QLabel;
    band_->setObjectName("band");
    band_->setAlignment(Qt::AlignCenter);
    band_->setAccessibleName(
        QCoreApplication::translate("WeavingGuide", "The rug around the pick"));
    band_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    band_->setMinimumSize(kBandLeastWidth, (2 * kBandReach + 1) * kBandLeastPickHeight);
    top->addWidget(band_, 3);

    // The card scrolls inside the window when it has more changes than fit.
    card_ = new QLabel;
    card_->setObjectName("card");
    card_->setFont(toolFont(kCardPoints));
    card_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    // Reached by Tab too, so that the keyboard can read and copy the card as well as the mouse.
    card_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    card_->setFocusPolicy(Qt::StrongFocus);
    cardScroll_ = new QScrollArea;
    cardScroll_->setObjectName("cardScroller");
    cardScroll_->setWidget(card_);
    cardScroll_->setWidgetResizable(true);
    cardScroll_->setFocusPolicy(Qt::NoFocus);
    cardScroll_->setMinimumHeight(3 * QFontMetrics(card_->font()).lineSpacing());
    cardScroll_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);

    // The measurements taken, listed, each one to forget.
    measurements_ = new QListWidget;
    measurements_->setObjectName("measurements");
    measurements_->setAccessibleName(QCoreApplication::translate("WeavingGuide", "Measurements"));
    measurements_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    remove_ = new QPushButton(QCoreApplication::translate("WeavingGuide", "Remove"));
    remove_->setObjectName("removeMeasurement");
    clear_ = new QPushButton(QCoreApplication::translate("WeavingGuide", "Clear all"));
    clear_->setObjectName("clearMeasurements");
    auto* measuredSide = new QVBoxLayout;
    auto* measurementsLabel =
        new QLabel(QCoreApplication::translate("WeavingGuide", "Measurements"));
    measurementsLabel->setBuddy(measurements_);
    measuredSide->addWidget(measurementsLabel);
    measuredSide->addWidget(measurements_, 1);
    measuredSide->addLayout(buttonRow({remove_, clear_}, nullptr));
    auto* middle = new QHBoxLayout;
    middle->addWidget(cardScroll_, 3);
    middle->addLayout(measuredSide, 2);
    top->addLayout(middle, 4);

    auto* controls = new QGridLayout;
    auto* goToLabel = new QLabel(QCoreApplication::translate("WeavingGuide", "Go to pick"));
    controls->addWidget(goToLabel, 0, 0);
    goTo_ = new QLineEdit;
    goTo_->setObjectName("goTo");
    goToLabel->setBuddy(goTo_);
    controls->addWidget(goTo_, 0, 1);
    auto* changeLabel = new QLabel(QCoreApplication::translate("WeavingGuide", "Change"));
    controls->addWidget(changeLabel, 1, 0);
    change_ = new QSpinBox;
    change_->setObjectName("change");
    changeLabel->setBuddy(change_);
    controls->addWidget(change_, 1, 1);
    measuredUnits_ = heldLabel(font().pointSizeF(), false);
    controls->addWidget(measuredUnits_, 1, 2);
    measured_ = new QLineEdit;
    measured_->setObjectName("measured");
    measuredUnits_->setBuddy(measured_);
    controls->addWidget(measured_, 1, 3);
    drift_ = heldLabel(kPlanPoints, true);
    drift_->setObjectName("drift");
    correctionKind_ = new QComboBox;
    correctionKind_->setObjectName("correctionKind");
    correctionKind_->addItem(QCoreApplication::translate("WeavingGuide", "at the next selvedge"));
    correctionKind_->addItem(
        QCoreApplication::translate("WeavingGuide", "in the strip length per repeat"));
    auto* correctLabel = new QLabel(QCoreApplication::translate("WeavingGuide", "Correct"));
    correctLabel->setBuddy(correctionKind_);
    controls->addWidget(correctLabel, 2, 0);
    controls->addWidget(correctionKind_, 2, 1, 1, 2);
    adopt_ =
        new QPushButton(QCoreApplication::translate("WeavingGuide", "Adopt the corrected ratio"));
    adopt_->setObjectName("adopt");
    controls->addWidget(adopt_, 2, 3, Qt::AlignLeft);
    controls->setColumnStretch(3, 1);
    correction_ = heldLabel(kPlanPoints, false);
    correction_->setObjectName("correction");
    message_ = new QLabel;
    message_->setObjectName("guideMessage");
    message_->setWordWrap(true);
    message_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    message_->setFixedHeight(kMessageLines * message_->fontMetrics().lineSpacing() + 4);
    // The plan's lines below the fields, each the window's width: a grid would share their
    // width out among its columns and ask for more than they need.
    top->addLayout(controls);
    top->addWidget(drift_);
    top->addWidget(correction_);
    top->addWidget(message_);

    connect(goTo_, &QLineEdit::returnPressed, this, [this] {
        rules_.goTo(typedFigure(goTo_->text()));
        goTo_->clear();
        setFocus();
    });
    connect(units_box_, &QComboBox::currentIndexChanged, this,
            [this](int i) { setUnits(i == 1 ? Units::Centimetres : Units::Inches); });
    connect(measured_, &QLineEdit::returnPressed, this, [this] {
        if (rules_.measureTyped(change_->value(), typedFigure(measured_->text())))
            measured_->clear();
        setFocus();
    });
    connect(correctionKind_, &QComboBox::currentIndexChanged, this, [this](int i) {
        rules_.setCorrectionKind(i == 1 ? CorrectionKind::PerRepeat : CorrectionKind::AtSelvedge);
    });
    connect(adopt_, &QPushButton::clicked, this, [this] { rules_.adoptCorrection(); });
    // What a screen reader hears of the controls beyond the card.
    remove_->setAccessibleDescription(
        QCoreApplication::translate("WeavingGuide", "Forgets the measurement chosen in the list"));
    clear_->setAccessibleDescription(
        QCoreApplication::translate("WeavingGuide", "Forgets every measurement of this design"));
    measurements_->setAccessibleDescription(QCoreApplication::translate(
        "WeavingGuide", "Each measurement taken: the pick, the change and where it landed"));
    message_->setAccessibleName(QCoreApplication::translate("WeavingGuide", "Guide message"));
    connect(remove_, &QPushButton::clicked, this,
            [this] { rules_.removeMeasurement(measurements_->currentRow()); });
    connect(clear_, &QPushButton::clicked, this, [this] { rules_.clearMeasurements(); });
    connect(measurements_, &QListWidget::currentRowChanged, this,
            [this](int row) { remove_->setEnabled(row >= 0); });
    connect(&f, &Form1::designRedrawn, this, [this] {
        if (isVisible())
            refresh();
    });
    rules_.onDesignStep = [&f](const std::string& what) { recordDesignStep(f, what); };
    rules_.onChanged = [this](GuideWindow::Part part) { show(part); };
    {
        const QSignalBlocker quiet(units_box_);
        units_box_->setCurrentIndex(rules_.units() == Units::Centimetres ? 1 : 0);
    }
    // What the progress file had to say as the guide opened.
    show(GuideWindow::Part::Message);
}

void WeavingGuide::show(GuideWindow::Part part) {
    switch (part) {
    case GuideWindow::Part::Design:
        holdWidths();
        redrawRug();
        showPick();
        showPlan();
        showMeasurements();
        break;
    case GuideWindow::Part::Pick:
        showPick();
        break;
    case GuideWindow::Part::Plan:
        showPlan();
        break;
    case GuideWindow::Part::Measurements:
        showMeasurements();
        break;
    case GuideWindow::Part::Rug:
        redrawRug();
        break;
    case GuideWindow::Part::Message:
        showMessage(rules_.message());
        break;
    }
}

void WeavingGuide::showMessage(const std::string& text) {
    message_->setText(QString::fromStdString(text));
    message_->setToolTip(message_->text());
    // Spoken as it appears: a refused measurement, the adopted ratio.
    if (!text.empty())
        announce(this, message_->text());
}

void WeavingGuide::setUnits(Units units) {
    {
        const QSignalBlocker quiet(units_box_);
        units_box_->setCurrentIndex(units == Units::Centimetres ? 1 : 0);
    }
    rules_.setUnits(units);
}

void WeavingGuide::holdWidths() {
    // The held widths are those of the texts as the reader's language writes them.
    const GuideWindow::LongestTexts longest = rules_.longestTexts();
    const int gap = 2 * pickLabel_->margin() + 4;
    const auto hold = [gap](QLabel* l, const std::vector<std::string>& texts) {
        l->setMinimumWidth(widest(l->fontMetrics(), texts) + gap);
        l->setMinimumHeight(l->fontMetrics().height() + gap);
    };
    hold(pickLabel_, longest.pick);
    hold(heightLabel_, longest.height);
    hold(measuredUnits_, longest.measured);
    // The plan's lines are as wide as the window: where a language's longest line is wider than
    // the screen has room for, it wraps, at a height that holds for every line it can show.
    const QScreen* screen = f_.screen();
    const QMargins margins = layout()->contentsMargins();
    const int room = (screen ? screen->availableGeometry().width() : 1024) - kFrameRoom.width() -
                     margins.left() - margins.right();
    bool wrapped = false;
    for (const auto& [label, texts] :
         {std::pair{drift_, &longest.drift}, std::pair{correction_, &longest.correction}}) {
        const QFontMetrics fm = label->fontMetrics();
        const bool wraps = widest(fm, *texts) + gap > room;
        wrapped = wrapped || wraps;
        label->setWordWrap(wraps);
        if (!wraps) {
            label->setMaximumHeight(QWIDGETSIZE_MAX);
            hold(label, *texts);
            continue;
        }
        int tallest = fm.height();
        for (const std::string& t : *texts)
            tallest = std::max(tallest, fm.boundingRect(QRect(0, 0, room - gap, 0),
                                                        Qt::TextWordWrap, QString::fromStdString(t))
                                            .height());
        label->setMinimumWidth(room);
        label->setFixedHeight(tallest + gap);
    }
    band_->setMinimumSize(kBandLeastWidth,
                          (2 * kBandReach + 1) *
                              (wrapped ? kBandLeastWrappedPickHeight : kBandLeastPickHeight));
}

void WeavingGuide::redrawRug() {
    const State s = rules_.rugState();
    const RugBounds b = RugPixelBounds(s);
    if (b.width < 1 || b.height < 1) {
        rugImage_ = QImage();
        return;
    }
    CanvasSurface canvas(static_cast<int>(b.width), static_cast<int>(b.height), kViewBackground);
    canvas.clear();
    DrawRugAt(s, canvas, 0, 0);
    rugImage_ = canvas.image().copy();
}

void WeavingGuide::showPick() {
    pickLabel_->setText(QString::fromStdString(rules_.pickText()));
    heightLabel_->setText(QString::fromStdString(rules_.heightText()));
    measuredUnits_->setText(QString::fromStdString(rules_.measuredText()));
    card_->setText(QString::fromStdString(rules_.cardText()));
    // Each step is spoken: the pick, its selvedge and its first change.
    if (property("spokenPick").toLongLong() != rules_.pick()) {
        setProperty("spokenPick", QVariant::fromValue<qlonglong>(rules_.pick()));
        announce(this, QString::fromStdString(rules_.spokenPick()));
    }
    // A pick of one colour has no change, and nothing to measure.
    const int changes = rules_.changeCount();
    change_->setRange(changes > 0 ? 1 : 0, changes);
    change_->setEnabled(changes > 0);
    showBand();
}

void WeavingGuide::showBand() {
    if (rugImage_.isNull() || band_->width() < 1 || band_->height() < 1) {
        band_->clear();
        return;
    }
    // The band: kBandReach picks either side, the ones woven greyed, the current one framed;
    // the rug's width across the band's, each pick an equal share of its height.
    const GuideBand g = guideBand(f_.state(), rules_.pick(), rugImage_.width(), rugImage_.height(),
                                  band_->width(), band_->height());
    if (!g.shown) {
        band_->clear();
        return;
    }
    QImage band = rugImage_.copy(0, g.rowTop, rugImage_.width(), g.rowBottom - g.rowTop)
                      .scaled(g.width, g.height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QPainter p(&band);
    p.fillRect(QRect(0, g.doneTop, band.width(), band.height() - g.doneTop),
               QColor(128, 128, 128, 170));
    p.setPen(QPen(QColor(255, 0, 0), 3));
    p.drawRect(QRect(1, g.currentTop, band.width() - 3, g.doneTop - g.currentTop));
    p.end();
    band_->setPixmap(QPixmap::fromImage(band));
}

void WeavingGuide::showPlan() {
    drift_->setText(QString::fromStdString(rules_.driftText()));
    correction_->setText(QString::fromStdString(rules_.correctionText()));
    adopt_->setEnabled(rules_.canAdopt());
}

void WeavingGuide::showMeasurements() {
    measurements_->clear();
    for (const std::string& m : rules_.measurementTexts())
        measurements_->addItem(QString::fromStdString(m));
    remove_->setEnabled(false);
    clear_->setEnabled(rules_.canClear());
}

void WeavingGuide::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    showBand();
}

void WeavingGuide::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Right:
        setPick(rules_.pick() + 1);
        return;
    case Qt::Key_Backspace:
    case Qt::Key_Left:
        setPick(rules_.pick() - 1);
        return;
    case Qt::Key_Home:
        setPick(1);
        return;
    case Qt::Key_F11:
        if (isFullScreen())
            showNormal();
        else
            showFullScreen();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

WeavingGuide& showWeavingGuide(Form1& f) {
    WeavingGuide& g = toolWindow<WeavingGuide>(f, QStringLiteral("WeavingGuide"),
                                               [&f] { return new WeavingGuide(f); });
    g.refresh();
    if (!g.sized_) {
        // One size from the screen and the layout's least, whatever the pick and the units.
        g.sized_ = true;
        const QScreen* screen = f.screen();
        const QSize room = screen ? screen->availableGeometry().size() : QSize(1024, 768);
        const QSize want(static_cast<int>(room.width() * kScreenShare),
                         static_cast<int>(room.height() * kScreenShare));
        g.resize(want.expandedTo(g.minimumSizeHint()).boundedTo(room - kFrameRoom));
    }
    showToolWindow(g, f);
    g.setFocus();
    return g;
}

void installGuideCommands(Form1& f) {
    f.addContextCommand(QCoreApplication::translate("WeavingGuide", "Weaving guide..."),
                        {QKeySequence(Qt::Key_F5)}, [&f] { showWeavingGuide(f); })
        ->setObjectName("weavingGuide");
}

} // namespace weftora
