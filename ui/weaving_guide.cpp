// The weaving guide window: it presents the pick card, the re-planning figures and a band of
// the rug drawn by DrawRug; it computes and draws nothing of its own.
#include "ui/weaving_guide.h"

#include "ui/announce.h"

#include "io/weaving_progress_file.h"
#include "model/drift.h"
#include "model/prompt_checks.h"
#include "model/units.h"
#include "render/pick_card.h"
#include "render/qt/canvas_surface.h"
#include "render/rug_views.h"
#include "ui/form1.h"
#include "ui/tool_window.h"
#include "ui/undo.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace weftora {

namespace {

// Picks of the band on either side of the current one, and its width on the screen.
constexpr int kBandReach = 8;
constexpr int kBandWidth = 800;
// Each pick of the band at least this high on the screen.
constexpr int kBandPickHeight = 12;

// The card's lines from `from` on; the changes (from line 2) numbered as the measurement's
// "Change" field counts them, 0 being the colour at the selvedge.
QString lines(const std::vector<std::string>& text, std::size_t from) {
    QStringList out;
    for (std::size_t i = from; i < text.size(); ++i)
        out << (i >= 2 ? QStringLiteral("%1  ").arg(i - 2) : QString()) +
                   QString::fromStdString(text[i]);
    return out.join('\n');
}

QFont sized(QFont font, double points, bool bold) {
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// The ratio as the ratio prompt would take it typed: hundredths.
std::string ratioText(double ratio) {
    return Value::dbl(std::round(ratio * 100) / 100).plain();
}

} // namespace

WeavingGuide::WeavingGuide(Form1& f) : QWidget(&f, Qt::Window), f_(f) {
    setObjectName("WeavingGuide");
    setWindowTitle(QStringLiteral("Weaving guide"));
    setFocusPolicy(Qt::StrongFocus);
    frameToolWindow(*this, f);
    auto* top = new QVBoxLayout(this);
    frameLayout(*top);

    auto* heading = new QHBoxLayout;
    pickLabel_ = new QLabel;
    pickLabel_->setFont(sized(font(), kGuideLargePoints, true));
    heightLabel_ = new QLabel;
    heightLabel_->setFont(sized(font(), kGuideLargePoints, false));
    units_box_ = new QComboBox;
    units_box_->addItem(QStringLiteral("inches"));
    units_box_->addItem(QStringLiteral("cm"));
    // A fixed gap, not the style's spacing alone: large type with no room between reads as one
    // number ("pick 1 of 1920.25 in woven").
    heading->addWidget(pickLabel_);
    heading->addSpacing(kGuideHeadingGap);
    heading->addStretch(1);
    heading->addWidget(heightLabel_);
    heading->addWidget(units_box_);
    top->addLayout(heading);

    band_ = new QLabel;
    band_->setAlignment(Qt::AlignCenter);
    band_->setAccessibleName(QStringLiteral("The rug around the pick"));
    top->addWidget(band_);

    card_ = new QLabel;
    card_->setFont(sized(font(), 20, false));
    card_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    top->addWidget(card_, 1);

    auto* controls = new QGridLayout;
    auto* goToLabel = new QLabel(QStringLiteral("Go to pick"));
    controls->addWidget(goToLabel, 0, 0);
    goTo_ = new QLineEdit;
    goToLabel->setBuddy(goTo_);
    controls->addWidget(goTo_, 0, 1);
    auto* changeLabel = new QLabel(QStringLiteral("Change"));
    controls->addWidget(changeLabel, 1, 0);
    change_ = new QSpinBox;
    changeLabel->setBuddy(change_);
    controls->addWidget(change_, 1, 1);
    measuredUnits_ = new QLabel;
    controls->addWidget(measuredUnits_, 1, 2);
    measured_ = new QLineEdit;
    measuredUnits_->setBuddy(measured_);
    controls->addWidget(measured_, 1, 3);
    drift_ = new QLabel;
    drift_->setFont(sized(font(), 16, true));
    controls->addWidget(drift_, 2, 0, 1, 4);
    correctionKind_ = new QComboBox;
    correctionKind_->addItem(QStringLiteral("at the next selvedge"));
    correctionKind_->addItem(QStringLiteral("in the strip length per repeat"));
    auto* correctLabel = new QLabel(QStringLiteral("Correct"));
    correctLabel->setBuddy(correctionKind_);
    controls->addWidget(correctLabel, 3, 0);
    controls->addWidget(correctionKind_, 3, 1);
    correction_ = new QLabel;
    correction_->setFont(sized(font(), 16, false));
    controls->addWidget(correction_, 3, 2);
    adopt_ = new QPushButton(QStringLiteral("Adopt the corrected ratio"));
    controls->addWidget(adopt_, 3, 3);
    top->addLayout(controls);
    // The window never narrower than its layout needs: the figures that a measurement lengthens
    // must not squeeze the heading or the adopt button.
    top->setSizeConstraint(QLayout::SetMinimumSize);

    connect(goTo_, &QLineEdit::returnPressed, this, [this] {
        const std::optional<double> n = parseNumber(goTo_->text().toStdString());
        if (n && *n == std::floor(*n) && *n >= 1 && *n < 1e15)
            setPick(static_cast<std::int64_t>(*n));
        goTo_->clear();
        setFocus();
    });
    connect(units_box_, &QComboBox::currentIndexChanged, this,
            [this](int i) { setUnits(i == 1 ? Units::Centimetres : Units::Inches); });
    connect(measured_, &QLineEdit::returnPressed, this, [this] {
        const std::optional<double> at = parseNumber(measured_->text().toStdString());
        const double inches = at ? inchesFrom(*at, units_) : 0;
        if (at && measure(change_->value(), inches))
            measured_->clear();
        setFocus();
    });
    connect(correctionKind_, &QComboBox::currentIndexChanged, this, [this] { showPlan(); });
    connect(adopt_, &QPushButton::clicked, this, [this] { adoptCorrection(); });
    connect(&f, &Form1::designRedrawn, this, [this] {
        if (isVisible())
            refresh();
    });
    load();
}

std::string WeavingGuide::key() const {
    return f_.state().file.DesignPath;
}

std::string WeavingGuide::progressPath() const {
    return f_.platform().stateFolder() + "/" + kProgressFileName;
}

void WeavingGuide::load() {
    key_ = key();
    const ProgressBook book = readProgressFile(progressPath());
    const auto it = book.find(key_);
    progress_ = it == book.end() ? WeavingProgress{} : it->second;
    progress_.pick = std::clamp<std::int64_t>(progress_.pick, 1, rugPicks(f_.state().design));
    factor_.reset();
    if (!progress_.measurements.empty())
        factor_ = measuredFactor(f_.state(), progress_.measurements.back());
}

void WeavingGuide::save() {
    ProgressBook book = readProgressFile(progressPath());
    book[key_] = progress_;
    // A state folder that cannot be written leaves the guide working, only forgetful.
    writeProgressFile(progressPath(), book);
}

void WeavingGuide::setUnits(Units units) {
    units_ = units;
    {
        const QSignalBlocker quiet(units_box_);
        units_box_->setCurrentIndex(units == Units::Centimetres ? 1 : 0);
    }
    showPick();
    showPlan();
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
    const Measurement m{progress_.pick, change, at};
    const std::optional<double> factor = measuredFactor(f_.state(), m);
    if (!factor)
        return false;
    progress_.measurements.push_back(m);
    factor_ = factor;
    save();
    redrawRug();
    showPick();
    showPlan();
    return true;
}

bool WeavingGuide::adoptCorrection() {
    if (!factor_)
        return false;
    const Correction c = correctionFor(f_.state(), progress_.pick, *factor_);
    const std::string answer = ratioText(c.correctedRatio);
    if (checkAnswer(PromptParameter::RepeatRatio, answer) != AnswerVerdict::Accepted)
        return false;
    State& s = f_.state();
    if (s.design.RepeatRatio.number() == std::round(c.correctedRatio * 100) / 100)
        return false;
    s.design.RepeatRatio = Value::text(answer);
    f_.Label2->hide();
    f_.RedrawDesign();
    recordDesignStep(f_, "strip correction");
    return true;
}

void WeavingGuide::refresh() {
    if (key() != key_)
        load();
    progress_.pick = std::clamp<std::int64_t>(progress_.pick, 1, rugPicks(f_.state().design));
    redrawRug();
    showPick();
    showPlan();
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
    pickLabel_->setText(QStringLiteral("pick %1 of %2").arg(card.pick).arg(card.picks));
    heightLabel_->setText(QString::fromStdString(truncatedHundredths(inUnits(card.height, units_)) +
                                                 " " + unitName(units_) + " woven"));
    measuredUnits_->setText(QStringLiteral("really lands at (%1 from the selvedge)")
                                .arg(units_ == Units::Centimetres ? "cm" : "inches"));
    QString text = lines(pickCardLines(card, units_), 1);
    if (factor_) {
        const PickCard predicted = pickCard(driftedState(s, *factor_), progress_.pick);
        text += QStringLiteral("\n\nas it will come out:\n") +
                lines(pickCardLines(predicted, units_), 2);
    }
    card_->setText(text);
    // Each step is spoken: the pick and its first change.
    if (property("spokenPick").toLongLong() != card.pick) {
        setProperty("spokenPick", QVariant::fromValue<qlonglong>(card.pick));
        const std::vector<std::string> cardLines = pickCardLines(card, units_);
        QString said = QStringLiteral("Pick %1 of %2").arg(card.pick).arg(card.picks);
        for (std::size_t i = 1; i < std::min<std::size_t>(cardLines.size(), 3); ++i)
            said += QStringLiteral(", ") + QString::fromStdString(cardLines[i]);
        announce(this, said + '.');
    }
    change_->setRange(card.changes.size() > 1 ? 1 : 0,
                      std::max<int>(0, static_cast<int>(card.changes.size()) - 1));

    if (rugImage_.isNull()) {
        band_->clear();
        return;
    }
    // The band: kBandReach picks either side, the ones woven greyed, the current one framed.
    State geometry = s;
    ComputePixelsPerPick(geometry);
    const int ppp = static_cast<int>(std::max<std::int64_t>(geometry.PixelsPerPick, 1));
    const RugBounds exact = RugImageBounds(geometry), px = RugPixelBounds(geometry);
    const double bottom = exact.top + exact.height - px.top;
    const auto rowBelow = [&](std::int64_t pick) {
        return static_cast<int>(std::lround(bottom - static_cast<double>((pick - 1) * ppp)));
    };
    const std::int64_t low = std::max<std::int64_t>(1, progress_.pick - kBandReach);
    const std::int64_t high = std::min<std::int64_t>(card.picks, progress_.pick + kBandReach);
    const int y0 = std::max(0, rowBelow(high + 1));
    const int y1 = std::min(rugImage_.height(), rowBelow(low));
    if (y1 <= y0) {
        band_->clear();
        return;
    }
    const double sx = static_cast<double>(kBandWidth) / rugImage_.width();
    const double sy = std::max(sx, static_cast<double>(kBandPickHeight) / ppp);
    QImage band = rugImage_.copy(0, y0, rugImage_.width(), y1 - y0)
                      .scaled(kBandWidth, static_cast<int>(std::lround((y1 - y0) * sy)),
                              Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QPainter p(&band);
    const auto screenRow = [&](int row) { return static_cast<int>(std::lround((row - y0) * sy)); };
    const int doneTop = screenRow(rowBelow(progress_.pick));
    p.fillRect(QRect(0, doneTop, band.width(), band.height() - doneTop),
               QColor(128, 128, 128, 170));
    const int currentTop = screenRow(rowBelow(progress_.pick + 1));
    p.setPen(QPen(QColor(255, 0, 0), 3));
    p.drawRect(QRect(1, currentTop, band.width() - 3, doneTop - currentTop));
    p.end();
    band_->setPixmap(QPixmap::fromImage(band));
}

void WeavingGuide::showPlan() {
    adopt_->setEnabled(false);
    if (!factor_) {
        drift_->setText(QStringLiteral("No measurement yet: the picks come out as designed."));
        correction_->clear();
        return;
    }
    const Measurement& m = progress_.measurements.back();
    drift_->setText(QString::fromStdString(driftWords(*factor_) + " (measured on pick " +
                                           std::to_string(m.pick) + ")"));
    const Correction c = correctionFor(f_.state(), progress_.pick, *factor_);
    std::string text;
    if (correctionKind_->currentIndex() == 0) {
        text = (c.atSelvedge >= 0 ? "take up " : "let out ") +
               truncatedHundredths(inUnits(std::fabs(c.atSelvedge), units_)) + " " +
               unitName(units_) + " of strip at the end of this pick";
    } else {
        text = "cut each repeat " + truncatedHundredths(inUnits(std::fabs(c.perRepeat), units_)) +
               " " + unitName(units_) + " " + (c.perRepeat <= 0 ? "shorter" : "longer") +
               ": ratio " + ratioText(c.correctedRatio);
        adopt_->setEnabled(true);
    }
    correction_->setText(QString::fromStdString(text));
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
    showToolWindow(g, f);
    g.setFocus();
    return g;
}

void installGuideCommands(Form1& f) {
    f.addContextCommand(QStringLiteral("Weaving guide..."), {QKeySequence(Qt::Key_F5)}, [&f] {
         showWeavingGuide(f);
     })->setObjectName("weavingGuide");
}

} // namespace weftora
