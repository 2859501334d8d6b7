#include "ui/cutting_list_window.h"

#include "io/atomic_save.h"
#include "model/translation.h"
#include "model/value.h"
#include "render/cutting_diagram.h"
#include "render/qt/cutting_sheet_picture.h"
#include "ui/announce.h"
#include "ui/form1.h"
#include "ui/locale_figures.h"
#include "ui/output_names.h"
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
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QVBoxLayout>
#include <cmath>

namespace weftora {

namespace {

Units unitsOf(const QComboBox* box) {
    return box->currentIndex() == 1 ? Units::Centimetres : Units::Inches;
}

QString figureText(double x) {
    return localeFigure(roundedDecimal(x, 2));
}

// The printable part of a letter page less half-inch margins, in twips.
constexpr double kPageWidth = 7.5 * 1440;
constexpr double kPageHeight = 10 * 1440;

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

} // namespace

CuttingListWindow::CuttingListWindow(Form1& form) : QDialog(&form), form_(form) {
    setObjectName(QStringLiteral("cuttingList"));
    setWindowTitle(QCoreApplication::translate("CuttingList", "Cutting list"));
    frameToolWindow(*this, form);
    units = new QComboBox(this);
    units->setObjectName(QStringLiteral("units"));
    units->addItems({QCoreApplication::translate("CuttingList", "inches"),
                     QCoreApplication::translate("CuttingList", "centimetres")});
    const auto field = [this](const char* name, double value) {
        auto* edit = new QLineEdit(figureText(value), this);
        edit->setObjectName(QString::fromUtf8(name));
        return edit;
    };
    // The weaver's last choice, or the locale's units on a first start.
    shownUnits_ = startingUnits(form.platform());
    units->setCurrentIndex(shownUnits_ == Units::Centimetres ? 1 : 0);
    fabricWidth = field("fabricWidth", defaultFabricWidth(shownUnits_));
    selvedge = field("selvedge", defaultSelvedge(shownUnits_));
    seam = field("seam", defaultSeam(shownUnits_));
    join = field("join", defaultSeam(shownUnits_));
    extra = field("extra", 0);
    message = new QLabel(this);
    message->setObjectName(QStringLiteral("message"));
    message->setWordWrap(true);
    message->hide();
    sheet = new QLabel(this);
    sheet->setObjectName(QStringLiteral("sheet"));
    sheet->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* sheetArea = new QScrollArea(this);
    sheetArea->setWidget(sheet);
    sheetArea->setWidgetResizable(false);
    sheetArea->setBackgroundRole(QPalette::Base);
    text = new QPlainTextEdit(this);
    text->setObjectName(QStringLiteral("text"));
    text->setReadOnly(true);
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
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
    // The sheet first: the text's own size would otherwise take most of the room.
    split->setSizes({3000, 1000});
    named(split, WEFTORA_TRANSLATE_NOOP("CuttingList", "Sheet and list"),
          WEFTORA_TRANSLATE_NOOP("CuttingList", "The cutting diagrams above the list as text"));
    // For a screen reader: the diagrams are a picture, the splitter's handle a divider.
    presentAs(*sheetArea, QAccessible::Graphic);
    presentAs(*split->handle(1), QAccessible::Separator);
    split->handle(1)->setAccessibleName(QStringLiteral("Divider of the diagrams and the list"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(message);
    layout->addWidget(split, 1);
    layout->addLayout(buttons);
    resize(kCuttingSheetWidth + 60, 720);

    connect(units, &QComboBox::currentIndexChanged, this, [this] { unitsChanged(); });
    for (QLineEdit* edit : {fabricWidth, selvedge, seam, join, extra})
        connect(edit, &QLineEdit::textChanged, this, [this] { refresh(); });
    connect(copy, &QPushButton::clicked, this, [this] { copyToClipboard(); });
    connect(printButton, &QPushButton::clicked, this, [this] { print(); });
    connect(save, &QPushButton::clicked, this, [this] { saveCsv(); });
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    refresh();
}

// The figures in the fields are converted to the new unit; what is not a number stays as typed.
void CuttingListWindow::unitsChanged() {
    const Units to = unitsOf(units);
    if (to == shownUnits_)
        return;
    rememberUnits(form_.platform(), to);
    {
        const QSignalBlocker a(fabricWidth), b(selvedge), c(seam), d(join);
        for (QLineEdit* edit : {fabricWidth, selvedge, seam, join})
            if (const std::optional<double> v = typedFigure(edit->text()))
                edit->setText(figureText(inUnits(inchesFrom(*v, shownUnits_), to)));
    }
    shownUnits_ = to;
    refresh();
}

CuttingListWindow::Options CuttingListWindow::options() const {
    CuttingOptions o;
    o.units = unitsOf(units);
    const struct {
        QLineEdit* edit;
        std::optional<double> CuttingOptions::*field;
        const char* name;
    } fields[] = {
        {fabricWidth, &CuttingOptions::fabricWidth,
         WEFTORA_TRANSLATE_NOOP("CuttingList", "The fabric width must be a number, not '%1'.")},
        {selvedge, &CuttingOptions::selvedge,
         WEFTORA_TRANSLATE_NOOP("CuttingList", "The selvedge trim must be a number, not '%1'.")},
        {seam, &CuttingOptions::seam,
         WEFTORA_TRANSLATE_NOOP("CuttingList", "The seam allowance must be a number, not '%1'.")},
        {join, &CuttingOptions::join,
         WEFTORA_TRANSLATE_NOOP("CuttingList", "The join allowance must be a number, not '%1'.")},
        {extra, &CuttingOptions::extra,
         WEFTORA_TRANSLATE_NOOP("CuttingList", "The extra must be a number, not '%1'.")}};
    for (const auto& f : fields) {
        const std::optional<double> v = typedFigure(f.edit->text());
        if (!v)
            return {std::nullopt,
                    withArgs(translate("CuttingList", f.name), {f.edit->text().toStdString()})};
        o.*f.field = v;
    }
    if (std::string problem = cuttingOptionsProblem(o); !problem.empty())
        return {std::nullopt, std::move(problem)};
    return {o, {}};
}

void CuttingListWindow::refresh() {
    const Options o = options();
    list_.reset();
    std::string problem = o.problem;
    if (o.options) {
        CuttingList l = cuttingList(form_.state(), *o.options);
        if (l.computable)
            list_ = std::move(l);
        else
            problem =
                translate("CuttingList", "A length of the design is too large to cut from fabric.");
    }
    message->setText(QString::fromStdString(problem));
    message->setVisible(!problem.empty());
    if (list_) {
        text->setPlainText(QString::fromStdString(cuttingListText(*list_)));
        const QImage image = cuttingSheetImage(*list_, kCuttingSheetWidth, devicePixelRatioF());
        sheet->setPixmap(QPixmap::fromImage(image));
        sheet->resize(sheet->pixmap().deviceIndependentSize().toSize());
    } else {
        text->setPlainText(QString::fromStdString(problem));
        sheet->clear();
        sheet->resize(0, 0);
    }
    copy->setEnabled(list_.has_value());
    printButton->setEnabled(list_.has_value());
    save->setEnabled(list_.has_value());
}

bool CuttingListWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate)
        refresh();
    return QDialog::event(event);
}

void CuttingListWindow::copyToClipboard() {
    if (list_)
        QGuiApplication::clipboard()->setText(QString::fromStdString(cuttingListText(*list_)));
}

void CuttingListWindow::print() {
    if (!list_)
        return;
    const State& s = form_.state();
    Platform& platform = form_.platform();
    std::string folder = folderOf(s.file.DesignPath);
    if (folder.empty())
        folder = s.file.StartFolder;
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    const std::string name = s.file.DesignName.empty() ? "weftora" : s.file.DesignName;
    platform.setPrintFallbackPdf(folder + name + "-cutting.pdf");
    platform.setPrintJobTitle(name + " - cutting list");
    printCuttingList(*list_, platform.printer(), kPageWidth, kPageHeight);
    const PrintOutcome outcome = platform.lastPrintOutcome();
    std::string said;
    switch (outcome.kind) {
    case PrintOutcome::Kind::Printed:
        said = translate("CuttingList", "The cutting list was printed.");
        break;
    case PrintOutcome::Kind::SavedNoPrinter:
        said =
            withArgs(translate("CuttingList", "No printer found. The cutting list was saved as %1"),
                     {outcome.destination});
        break;
    case PrintOutcome::Kind::SavedRefused:
        said = withArgs(translate("CuttingList",
                                  "The printer did not take the cutting list. It was saved as %1"),
                        {outcome.destination});
        break;
    case PrintOutcome::Kind::NotSaved:
        said =
            withArgs(translate("CuttingList",
                               "No printer took the cutting list, and it could not be saved as %1"),
                     {outcome.destination});
        break;
    case PrintOutcome::Kind::OutOfMemory:
        said = withArgs(
            translate(
                "CuttingList",
                "There was not enough memory for the whole cutting list. It is incomplete: %1"),
            {outcome.destination});
        break;
    }
    if (outcome.kind != PrintOutcome::Kind::Printed)
        platform.beep();
    message->setText(QString::fromStdString(said));
    message->show();
}

bool CuttingListWindow::saveCsv() {
    if (!list_)
        return false;
    const State& s = form_.state();
    std::string folder = s.file.DesignPath.substr(0, s.file.DesignPath.rfind('/') + 1);
    if (folder.empty())
        folder = s.file.StartFolder;
    const std::string name = s.file.DesignName.empty() ? "weftora" : s.file.DesignName;
    std::string path = form_.platform()
                           .saveFileDialog("Save cutting list as CSV",
                                           folder + name + "-cutting.csv", {"CSV (*.csv)"})
                           .path;
    if (path.empty())
        return false;
    const std::string answer = path;
    path = withExtension(answer, ".csv");
    // Put in place as a design is saved: whole or not at all, and never over a file the dialog
    // did not ask about.
    std::string why = replacesUnasked(answer, path);
    if (why.empty()) {
        const std::string keep =
            form_.platform().makeStateFolder() ? form_.platform().stateFolder() : std::string();
        const SaveResult saved = saveFileAtomically(path, cuttingListCsv(*list_), keep);
        if (saved.ok)
            return true;
        why = saved.reason;
    }
    form_.platform().beep();
    text->appendPlainText(
        QCoreApplication::translate("CuttingList", "\nThe list could not be saved as ") +
        QString::fromStdString(path + ": " + why));
    return false;
}

CuttingListWindow& showCuttingList(Form1& f) {
    auto* window =
        f.findChild<CuttingListWindow*>(QStringLiteral("cuttingList"), Qt::FindDirectChildrenOnly);
    if (!window)
        window = new CuttingListWindow(f);
    window->refresh();
    showToolWindow(*window, f);
    return *window;
}

void installCuttingListCommand(Form1& f) {
    // Named, so that scripts/screenshots.sh can picture the window.
    f.addContextCommand(QCoreApplication::translate("CuttingList", "Cutting list..."),
                        {QKeySequence(QStringLiteral("Ctrl+L"))}, [&f] { showCuttingList(f); })
        ->setObjectName(QStringLiteral("cuttingListCommand"));
}

} // namespace weftora
