// The colour check in a window of its own: the pairs of neighbouring segments with their
// differences for the four eyes (the lines `weftora colours` prints), and each segment's colour
// by name. It checks the design as it stands when opened and again on "Check again".
#include "model/colour_check.h"
#include "model/colour_names.h"
#include "ui/accessibility.h"
#include "ui/form1.h"
#include "ui/table_font.h"
#include "ui/tool_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace weftora {

namespace {

class ColourCheckWindow : public QWidget {
  public:
    explicit ColourCheckWindow(Form1& f) : QWidget(&f, Qt::Window), f_(f) {
        setObjectName("colourCheckWindow");
        frameToolWindow(*this, f);
        setWindowTitle(QStringLiteral("Colour check"));
        setAccessibleDescription(
            QStringLiteral("How far apart the colours of neighbouring segments are (CIEDE2000)"));

        auto* intro = new QLabel(
            QStringLiteral("How far apart the colours of neighbouring segments are (CIEDE2000), "
                           "for normal vision and as seen with protanopia, deuteranopia and "
                           "tritanopia. The last segment meets the first in the next repeat. "
                           "Below 10 two colours are hard to tell apart."),
            this);
        intro->setObjectName("intro");
        intro->setWordWrap(true);
        intro->setAccessibleDescription(QStringLiteral("What the table shows"));

        const QFont fixed = tableFont();
        table_ = new QPlainTextEdit(this);
        table_->setObjectName("pairs");
        table_->setReadOnly(true);
        table_->setFont(fixed);
        table_->setLineWrapMode(QPlainTextEdit::NoWrap);
        table_->setAccessibleName(QStringLiteral("Neighbouring pairs"));
        table_->setAccessibleDescription(
            QStringLiteral("One line for each pair of neighbouring segments"));
        segments_ = new QPlainTextEdit(this);
        segments_->setObjectName("segments");
        segments_->setReadOnly(true);
        segments_->setFont(fixed);
        segments_->setAccessibleName(QStringLiteral("Segment colours"));
        segments_->setAccessibleDescription(
            QStringLiteral("Each segment's colour number, colour name and RGB"));

        auto* again = new QPushButton(QStringLiteral("Check again"), this);
        again->setObjectName("checkAgain");
        again->setAccessibleDescription(QStringLiteral("Checks the design as it now stands"));
        auto* close = new QPushButton(QStringLiteral("Close"), this);
        close->setObjectName("close");
        close->setAccessibleDescription(QStringLiteral("Closes the colour check"));
        connect(again, &QPushButton::clicked, this, [this] { check(); });
        connect(close, &QPushButton::clicked, this, &QWidget::close);

        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        buttons->addWidget(again);
        buttons->addWidget(close);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(intro);
        layout->addWidget(table_, 3);
        layout->addWidget(segments_, 2);
        layout->addLayout(buttons);
        resize(640, 420);
    }

    void check() {
        const State& s = f_.state();
        QStringList lines;
        for (const std::string& line : colourCheckLines(checkColours(s.design, s.palette)))
            lines << QString::fromStdString(line);
        table_->setPlainText(lines.join('\n'));

        QStringList colours;
        const int n = std::clamp(s.design.SegmentCount, 0, kMaxSegments);
        for (int i = 1; i <= n; ++i) {
            const double number = s.design.SegmentColors[i].number();
            const Rgb rgb = s.palette.colour(number);
            colours << QStringLiteral("Segment %1: %2")
                           .arg(i)
                           .arg(QString::fromStdString(
                               describePaletteColour(static_cast<int>(number), rgb)));
        }
        segments_->setPlainText(colours.join('\n'));
    }

  private:
    Form1& f_;
    QPlainTextEdit* table_ = nullptr;
    QPlainTextEdit* segments_ = nullptr;
};

} // namespace

void showColourCheck(Form1& f) {
    ColourCheckWindow& window = toolWindow<ColourCheckWindow>(
        f, QStringLiteral("colourCheckWindow"), [&f] { return new ColourCheckWindow(f); });
    window.check();
    showToolWindow(window, f);
}

} // namespace weftora
