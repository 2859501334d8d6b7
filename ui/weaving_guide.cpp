// The weaving guide window: it presents the pick card, the re-planning figures and a band of
// the rug drawn by DrawRug; it computes and draws nothing of its own.
#include "ui/weaving_guide.h"

#include "ui/announce.h"

#include "io/weaving_progress_file.h"
#include "model/drift.h"
#include "model/figures.h"
#include "model/prompt_checks.h"
#include "model/translation.h"
#include "model/units.h"
#include "render/guide_band.h"
#include "render/pick_card.h"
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
#include <cmath>

namespace weftora {

namespace {

// The band's least size, in pixels: every pick at least 6 high.
constexpr int kBandLeastWidth = 240;
constexpr int kBandLeastPickHeight = 6;
// Points of the card, and of the drift and correction lines.
constexpr double kCardPoints = 20;
constexpr double kPlanPoints = 16;
// The share of the screen the guide opens at, when its layout needs no more.
constexpr double kScreenShare = 0.75;
// The strip as measured runs between these times as long as designed, or the measurement is
// not taken.
constexpr double kLeastFactor = 0.5;
constexpr double kGreatestFactor = 2;
// Lines of the guide's message: what it says of a refused entry, a progress file it cannot
// use, or a ratio adopted.
constexpr int kMessageLines = 2;

// The card's lines from `from` on. The changes are numbered as the "Change" box counts them,
// from 1; the colour the pick starts with at the selvedge is no change and has no number.
QString lines(const std::vector<std::string>& text, std::size_t from) {
    QStringList out;
    for (std::size_t i = from; i < text.size(); ++i) {
        QString prefix;
        if (i == 2)
            prefix = QStringLiteral("    ");
        else if (i > 2)
            prefix = QStringLiteral("%1  ").arg(i - 2, 2);
        out << prefix + QString::fromStdString(text[i]);
    }
    return out.join('\n');
}

// The ratio as the ratio prompt would take it typed: hundredths.
std::string ratioText(double ratio) {
    return Value::dbl(std::round(ratio * 100) / 100).plain();
}

int widest(const QFontMetrics& fm, std::initializer_list<std::string> texts) {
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

WeavingGuide::WeavingGuide(Form1& f) : QWidget(&f, Qt::Window), f_(f) {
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
    band_->setAccessibleName(QStringLiteral("The rug around the pick"));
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
        const std::optional<double> n = typedFigure(goTo_->text());
        const std::int64_t picks = rugPicks(f_.state().design);
        if (n && *n == std::floor(*n) && *n >= 1 && *n <= static_cast<double>(picks)) {
            setPick(static_cast<std::int64_t>(*n));
        } else {
            showMessage(withArgs(
                translate("WeavingGuide", "The pick to go to is a whole number from 1 to %1."),
                {std::to_string(picks)}));
        }
        goTo_->clear();
        setFocus();
    });
    connect(units_box_, &QComboBox::currentIndexChanged, this,
            [this](int i) { setUnits(i == 1 ? Units::Centimetres : Units::Inches); });
    connect(measured_, &QLineEdit::returnPressed, this, [this] {
        const std::optional<double> at = typedFigure(measured_->text());
        if (!at || !std::isfinite(*at)) {
            showMessage(measurementRange());
        } else if (measure(change_->value(), inchesFrom(*at, units_))) {
            measured_->clear();
        }
        setFocus();
    });
    connect(correctionKind_, &QComboBox::currentIndexChanged, this, [this] { showPlan(); });
    connect(adopt_, &QPushButton::clicked, this, [this] { adoptCorrection(); });
    // What a screen reader hears of the controls beyond the card.
    remove_->setAccessibleDescription(
        QCoreApplication::translate("WeavingGuide", "Forgets the measurement chosen in the list"));
    clear_->setAccessibleDescription(
        QCoreApplication::translate("WeavingGuide", "Forgets every measurement of this design"));
    measurements_->setAccessibleDescription(QCoreApplication::translate(
        "WeavingGuide", "Each measurement taken: the pick, the change and where it landed"));
    message_->setAccessibleName(QCoreApplication::translate("WeavingGuide", "Guide message"));
    connect(remove_, &QPushButton::clicked, this,
            [this] { removeMeasurement(measurements_->currentRow()); });
    connect(clear_, &QPushButton::clicked, this, [this] { clearMeasurements(); });
    connect(measurements_, &QListWidget::currentRowChanged, this,
            [this](int row) { remove_->setEnabled(row >= 0); });
    connect(&f, &Form1::designRedrawn, this, [this] {
        if (isVisible())
            refresh();
    });
    units_ = startingUnits(f.platform());
    {
        const QSignalBlocker quiet(units_box_);
        units_box_->setCurrentIndex(units_ == Units::Centimetres ? 1 : 0);
    }
    load();
}

std::string WeavingGuide::key() const {
    return f_.state().file.DesignPath;
}

std::string WeavingGuide::progressPath() const {
    return f_.platform().stateFolder() + "/" + kProgressFileName;
}

void WeavingGuide::showMessage(const std::string& text) {
    message_->setText(QString::fromStdString(text));
    message_->setToolTip(message_->text());
    // Spoken as it appears: a refused measurement, the adopted ratio.
    if (!text.empty())
        announce(this, message_->text());
}

std::string WeavingGuide::measurementRange() const {
    const double width = f_.state().design.RugWidth.number();
    return withArgs(
        translate("WeavingGuide", "A measurement is the distance from the selvedge, from 0 to %1."),
        {localeDecimals(lengthText(inUnits(width, units_), units_))});
}

void WeavingGuide::load() {
    key_ = key();
    const ProgressFileRead read = readProgressFileChecked(progressPath());
    showMessage(read.problem);
    const ProgressBook& book = read.book;
    const auto it = book.find(key_);
    progress_ = it == book.end() ? WeavingProgress{} : it->second;
    progress_.pick = std::clamp<std::int64_t>(progress_.pick, 1, rugPicks(f_.state().design));
    factor_.reset();
    if (!progress_.measurements.empty())
        factor_ = measuredFactor(f_.state(), progress_.measurements.back());
}

void WeavingGuide::save() {
    const ProgressFileRead read = readProgressFileChecked(progressPath());
    ProgressBook book = read.book;
    book[key_] = progress_;
    // A state folder that cannot be written leaves the guide working, only forgetful, and says so.
    const SaveResult saved = saveProgressFile(progressPath(), book);
    if (!saved.ok)
        showMessage(read.problem.empty() ? "The progress could not be kept in " + progressPath() +
                                               ": " + saved.reason
                                         : read.problem);
    else if (!read.problem.empty())
        showMessage(read.problem);
}

void WeavingGuide::setUnits(Units units) {
    units_ = units;
    {
        const QSignalBlocker quiet(units_box_);
        units_box_->setCurrentIndex(units == Units::Centimetres ? 1 : 0);
    }
    rememberUnits(f_.platform(), units);
    showPick();
    showPlan();
    showMeasurements();
}

void WeavingGuide::setPick(std::int64_t pick) {
    pick = std::clamp<std::int64_t>(pick, 1, rugPicks(f_.state().design));
    if (pick == progress_.pick)
        return;
    progress_.pick = pick;
    save();
    showPick();
    showPlan();
}

bool WeavingGuide::measure(int change, double at) {
    if (!std::isfinite(at) || at < 0 || at > f_.state().design.RugWidth.number()) {
        showMessage(measurementRange());
        return false;
    }
    const Measurement m{progress_.pick, change, at};
    const std::optional<double> factor = measuredFactor(f_.state(), m);
    // A strip that ran half or twice as long as designed is a measurement taken amiss.
    if (!factor || !(*factor > kLeastFactor && *factor < kGreatestFactor)) {
        showMessage(withArgs(
            translate("WeavingGuide", "That measurement does not fit change %1 of this pick."),
            {std::to_string(change)}));
        return false;
    }
    showMessage({});
    progress_.measurements.push_back(m);
    afterMeasurementsChanged();
    return true;
}

void WeavingGuide::removeMeasurement(int i) {
    if (i < 0 || i >= static_cast<int>(progress_.measurements.size()))
        return;
    progress_.measurements.erase(progress_.measurements.begin() + i);
    afterMeasurementsChanged();
}

void WeavingGuide::clearMeasurements() {
    progress_.measurements.clear();
    afterMeasurementsChanged();
}

void WeavingGuide::afterMeasurementsChanged() {
    factor_.reset();
    if (!progress_.measurements.empty())
        factor_ = measuredFactor(f_.state(), progress_.measurements.back());
    adopted_.reset();
    save();
    redrawRug();
    showPick();
    showPlan();
    showMeasurements();
}

std::optional<std::string> WeavingGuide::adoptableRatio() const {
    if (!factor_ || correctionKind_->currentIndex() != 1)
        return std::nullopt;
    const State& s = f_.state();
    const Correction c = correctionFor(s, progress_.pick, *factor_);
    const std::string answer = ratioText(c.correctedRatio);
    if (checkAnswer(PromptParameter::RepeatRatio, answer) != AnswerVerdict::Accepted)
        return std::nullopt;
    if (s.design.RepeatRatio.number() == std::round(c.correctedRatio * 100) / 100)
        return std::nullopt;
    if (adopted_ && *adopted_ == s.design.RepeatRatio.number())
        return std::nullopt;
    return answer;
}

bool WeavingGuide::adoptCorrection() {
    const std::optional<std::string> answer = adoptableRatio();
    if (!answer)
        return false;
    State& s = f_.state();
    s.design.RepeatRatio = Value::text(*answer);
    // Once taken, the same measurements would correct the corrected ratio again: the button
    // waits until the ratio is another (an undo, or a measurement since).
    adopted_ = s.design.RepeatRatio.number();
    f_.hideMessage();
    f_.RedrawDesign();
    recordDesignStep(f_, translate("Undo", "strip correction"));
    refresh();
    showMessage(
        withArgs(translate("WeavingGuide", "The ratio is now %1. Ctrl+Z undoes it."), {*answer}));
    return true;
}

void WeavingGuide::refresh() {
    if (key() != key_)
        load();
    progress_.pick = std::clamp<std::int64_t>(progress_.pick, 1, rugPicks(f_.state().design));
    holdWidths();
    redrawRug();
    showPick();
    showPlan();
    showMeasurements();
}

void WeavingGuide::holdWidths() {
    const State& s = f_.state();
    const std::int64_t picks = rugPicks(s.design);
    const std::string most = std::to_string(picks);
    const double tall = pickCard(s, picks).height;
    // The held widths are those of the texts as the reader's language writes them.
    const auto inLanguage = [](const char* text) {
        return QCoreApplication::translate("WeavingGuide", text).toStdString();
    };
    const auto height = [&](Units u) {
        return withArgs(inLanguage("%1 woven"), {localeDecimals(lengthText(inUnits(tall, u), u))});
    };
    const int gap = 2 * pickLabel_->margin() + 4;
    pickLabel_->setMinimumWidth(
        widest(pickLabel_->fontMetrics(), {withArgs(inLanguage("pick %1 of %2"), {most, most})}) +
        gap);
    heightLabel_->setMinimumWidth(
        widest(heightLabel_->fontMetrics(), {height(Units::Inches), height(Units::Centimetres)}) +
        gap);
    measuredUnits_->setMinimumWidth(
        widest(
            measuredUnits_->fontMetrics(),
            {withArgs(inLanguage("really lands at (%1 from the selvedge)"), {inLanguage("inches")}),
             withArgs(inLanguage("really lands at (%1 from the selvedge)"), {"cm"})}) +
        gap);
    // The longest the plan's lines can be: a drift of tens of percent, lengths of thousands.
    drift_->setMinimumWidth(
        widest(drift_->fontMetrics(),
               {inLanguage("No measurement yet: the picks come out as designed."),
                withArgs(inLanguage("%1 (measured on pick %2)"),
                         {withArgs(translate("PickCard", "the strip runs %1 percent short"),
                                   {localeDecimals("99.9")}),
                          most})}) +
        gap);
    correction_->setMinimumWidth(
        widest(correction_->fontMetrics(),
               {withArgs(inLanguage("take up %1 of strip at the end of this pick"),
                         {localeDecimals("9999.99 in")}),
                withArgs(inLanguage("let out %1 of strip at the end of this pick"),
                         {localeDecimals("9999.99 in")}),
                withArgs(inLanguage("cut each repeat %1 shorter: ratio %2"),
                         {localeDecimals("9999.99 in"), "99.99"}),
                withArgs(inLanguage("cut each repeat %1 longer: ratio %2"),
                         {localeDecimals("9999.99 in"), "99.99"})}) +
        gap);
    for (QLabel* l : {pickLabel_, heightLabel_, measuredUnits_, drift_, correction_})
        l->setMinimumHeight(l->fontMetrics().height() + gap);
}

void WeavingGuide::redrawRug() {
    State s = factor_ ? driftedState(f_.state(), *factor_) : f_.state();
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
    const State& s = f_.state();
    const PickCard card = pickCard(s, progress_.pick);
    pickLabel_->setText(QCoreApplication::translate("WeavingGuide", "pick %1 of %2")
                            .arg(card.pick)
                            .arg(card.picks));
    heightLabel_->setText(QCoreApplication::translate("WeavingGuide", "%1 woven")
                              .arg(localeFigure(lengthText(inUnits(card.height, units_), units_))));
    measuredUnits_->setText(
        QCoreApplication::translate("WeavingGuide", "really lands at (%1 from the selvedge)")
            .arg(units_ == Units::Centimetres
                     ? QStringLiteral("cm")
                     : QCoreApplication::translate("WeavingGuide", "inches")));
    QString text = lines(pickCardLines(card, units_), 1);
    if (factor_) {
        const PickCard predicted = pickCard(driftedState(s, *factor_), progress_.pick);
        text += QCoreApplication::translate("WeavingGuide", "\n\nas it will come out:\n") +
                lines(pickCardLines(predicted, units_), 2);
    }
    card_->setText(text);
    // Each step is spoken: the pick, its selvedge and its first change.
    if (property("spokenPick").toLongLong() != card.pick) {
        setProperty("spokenPick", QVariant::fromValue<qlonglong>(card.pick));
        const std::vector<std::string> cardLines = pickCardLines(card, units_);
        QString said = QStringLiteral("Pick %1 of %2").arg(card.pick).arg(card.picks);
        for (std::size_t i = 1; i < std::min<std::size_t>(cardLines.size(), 3); ++i)
            said += QStringLiteral(", ") + QString::fromStdString(cardLines[i]);
        announce(this, said + '.');
    }
    // The changes the box counts are the card's numbered lines: 1 to the last. A pick of one
    // colour has none, and nothing to measure.
    const int changes = std::max<int>(0, static_cast<int>(card.changes.size()) - 1);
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
    const GuideBand g = guideBand(f_.state(), progress_.pick, rugImage_.width(), rugImage_.height(),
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
    if (!factor_) {
        drift_->setText(QCoreApplication::translate(
            "WeavingGuide", "No measurement yet: the picks come out as designed."));
        correction_->clear();
        adopt_->setEnabled(false);
        return;
    }
    const Measurement& m = progress_.measurements.back();
    drift_->setText(QCoreApplication::translate("WeavingGuide", "%1 (measured on pick %2)")
                        .arg(QString::fromStdString(driftWords(*factor_)))
                        .arg(m.pick));
    const Correction c = correctionFor(f_.state(), progress_.pick, *factor_);
    std::string text;
    if (correctionKind_->currentIndex() == 0) {
        text = withArgs(
            c.atSelvedge >= 0
                ? translate("WeavingGuide", "take up %1 of strip at the end of this pick")
                : translate("WeavingGuide", "let out %1 of strip at the end of this pick"),
            {localeDecimals(lengthText(inUnits(std::fabs(c.atSelvedge), units_), units_))});
    } else {
        text = withArgs(
            c.perRepeat <= 0 ? translate("WeavingGuide", "cut each repeat %1 shorter: ratio %2")
                             : translate("WeavingGuide", "cut each repeat %1 longer: ratio %2"),
            {localeDecimals(lengthText(inUnits(std::fabs(c.perRepeat), units_), units_)),
             ratioText(c.correctedRatio)});
    }
    correction_->setText(QString::fromStdString(text));
    adopt_->setEnabled(adoptableRatio().has_value());
}

void WeavingGuide::showMeasurements() {
    measurements_->clear();
    for (const Measurement& m : progress_.measurements)
        measurements_->addItem(QString::fromStdString(
            "pick " + std::to_string(m.pick) + ", change " + std::to_string(m.change) + " at " +
            lengthText(inUnits(m.at, units_), units_)));
    remove_->setEnabled(false);
    clear_->setEnabled(!progress_.measurements.empty());
}

void WeavingGuide::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    showBand();
}

void WeavingGuide::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Right:
        setPick(progress_.pick + 1);
        return;
    case Qt::Key_Backspace:
    case Qt::Key_Left:
        setPick(progress_.pick - 1);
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
        g.resize(want.expandedTo(g.minimumSizeHint()).boundedTo(room - QSize(16, 40)));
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
