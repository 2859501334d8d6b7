// Accessible names, descriptions and tooltips. The captions stay as designed (the parameter
// buttons have none); what a screen reader says and what a tooltip shows is set here, beside
// them. Labels whose text changes (the welcome text, the message line, the editors' prompts)
// keep their text as their name, so a reader hears what the window shows.
#include "ui/accessibility.h"
#include "model/translation.h"

#include "model/colour_names.h"
#include "model/list_reading.h"
#include "ui/form1.h"
#include "ui/form3.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QHelpEvent>
#include <QMenuBar>
#include <QToolTip>
#include <cmath>

namespace weftora {

namespace {

void describe(QWidget* w, const QString& name, const QString& description) {
    if (!name.isEmpty())
        w->setAccessibleName(name);
    w->setAccessibleDescription(description);
}

const QString kChartSummary =
    QStringLiteral("The 90 palette colours in ten rows of nine numbered cells; each cell's "
                   "tooltip gives its number, colour name and RGB.");

// Naming 90 colours takes 12,000 colour differences: worked out when the chart is first shown
// (it is hidden until the colour editor opens), not on every start of the program.
QString chartDescription(const Palette& palette) {
    QStringList cells;
    for (int n = 1; n <= 90; ++n)
        cells << QStringLiteral("%1 %2").arg(n).arg(
            QString::fromUtf8(nearestNamedColour(palette.entries[n]).name));
    return kChartSummary + ' ' + cells.join(QStringLiteral(", ")) + '.';
}

// Shows the chart cell's tooltip where the pointer rests on the picture box, and names every
// cell for a screen reader once the chart is first shown.
class ChartTooltips : public QObject {
  public:
    explicit ChartTooltips(Form1& f) : QObject(f.chartWidget()), f_(f) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ShowToParent && !named_) {
            named_ = true;
            f_.chartWidget()->setAccessibleDescription(chartDescription(f_.state().palette));
        }
        if (event->type() != QEvent::ToolTip)
            return QObject::eventFilter(watched, event);
        auto* help = static_cast<QHelpEvent*>(event);
        const QString tip = chartCellTooltip(f_.state(), help->pos().x(), help->pos().y());
        if (tip.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), tip, f_.chartWidget());
        }
        return true;
    }

  private:
    Form1& f_;
    bool named_ = false;
};

const QString kColourTextDescription = QStringLiteral(
    "One colour number from the chart, 1 to 90, for each segment, separated by blanks.");

// The colour box's description names the colours typed so far, so that a reader who cannot see
// the chart hears what each number is.
void describeTypedColours(Form1& f) {
    const State& s = f.state();
    const ListReading r =
        readColors(f.textBox(Control::ColourBox)->text().toStdString(), s.design, s.saved);
    QString d = kColourTextDescription;
    if (writesList(r.outcome) && !r.values.empty()) {
        QStringList typed;
        for (const Value& v : r.values) {
            const double n = v.number();
            typed << QString::fromStdString(
                describePaletteColour(static_cast<int>(n), s.palette.colour(n)));
        }
        d += QCoreApplication::translate("Accessibility", " Typed: ") +
             typed.join(QStringLiteral("; ")) + '.';
    }
    f.textBox(Control::ColourBox)->setAccessibleDescription(d);
}

// Every cell of the chart by number and name, for a reader who cannot point at the cells.

} // namespace

QString chartCellTooltip(const State& s, int x, int y) {
    // The cells as the chart draws them: 400 reference units square, nine to a row.
    const Layout& layout = s.layout;
    const double column = std::floor(x * static_cast<double>(layout.ScaleX) / 400.0);
    const double row = std::floor(y * static_cast<double>(layout.ScaleY) / 400.0);
    if (!(column >= 0 && column < 9 && row >= 0 && row < 10))
        return {};
    const int n = static_cast<int>(row) * 9 + static_cast<int>(column) + 1;
    return QString::fromStdString(describePaletteColour(n, s.palette.entries[n]));
}

void installAccessibility(Form1& f) {
    f.setAccessibleDescription(QCoreApplication::translate(
        "Accessibility",
        "Weftora: the design summary on the left, the woven rug on the right, the parameter "
        "buttons at the left edge. A right click or Shift+F10 opens more commands."));

    struct Parameter {
        QPushButton* button;
        const char* name;
        const char* tip;
    };
    for (const Parameter& p : {
             Parameter{f.button(Control::RugWidthButton),
                       WEFTORA_TRANSLATE_NOOP("Accessibility", "Rug width"),
                       WEFTORA_TRANSLATE_NOOP("Accessibility", "Change the rug width")},
             Parameter{f.button(Control::RugLengthButton),
                       WEFTORA_TRANSLATE_NOOP("Accessibility", "Rug length"),
                       WEFTORA_TRANSLATE_NOOP("Accessibility", "Change the rug length")},
             Parameter{f.button(Control::PicksPerInchButton),
                       WEFTORA_TRANSLATE_NOOP("Accessibility", "Picks per inch"),
                       WEFTORA_TRANSLATE_NOOP("Accessibility", "Change the picks per inch")},
             Parameter{
                 f.button(Control::UnwovenWidthButton),
                 WEFTORA_TRANSLATE_NOOP("Accessibility", "Unwoven weft width"),
                 WEFTORA_TRANSLATE_NOOP("Accessibility", "Change the width of the unwoven weft")},
             Parameter{
                 f.button(Control::RepeatRatioButton),
                 WEFTORA_TRANSLATE_NOOP("Accessibility", "Repeat ratio"),
                 WEFTORA_TRANSLATE_NOOP("Accessibility",
                                        "Change the ratio of the repeat length to the rug width")},
             Parameter{f.button(Control::ShwooshButton),
                       WEFTORA_TRANSLATE_NOOP("Accessibility", "Shwoosh increment"),
                       WEFTORA_TRANSLATE_NOOP("Accessibility", "Change the Shwoosh increment")},
             Parameter{f.button(Control::SizesButton),
                       WEFTORA_TRANSLATE_NOOP("Accessibility", "Segment sizes"),
                       WEFTORA_TRANSLATE_NOOP("Accessibility", "Edit the segment sizes")},
             Parameter{f.button(Control::ColoursButton),
                       WEFTORA_TRANSLATE_NOOP("Accessibility", "Segment colours"),
                       WEFTORA_TRANSLATE_NOOP("Accessibility", "Edit the segment colour numbers")},
             Parameter{f.button(Control::ReversalsButton),
                       WEFTORA_TRANSLATE_NOOP("Accessibility", "Reversal points"),
                       WEFTORA_TRANSLATE_NOOP("Accessibility", "Edit the ZigZag reversal points")},
         }) {
        const QString tip = QCoreApplication::translate("Accessibility", p.tip);
        p.button->setToolTip(tip);
        describe(p.button, QCoreApplication::translate("Accessibility", p.name), tip);
    }

    // Command12's caption names the picked file, so it stays the button's name.
    describe(
        f.button(Control::DisplayFileButton), {},
        QCoreApplication::translate("Accessibility", "Reads the design file picked with Get file"));
    describe(f.button(Control::ColoursOkButton),
             QCoreApplication::translate("Accessibility", "Accept colour numbers"),
             QCoreApplication::translate("Accessibility",
                                         "Takes the colour numbers and redraws the rug"));
    describe(
        f.button(Control::ColoursCancelButton),
        QCoreApplication::translate("Accessibility", "Cancel colour numbers"),
        QCoreApplication::translate("Accessibility", "Puts back the colour numbers as they were"));
    describe(f.button(Control::SizesOkButton),
             QCoreApplication::translate("Accessibility", "Accept segment sizes"),
             QCoreApplication::translate("Accessibility",
                                         "Takes the segment sizes and redraws the rug"));
    describe(
        f.button(Control::SizesCancelButton),
        QCoreApplication::translate("Accessibility", "Cancel segment sizes"),
        QCoreApplication::translate("Accessibility", "Puts back the segment sizes as they were"));
    describe(f.button(Control::ReversalsOkButton),
             QCoreApplication::translate("Accessibility", "Accept reversal points"),
             QCoreApplication::translate("Accessibility",
                                         "Takes the reversal points and redraws the rug"));
    describe(
        f.button(Control::ReversalsCancelButton),
        QCoreApplication::translate("Accessibility", "Cancel reversal points"),
        QCoreApplication::translate("Accessibility", "Puts back the reversal points as they were"));

    describe(f.textBox(Control::ColourBox),
             QCoreApplication::translate("Accessibility", "Colour numbers"),
             kColourTextDescription);
    QObject::connect(f.textBox(Control::ColourBox), &QLineEdit::textChanged, &f,
                     [&f] { describeTypedColours(f); });
    describe(f.textBox(Control::SizeBox),
             QCoreApplication::translate("Accessibility", "Segment sizes"),
             QCoreApplication::translate(
                 "Accessibility", "The size of each segment in percent of the repeat, separated by "
                                  "blanks; they must total 100"));
    describe(
        f.textBox(Control::ReversalBox),
        QCoreApplication::translate("Accessibility", "Reversal points"),
        QCoreApplication::translate(
            "Accessibility", "The repeats after which the ZigZag reverses, separated by blanks"));

    describe(f.label(Control::WelcomeLine), {},
             QCoreApplication::translate("Accessibility", "Welcome text"));
    describe(f.label(Control::MessageLine), {},
             QCoreApplication::translate("Accessibility", "Message"));
    describe(f.label(Control::ReversalFrame),
             QCoreApplication::translate("Accessibility", "Reversal points editor"),
             QCoreApplication::translate("Accessibility", "Frame of the reversal points editor"));
    describe(f.label(Control::SizeFrame),
             QCoreApplication::translate("Accessibility", "Segment sizes editor"),
             QCoreApplication::translate("Accessibility", "Frame of the segment sizes editor"));
    describe(f.label(Control::ColourFrame),
             QCoreApplication::translate("Accessibility", "Colour numbers editor"),
             QCoreApplication::translate("Accessibility", "Frame of the colour numbers editor"));
    describe(f.label(Control::ReversalPrompt), {},
             QCoreApplication::translate("Accessibility", "Prompt of the reversal points editor"));
    describe(f.label(Control::SizePrompt), {},
             QCoreApplication::translate("Accessibility", "Prompt of the segment sizes editor"));
    describe(f.label(Control::ColourPrompt), {},
             QCoreApplication::translate("Accessibility", "Prompt of the colour numbers editor"));
    // Each prompt labels its text box for a screen reader (no mnemonic: the texts have no "&").
    f.label(Control::ReversalPrompt)->setBuddy(f.textBox(Control::ReversalBox));
    f.label(Control::SizePrompt)->setBuddy(f.textBox(Control::SizeBox));
    f.label(Control::ColourPrompt)->setBuddy(f.textBox(Control::ColourBox));

    describe(f.chartWidget(), QCoreApplication::translate("Accessibility", "Colour chart"),
             kChartSummary);
    f.chartWidget()->installEventFilter(new ChartTooltips(f));
    describe(f.scrollArea(), QCoreApplication::translate("Accessibility", "Window area"),
             QCoreApplication::translate("Accessibility",
                                         "Scrolls when the window is smaller than its layout"));
    describe(f.clientWidget(), QCoreApplication::translate("Accessibility", "Design"),
             QCoreApplication::translate(
                 "Accessibility", "The design summary and the woven rug, or the Fabric plan"));
    describe(f.menuBar(), QCoreApplication::translate("Accessibility", "Menu bar"),
             QCoreApplication::translate(
                 "Accessibility", "Exit, the three pattern kinds, Fabric, Get file, Save file and "
                                  "Print"));

    // Shortcuts on the menu bar's own items: their captions stay as they are.
    struct Keys {
        QAction* action;
        QKeySequence key;
    };
    for (const Keys& k :
         {Keys{f.menuItem(Control::ExitItem), QKeySequence(Qt::CTRL | Qt::Key_Q)},
          Keys{f.menuItem(Control::DiamondItem), QKeySequence(Qt::CTRL | Qt::Key_1)},
          Keys{f.menuItem(Control::ShwooshItem), QKeySequence(Qt::CTRL | Qt::Key_2)},
          Keys{f.menuItem(Control::ZigZagItem), QKeySequence(Qt::CTRL | Qt::Key_3)},
          Keys{f.menuItem(Control::FabricItem), QKeySequence(Qt::Key_F6)},
          Keys{f.menuItem(Control::GetFileItem), QKeySequence(Qt::CTRL | Qt::Key_G)},
          Keys{f.menuItem(Control::SaveFileItem), QKeySequence(Qt::CTRL | Qt::Key_S)},
          Keys{f.menuItem(Control::PrintItem), QKeySequence(Qt::CTRL | Qt::Key_P)}}) {
        k.action->setShortcut(k.key);
        // The editors' text boxes have the focus while they are open.
        k.action->setShortcutContext(Qt::WindowShortcut);
    }
}

void nameControls(Form3& picker) {
    picker.setAccessibleDescription(
        QCoreApplication::translate("Accessibility", "Pick a design file to open"));
    describe(picker.driveList(), QCoreApplication::translate("Accessibility", "Drive"),
             QCoreApplication::translate("Accessibility", "The mounted file system to look in"));
    describe(picker.folderList(), QCoreApplication::translate("Accessibility", "Folders"),
             QCoreApplication::translate("Accessibility",
                                         "The way down to the open folder and the folders in it; "
                                         "double-click one to open it"));
    describe(picker.fileList(), QCoreApplication::translate("Accessibility", "Design files"),
             QCoreApplication::translate(
                 "Accessibility", "The design files of the open folder; click one to pick it"));
    describe(
        picker.cancelButton(),
        QCoreApplication::translate("Accessibility", "Cancel picking a file"),
        QCoreApplication::translate("Accessibility", "Closes the picker without picking a file"));
    for (QLabel* l : {picker.fileHint(), picker.folderHint(), picker.driveLabel()})
        describe(l, {}, QCoreApplication::translate("Accessibility", "Instructions"));
    // On Linux a drop-down list is named by its current entry and labelled by its label.
    picker.driveLabel()->setBuddy(picker.driveList());
    picker.folderHint()->setBuddy(picker.folderList());
    picker.fileHint()->setBuddy(picker.fileList());
}

} // namespace weftora
