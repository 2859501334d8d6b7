// Accessible names, descriptions and tooltips. The captions stay as designed (the parameter
// buttons have none); what a screen reader says and what a tooltip shows is set here, beside
// them. Labels whose text changes (the welcome text, the message line, the editors' prompts)
// keep their text as their name, so a reader hears what the window shows.
#include "ui/accessibility.h"
#include "model/translation.h"

#include "model/colour_names.h"
#include "model/list_reading.h"
#include "render/design_text.h"
#include "ui/announce.h"
#include "ui/form1.h"
#include "ui/form3.h"
#include "ui/item_grid.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QChildEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>

namespace weftora {

namespace {

void describe(QWidget* w, const QString& name, const QString& description) {
    if (!name.isEmpty())
        w->setAccessibleName(name);
    w->setAccessibleDescription(description);
}

QString chartSummary() {
    return QCoreApplication::translate(
        "Accessibility", "The 90 palette colours in ten rows of nine numbered cells; each cell's "
                         "tooltip gives its number, colour name and RGB.");
}

// Naming 90 colours takes 12,000 colour differences: worked out when the chart is first shown
// (it is hidden until the colour editor opens), not on every start of the program.
QString chartDescription(const Palette& palette) {
    // Names no two cells share, as the table's cells have them.
    const std::vector<std::string> names = paletteColourNames(palette);
    QStringList cells;
    for (int n = 1; n <= 90; ++n)
        cells << QStringLiteral("%1 %2").arg(n).arg(
            QString::fromStdString(names[static_cast<std::size_t>(n)]));
    return chartSummary() + ' ' + cells.join(QStringLiteral(", ")) + '.';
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

QString colourTextDescription() {
    return QCoreApplication::translate(
        "Accessibility",
        "One colour number from the chart, 1 to 90, for each segment, separated by blanks.");
}

// The colour box's description names the colours typed so far, so that a reader who cannot see
// the chart hears what each number is.
void describeTypedColours(Form1& f) {
    const State& s = f.state();
    const ListReading r =
        readColors(f.textBox(Control::ColourBox)->text().toStdString(), s.design, s.saved);
    QString d = colourTextDescription();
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

// The design area as one thing a reader can reach and hear: an image whose description is the
// view in words.
class DesignAreaInterface : public QAccessibleWidget {
  public:
    explicit DesignAreaInterface(QWidget* w) : QAccessibleWidget(w, QAccessible::Graphic) {}
};

void replaceInterface(QObject* object, QAccessibleInterface* mine) {
    if (QAccessibleInterface* old = QAccessible::queryAccessibleInterface(object))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
    QAccessible::registerAccessibleInterface(mine);
}

// What was last announced of the view, so that only a change of view, pattern or file speaks.
struct ViewHeard {
    bool any = false;
    WindowView view = WindowView::Rug;
    Pattern kind = kDiamond;
    std::string file;
    bool operator==(const ViewHeard&) const = default;
};

class DesignVoice : public QObject {
  public:
    explicit DesignVoice(Form1& f) : QObject(&f), f_(f) {}

    void shown(WindowView view) {
        view_ = view;
        const State& s = f_.state();
        const std::vector<std::string>& names = segmentNames(s);
        const QString text = QString::fromStdString(
            view == WindowView::Plan ? fabricPlanText(s, names) : summaryText(s, names));
        f_.scrollArea()->setAccessibleDescription(text);
        f_.clientWidget()->setAccessibleDescription(text);
        const ViewHeard now{true, view, s.design.PatternKind, s.file.DesignName};
        if (!(now == heard_)) {
            // Not at start: the window's opening is spoken by the reader itself.
            if (heard_.any)
                announce(&f_, text);
            heard_ = now;
        }
    }

  private:
    // The nearest names of the colours the segments use (naming all 90 would cost more than a
    // redraw); the number said beside each tells two of one name apart.
    const std::vector<std::string>& segmentNames(const State& s) {
        if (namedPalette_.entries != s.palette.entries) {
            names_.assign(91, {});
            namedPalette_ = s.palette;
        }
        const int count = std::clamp(s.design.SegmentCount, 0, kMaxSegments);
        for (int k = 1; k <= count; ++k) {
            const double n = s.design.SegmentColors[static_cast<std::size_t>(k)].number();
            if (n >= 1 && n <= 90 && n == std::floor(n) &&
                names_[static_cast<std::size_t>(n)].empty())
                names_[static_cast<std::size_t>(n)] = colourNameText(
                    nearestNamedColour(s.palette.entries[static_cast<std::size_t>(n)]).name);
        }
        return names_;
    }

    Form1& f_;
    WindowView view_ = WindowView::Rug;
    ViewHeard heard_;
    Palette namedPalette_;
    std::vector<std::string> names_ = std::vector<std::string>(91);
};

// Letters for a menu's commands: the first letter of a word that no command before it took,
// else any letter of its text not taken. Returns each lettered command's text before.
std::vector<std::pair<QAction*, QString>> giveAccessLetters(const QList<QAction*>& actions) {
    std::vector<std::pair<QAction*, QString>> before;
    std::set<QChar> taken;
    for (QAction* a : actions) {
        if (a->isSeparator() || a->text().contains('&'))
            continue;
        QString text = a->text();
        int at = -1;
        for (int pass = 0; pass < 2 && at < 0; ++pass)
            for (int i = 0; i < text.size() && at < 0; ++i) {
                const bool wordStart = i == 0 || !text[i - 1].isLetter();
                if (text[i].isLetter() && (pass == 1 || wordStart) &&
                    !taken.count(text[i].toLower()))
                    at = i;
            }
        if (at < 0)
            continue;
        taken.insert(text[at].toLower());
        before.emplace_back(a, text);
        text.insert(at, '&');
        a->setText(text);
    }
    return before;
}

// The window's menus carry their letters while they are open only: the commands keep their
// texts everywhere else (the list of shortcuts, undo's "Undo ..." that changes).
class AccessLetters : public QObject {
  public:
    explicit AccessLetters(Form1& f) : QObject(&f) {
        f.installEventFilter(this);
        for (QMenu* m : f.findChildren<QMenu*>())
            m->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ChildPolished) {
            if (auto* m = qobject_cast<QMenu*>(static_cast<QChildEvent*>(event)->child()))
                m->installEventFilter(this);
        } else if (auto* m = qobject_cast<QMenu*>(watched)) {
            if (event->type() == QEvent::Show)
                lettered_[m] = giveAccessLetters(m->actions());
            else if (event->type() == QEvent::Hide)
                restore(m);
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    void restore(QMenu* m) {
        auto it = lettered_.find(m);
        if (it == lettered_.end())
            return;
        for (auto& [action, text] : it->second)
            if (m->actions().contains(action) && action->text().remove('&') == text)
                action->setText(text);
        lettered_.erase(it);
    }
    std::map<QMenu*, std::vector<std::pair<QAction*, QString>>> lettered_;
};

// The chart as a table of 90 cells the arrows move among, each heard by a name no other cell
// has and its RGB. The names are worked out when a reader first asks for one.
void makeChartTable(Form1& f) {
    auto names = std::make_shared<std::vector<std::string>>();
    ItemGridItems items;
    items.count = [] { return 90; };
    items.name = [&f, names](int i) {
        const Palette& p = f.state().palette;
        if (names->empty())
            *names = paletteColourNames(p);
        const std::size_t n = static_cast<std::size_t>(i) + 1;
        const Rgb c = p.entries[n];
        return QCoreApplication::translate("Accessibility", "%1 %2, RGB %3, %4, %5")
            .arg(i + 1)
            .arg(QString::fromStdString((*names)[n]))
            .arg(c.r)
            .arg(c.g)
            .arg(c.b);
    };
    items.place = [&f](int i) {
        // The cells as the chart draws them: 400 reference units square, nine to a row.
        const Layout& l = f.state().layout;
        const int column = i % 9, row = i / 9;
        const double x = 400.0 * column / l.ScaleX, y = 400.0 * row / l.ScaleY;
        return QRect(
            QPoint(static_cast<int>(x), static_cast<int>(y)),
            QPoint(static_cast<int>(x + 400.0 / l.ScaleX), static_cast<int>(y + 400.0 / l.ScaleY)));
    };
    items.columns = 9;
    items.role = QAccessible::Table;
    items.itemRole = QAccessible::Cell;
    makeItemGrid(f.chartWidget(), std::move(items));
}

} // namespace

void installContextAccessLetters(Form1& f) {
    new AccessLetters(f);
}

void installDesignVoice(Form1& f) {
    replaceInterface(f.scrollArea(), new DesignAreaInterface(f.scrollArea()));
    auto* voice = new DesignVoice(f);
    QObject::connect(&f, &Form1::viewShown, voice, [voice](WindowView v) { voice->shown(v); });
    voice->shown(WindowView::Rug);
}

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
             colourTextDescription());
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
    // Every message is spoken when it appears: refusals, saves, prints, the restore offer.
    makeAlertLabel(f.label(Control::MessageLine));
    QObject::connect(&f, &Form1::messageShown, f.label(Control::MessageLine),
                     [&f] { alert(f.label(Control::MessageLine)); });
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
             chartSummary());
    f.chartWidget()->installEventFilter(new ChartTooltips(f));
    makeChartTable(f);
    // The description becomes the view in words once a reader listens (installDesignVoice).
    describe(f.scrollArea(), QCoreApplication::translate("Accessibility", "Design"),
             QCoreApplication::translate(
                 "Accessibility", "The design summary and the woven rug, or the Fabric plan"));
    describe(f.clientWidget(), QCoreApplication::translate("Accessibility", "Design"),
             QCoreApplication::translate(
                 "Accessibility", "The design summary and the woven rug, or the Fabric plan"));
    installDesignVoice(f);
    describe(f.menuBar(), QCoreApplication::translate("Accessibility", "Menu bar"),
             QCoreApplication::translate(
                 "Accessibility",
                 "Exit, the three pattern kinds, Fabric, Get file, Save file and Print"));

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

    // F10 opens the menu bar for the arrow keys, as Alt does.
    auto* toMenuBar = new QAction(QCoreApplication::translate("Accessibility", "Menu bar"), &f);
    toMenuBar->setObjectName("toMenuBar");
    toMenuBar->setShortcut(QKeySequence(Qt::Key_F10));
    toMenuBar->setShortcutContext(Qt::WindowShortcut);
    f.addAction(toMenuBar);
    QObject::connect(toMenuBar, &QAction::triggered, &f, [&f] {
        // The menu bar takes the keyboard on a lone Alt; the same keys, sent where the focus is.
        QWidget* at = QApplication::focusWidget() ? QApplication::focusWidget() : &f;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
        QApplication::sendEvent(at, &press);
        QApplication::sendEvent(at, &release);
    });

    // A clear frame on the designed buttons while they have the focus; their faces, and every
    // button without the focus, stay as designed.
    for (QPushButton* b : f.findChildren<QPushButton*>())
        if (!b->styleSheet().isEmpty())
            b->setStyleSheet(b->styleSheet() +
                             QStringLiteral(" QPushButton:focus:!pressed { border: 2px dashed "
                                            "black; }"));
}

void nameControls(Form3& picker) {
    presentAsDialog(picker);
    picker.setAccessibleDescription(
        QCoreApplication::translate("Accessibility", "Pick a design file to open"));
    describe(picker.driveList(), QCoreApplication::translate("Accessibility", "Drive"),
             QCoreApplication::translate("Accessibility", "The mounted file system to look in"));
    describe(
        picker.folderList(), QCoreApplication::translate("Accessibility", "Folders"),
        QCoreApplication::translate(
            "Accessibility",
            "The way down to the open folder and the folders in it; double-click one to open it"));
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
