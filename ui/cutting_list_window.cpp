/*
 * Shows a cutting list dialog whose widgets hold no rules of their own: the fields, units, message
 * and list live in one CuttingListState. Typing or a choice of units goes into that state, and the
 * callback given to setChanged runs shown(), which carries the state's contents back into the
 * widgets. Because data flows both ways, shown() blocks signals while it writes. Commands are
 * enabled by the state as well, and showCuttingList finds or makes the window, refreshes it and
 * brings it up.
 */
#include "ui/cutting_list_window.h"

#include "model/translation.h"
#include "render/qt/cutting_sheet_picture.h"
#include "ui/announce.h"
#include "ui/form1.h"
#include "ui/table_font.h"
#include "ui/tool_window.h"
#include "ui/units_choice.h"

#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QVBoxLayout>

namespace weftora {

namespace {

// Relies on the order in which the constructor adds the items: index 1 is centimetres, and
// anything else, even -1 for no choice, counts as inches.
Units unitsOf(const QComboBox* box) {
    return box->currentIndex() == 1 ? Units::Centimetres : Units::Inches;
}

} // namespace

// The state is built before the body runs, so the widgets can take their first values from it.
// Those values are set before any signal is connected and so are not sent back as if the weaver
// had typed them. The form is the dialog's parent and owns it.
CuttingListWindow::CuttingListWindow(Form1& form)
    : QDialog(&form),
      // The weaver's last choice, or the locale's units on a first start.
      state_(form.window(), localeUnits(), QLocale().decimalPoint().toStdString()) {
    // showCuttingList finds the window by this name; if the two differed, each call would make
    // another window.
    setObjectName(QStringLiteral("cuttingList"));
    setWindowTitle(QCoreApplication::translate("CuttingList", "Cutting list"));
    frameToolWindow(*this, form);
    units = new QComboBox(this);
    units->setObjectName(QStringLiteral("units"));
    // Inches must stay at index 0 and centimetres at index 1: unitsOf() and shown() both translate
    // between index and units by that order.
    units->addItems({QCoreApplication::translate("CuttingList", "inches"),
                     QCoreApplication::translate("CuttingList", "centimetres")});
    const auto field = [this](const char* name, CuttingField f) {
        auto* edit = new QLineEdit(QString::fromStdString(state_.field(f)), this);
        edit->setObjectName(QString::fromUtf8(name));
        return edit;
    };
    units->setCurrentIndex(state_.units() == Units::Centimetres ? 1 : 0);
    fabricWidth = field("fabricWidth", CuttingField::FabricWidth);
    selvedge = field("selvedge", CuttingField::Selvedge);
    seam = field("seam", CuttingField::Seam);
    join = field("join", CuttingField::Join);
    extra = field("extra", CuttingField::Extra);
    message = new QLabel(this);
    message->setObjectName(QStringLiteral("message"));
    message->setWordWrap(true);
    message->hide();
    sheet = new QLabel(this);
    sheet->setObjectName(QStringLiteral("sheet"));
    sheet->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* sheetArea = new QScrollArea(this);
    sheetArea->setWidget(sheet);
    // The label keeps the size that shown() gives it, so a picture larger than the view is
    // scrolled instead of the label being stretched to the view.
    sheetArea->setWidgetResizable(false);
    sheetArea->setBackgroundRole(QPalette::Base);
    text = new QPlainTextEdit(this);
    text->setObjectName(QStringLiteral("text"));
    text->setReadOnly(true);
    // Each row of the list stays on one line; a long one is reached by scrolling sideways.
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    text->setFont(tableFont());
    copy = new QPushButton(QCoreApplication::translate("CuttingList", "Copy"), this);
    copy->setObjectName(QStringLiteral("copy"));
    printButton = new QPushButton(QCoreApplication::translate("CuttingList", "Print"), this);
    printButton->setObjectName(QStringLiteral("print"));
    save = new QPushButton(QCoreApplication::translate("CuttingList", "Save as CSV..."), this);
    save->setObjectName(QStringLiteral("saveCsv"));
    auto* close = new QPushButton(QCoreApplication::translate("CuttingList", "Close"), this);

    // What a screen reader hears of each control.
    const auto named = [](QWidget* w, const char* name, const char* description) {
        // The texts are only marked for translation where they are passed in and are looked up
        // here, so the context "CuttingList" has to be the same in both places.
        w->setAccessibleName(QCoreApplication::translate("CuttingList", name));
        w->setAccessibleDescription(QCoreApplication::translate("CuttingList", description));
    };
    named(this, WEFTORA_TRANSLATE_NOOP("CuttingList", "Cutting list"),
          WEFTORA_TRANSLATE_NOOP("CuttingList",
                                 "For each colour the length to buy and how to cut it"));
    named(units, WEFTORA_TRANSLATE_NOOP("CuttingList", "Units"),
          WEFTORA_TRANSLATE_NOOP("CuttingList",
                                 "Inches or centimetres for every length of the list"));
    named(fabricWidth, WEFTORA_TRANSLATE_NOOP("CuttingList", "Fabric width"),
          WEFTORA_TRANSLATE_NOOP("CuttingList", "The width of the fabric, selvedge to selvedge"));
    named(selvedge, WEFTORA_TRANSLATE_NOOP("CuttingList", "Selvedge trim"),
          WEFTORA_TRANSLATE_NOOP("CuttingList", "What is cut off each selvedge before cutting"));
    named(seam, WEFTORA_TRANSLATE_NOOP("CuttingList", "Seam allowance"),
          WEFTORA_TRANSLATE_NOOP("CuttingList", "The allowance on each sewn edge of a panel"));
    named(join, WEFTORA_TRANSLATE_NOOP("CuttingList", "Join allowance"),
          WEFTORA_TRANSLATE_NOOP("CuttingList",
                                 "The allowance on each end of a piece joined to another"));
    named(extra, WEFTORA_TRANSLATE_NOOP("CuttingList", "Extra percent"),
          WEFTORA_TRANSLATE_NOOP("CuttingList",
                                 "Added to each length for shrinking and straightening"));
    named(message, WEFTORA_TRANSLATE_NOOP("CuttingList", "Message"),
          WEFTORA_TRANSLATE_NOOP("CuttingList",
                                 "What is wrong with a field, or where the print went"));
    named(sheet, WEFTORA_TRANSLATE_NOOP("CuttingList", "Cutting diagrams"),
          WEFTORA_TRANSLATE_NOOP("CuttingList",
                                 "Each colour's swatch, length to buy and cutting diagram"));
    named(sheetArea, WEFTORA_TRANSLATE_NOOP("CuttingList", "Cutting diagrams"),
          WEFTORA_TRANSLATE_NOOP("CuttingList", "Scrolls through the cutting diagrams"));
    named(text, WEFTORA_TRANSLATE_NOOP("CuttingList", "The cutting list"),
          WEFTORA_TRANSLATE_NOOP("CuttingList",
                                 "Every panel's width and the length of fabric to buy"));
    named(copy, WEFTORA_TRANSLATE_NOOP("CuttingList", "Copy"),
          WEFTORA_TRANSLATE_NOOP("CuttingList", "Copies the list as text"));
    named(printButton, WEFTORA_TRANSLATE_NOOP("CuttingList", "Print"),
          WEFTORA_TRANSLATE_NOOP("CuttingList", "Prints the list and the cutting diagrams"));
    named(save, WEFTORA_TRANSLATE_NOOP("CuttingList", "Save as CSV"),
          WEFTORA_TRANSLATE_NOOP("CuttingList", "Saves the list as a CSV file"));
    named(close, WEFTORA_TRANSLATE_NOOP("CuttingList", "Close"),
          WEFTORA_TRANSLATE_NOOP("CuttingList", "Closes the cutting list"));
    auto* fields = new QFormLayout;
    // Takes the description from the widget itself, so named() must already have run for that
    // widget; otherwise its label would get an empty description.
    const auto row = [&](const char* caption, QWidget* widget) {
        auto* label = new QLabel(QCoreApplication::translate("CuttingList", caption), this);
        label->setBuddy(widget);
        label->setAccessibleName(label->text());
        label->setAccessibleDescription(widget->accessibleDescription());
        fields->addRow(label, widget);
    };
    row(WEFTORA_TRANSLATE_NOOP("CuttingList", "Units"), units);
    row(WEFTORA_TRANSLATE_NOOP("CuttingList", "Fabric width"), fabricWidth);
    row(WEFTORA_TRANSLATE_NOOP("CuttingList", "Selvedge trim (each side)"), selvedge);
    row(WEFTORA_TRANSLATE_NOOP("CuttingList", "Seam allowance (each sewn edge)"), seam);
    row(WEFTORA_TRANSLATE_NOOP("CuttingList", "Join allowance (each joined end)"), join);
    row(WEFTORA_TRANSLATE_NOOP("CuttingList", "Extra (percent)"), extra);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(copy);
    buttons->addWidget(printButton);
    buttons->addWidget(save);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(sheetArea);
    split->addWidget(text);
    // Room is shared three to one. The sizes set below are far larger than the window and count as
    // a ratio, since the splitter scales them to the room it has: 400 pixels to share become 300
    // and 100, unless a minimum size prevents it.
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
    // The sheet first: the text's own size would otherwise take most of the room.
    split->setSizes({3000, 1000});
    named(split, WEFTORA_TRANSLATE_NOOP("CuttingList", "Sheet and list"),
          WEFTORA_TRANSLATE_NOOP("CuttingList", "The cutting diagrams above the list as text"));
    // For a screen reader: the diagrams are a picture, the splitter's handle a divider.
    presentAs(*sheetArea, QAccessible::Graphic);
    // Handle 1 is the one between the two widgets, so both must be in the splitter by now; handle
    // 0 lies before the first widget and is always hidden.
    presentAs(*split->handle(1), QAccessible::Separator);
    split->handle(1)->setAccessibleName(
        QCoreApplication::translate("CuttingList", "Divider of the diagrams and the list"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(message);
    layout->addWidget(split, 1);
    layout->addLayout(buttons);
    resize(kCuttingSheetWidth + 60, 720);

    // The box already has its new index when this signal comes, so unitsOf() can read it from the
    // box.
    connect(units, &QComboBox::currentIndexChanged, this,
            [this] { state_.chooseUnits(unitsOf(units)); });
    // The field is captured by value, because the loop variable is gone by the time anyone types.
    // textChanged is also sent when the program sets the text, which is why shown() blocks it.
    for (CuttingField f : kCuttingFields)
        connect(edit(f), &QLineEdit::textChanged, this,
                [this, f](const QString& typed) { state_.type(f, typed.toStdString()); });
    connect(copy, &QPushButton::clicked, this, [this] { copyToClipboard(); });
    connect(printButton, &QPushButton::clicked, this, [this] { print(); });
    connect(save, &QPushButton::clicked, this, [this] { saveCsv(); });
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    // Connected last, since shown() touches nearly every widget made above and would meet null
    // pointers earlier. The direct call then fills the message, sheet, text and button states for
    // the first time.
    state_.setChanged([this] { shown(); });
    shown();
}

// The switch names every case and has no default, so a compiler can warn when a field is added to
// the enum without a widget here. Extra leaves the switch and shares the final return, which also
// gives every path a value.
QLineEdit* CuttingListWindow::edit(CuttingField f) const {
    switch (f) {
    case CuttingField::FabricWidth:
        return fabricWidth;
    case CuttingField::Selvedge:
        return selvedge;
    case CuttingField::Seam:
        return seam;
    case CuttingField::Join:
        return join;
    case CuttingField::Extra:
        break;
    }
    return extra;
}

// Brings all widgets in line with the state. It can run in the middle of a keystroke, when
// textChanged has passed the text to the state and the state reports a change, so it must neither
// start that round again nor disturb the field being typed in.
void CuttingListWindow::shown() {
    {
        // The program's own changes (a conversion) are not the weaver's typing.
        const QSignalBlocker blockUnits(units);
        // Without the blocker a changed index would call chooseUnits() from inside the update.
        units->setCurrentIndex(state_.units() == Units::Centimetres ? 1 : 0);
        for (CuttingField f : kCuttingFields) {
            const QString wanted = QString::fromStdString(state_.field(f));
            // Only a differing text is written: setText() moves the cursor to the end and clears
            // the undo history, which would disrupt typing in the middle of a number.
            if (edit(f)->text() != wanted) {
                const QSignalBlocker blockEdit(edit(f));
                edit(f)->setText(wanted);
            }
        }
    }
    message->setText(QString::fromStdString(state_.message()));
    message->setVisible(state_.messageShown());
    // Compared first for the same reason as the fields: setting the text anew would lose the
    // selection and the scroll position even when the list has not changed.
    const QString shownText = QString::fromStdString(state_.text());
    if (text->toPlainText() != shownText)
        text->setPlainText(shownText);
    // An empty optional means that the fields gave no usable list; the old diagrams are then
    // removed, so that they do not stand beside a message about a wrong field.
    if (const std::optional<CuttingList>& l = state_.list()) {
        const QImage image = cuttingSheetImage(*l, kCuttingSheetWidth, devicePixelRatioF());
        sheet->setPixmap(QPixmap::fromImage(image));
        // The scroll area does not size the label, so it is done here, in device-independent
        // pixels. At a pixel ratio of 2, a pixmap 1600 device pixels wide gives a label 800 wide.
        sheet->resize(sheet->pixmap().deviceIndependentSize().toSize());
    } else {
        sheet->clear();
        // A label of no size leaves the scroll area nothing to scroll.
        sheet->resize(0, 0);
    }
    copy->setEnabled(state_.commandsEnabled());
    printButton->setEnabled(state_.commandsEnabled());
    save->setEnabled(state_.commandsEnabled());
}

// Activation refreshes the list and is still passed on, as every event is, so QDialog's own
// handling is kept.
bool CuttingListWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate)
        refresh();
    return QDialog::event(event);
}

// With no list the clipboard keeps what it held. The check is needed beside the disabled button
// because this method is public and can be called directly.
void CuttingListWindow::copyToClipboard() {
    if (state_.list())
        QGuiApplication::clipboard()->setText(QString::fromStdString(state_.copyText()));
}

// Looks only among the form's direct children, where the constructor puts the dialog, so an
// existing window is used again with its fields as they were. The refresh comes before showing, so
// that a reopened window does not first appear with an old list. The form owns the window; callers
// must not delete it through the reference.
CuttingListWindow& showCuttingList(Form1& f) {
    auto* window =
        f.findChild<CuttingListWindow*>(QStringLiteral("cuttingList"), Qt::FindDirectChildrenOnly);
    if (!window)
        window = new CuttingListWindow(f);
    window->refresh();
    showToolWindow(*window, f);
    return *window;
}

// The command keeps a reference to the form, so the form must outlive it.
void installCuttingListCommand(Form1& f) {
    // Named, so that scripts/screenshots.sh can picture the window.
    f.addContextCommand(QCoreApplication::translate("CuttingList", "Cutting list..."),
                        {QKeySequence(QStringLiteral("Ctrl+L"))}, [&f] { showCuttingList(f); })
        ->setObjectName(QStringLiteral("cuttingListCommand"));
}

} // namespace weftora
