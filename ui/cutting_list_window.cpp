#include "ui/cutting_list_window.h"

#include "io/atomic_save.h"
#include "model/value.h"
#include "ui/form1.h"
#include "ui/output_names.h"
#include "ui/table_font.h"
#include "ui/tool_window.h"

#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace weftora {

namespace {

Units unitsOf(const QComboBox* box) {
    return box->currentIndex() == 1 ? Units::Centimetres : Units::Inches;
}

QString figureText(double x) {
    return QString::fromStdString(roundedDecimal(x));
}

} // namespace

CuttingListWindow::CuttingListWindow(Form1& form) : QDialog(&form), form_(form) {
    setObjectName(QStringLiteral("cuttingList"));
    setWindowTitle(QStringLiteral("Cutting list"));
    frameToolWindow(*this, form);
    units = new QComboBox(this);
    units->setObjectName(QStringLiteral("units"));
    units->addItems({QStringLiteral("inches"), QStringLiteral("centimetres")});
    fabricWidth = new QLineEdit(figureText(defaultFabricWidth(Units::Inches)), this);
    fabricWidth->setObjectName(QStringLiteral("fabricWidth"));
    seam = new QLineEdit(figureText(defaultSeam(Units::Inches)), this);
    seam->setObjectName(QStringLiteral("seam"));
    text = new QPlainTextEdit(this);
    text->setObjectName(QStringLiteral("text"));
    text->setReadOnly(true);
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    text->setFont(tableFont());
    copy = new QPushButton(QStringLiteral("Copy"), this);
    copy->setObjectName(QStringLiteral("copy"));
    save = new QPushButton(QStringLiteral("Save as CSV..."), this);
    save->setObjectName(QStringLiteral("saveCsv"));
    auto* close = new QPushButton(QStringLiteral("Close"), this);

    // What a screen reader hears of each control.
    const auto named = [](QWidget* w, const char* name, const char* description) {
        w->setAccessibleName(QString::fromUtf8(name));
        w->setAccessibleDescription(QString::fromUtf8(description));
    };
    named(this, "Cutting list", "The banners to sew, their panels and the fabric to buy");
    named(units, "Units", "Inches or centimetres for every length of the list");
    named(fabricWidth, "Fabric width", "The width of the fabric you buy, in the chosen units");
    named(seam, "Seam allowance", "The allowance on each sewn edge, in the chosen units");
    named(text, "The cutting list", "Every panel's width and the length of fabric to buy");
    named(copy, "Copy", "Copies the list as text");
    named(save, "Save as CSV", "Saves the list as a CSV file");
    named(close, "Close", "Closes the cutting list");
    auto* fields = new QFormLayout;
    const auto row = [&](const char* caption, QWidget* field) {
        auto* label = new QLabel(QString::fromUtf8(caption), this);
        label->setBuddy(field);
        named(label, caption, field->accessibleDescription().toUtf8().constData());
        fields->addRow(label, field);
    };
    row("Units", units);
    row("Fabric width", fabricWidth);
    row("Seam allowance (each sewn edge)", seam);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(copy);
    buttons->addWidget(save);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(text, 1);
    layout->addLayout(buttons);
    resize(640, 560);

    connect(units, &QComboBox::currentIndexChanged, this, [this] { unitsChanged(); });
    connect(fabricWidth, &QLineEdit::textChanged, this, [this] { refresh(); });
    connect(seam, &QLineEdit::textChanged, this, [this] { refresh(); });
    connect(copy, &QPushButton::clicked, this, [this] { copyToClipboard(); });
    connect(save, &QPushButton::clicked, this, [this] { saveCsv(); });
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    refresh();
}

// A new unit brings its own default width and seam.
void CuttingListWindow::unitsChanged() {
    const Units u = unitsOf(units);
    {
        const QSignalBlocker a(fabricWidth), b(seam);
        fabricWidth->setText(figureText(defaultFabricWidth(u)));
        seam->setText(figureText(defaultSeam(u)));
    }
    refresh();
}

std::optional<CuttingOptions> CuttingListWindow::options() const {
    CuttingOptions o;
    o.units = unitsOf(units);
    const std::optional<double> width = parseNumber(fabricWidth->text().toStdString());
    const std::optional<double> allowance = parseNumber(seam->text().toStdString());
    if (!width || !(*width > 0) || !std::isfinite(*width))
        return std::nullopt;
    if (!allowance || !(*allowance >= 0) || !std::isfinite(*allowance))
        return std::nullopt;
    o.fabricWidth = width;
    o.seam = allowance;
    return o;
}

void CuttingListWindow::refresh() {
    const std::optional<CuttingOptions> o = options();
    if (!o) {
        list_.reset();
        text->setPlainText(QStringLiteral("The fabric width must be a number above 0 and the seam "
                                          "allowance a number of 0 or more."));
    } else {
        const State& s = form_.state();
        list_ = cuttingList(s.design, s.derived, s.file.DesignName, *o);
        text->setPlainText(QString::fromStdString(cuttingListText(*list_)));
    }
    copy->setEnabled(list_.has_value());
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
    text->appendPlainText(QStringLiteral("\nThe list could not be saved as ") +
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
    f.addContextCommand(QStringLiteral("Cutting list..."), {QKeySequence(QStringLiteral("Ctrl+L"))},
                        [&f] { showCuttingList(f); });
}

} // namespace weftora
