// The colour check in a window of its own: the pairs of neighbouring segments with their
// differences for the four eyes (the lines `weftora colours` prints), each segment's colour as a
// swatch and a name, and for each pair too alike the chart colour nearest to the second that
// every eye tells apart from the first (window/colour_check.h works them out). It follows the
// design as it changes.
#include "ui/colour_check_window.h"
#include "ui/form1.h"
#include "ui/table_font.h"
#include "ui/tool_window.h"
#include "window/colour_check.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace weftora {

namespace {

// A square of the colour with a thin dark edge, so that white and pale colours show.
QIcon swatch(Rgb colour, int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(QColor(colour.r, colour.g, colour.b));
    QPainter p(&pixmap);
    p.setPen(QColor(60, 60, 60));
    p.drawRect(0, 0, size - 1, size - 1);
    return QIcon(pixmap);
}

class ColourCheckWindow : public QWidget {
  public:
    explicit ColourCheckWindow(Form1& f) : QWidget(&f, Qt::Window), f_(f) {
        setObjectName("colourCheckWindow");
        frameToolWindow(*this, f);
        setWindowTitle(QCoreApplication::translate("ColourCheck", "Colour check"));
        setAccessibleDescription(QCoreApplication::translate(
            "ColourCheck", "How far apart the colours of neighbouring segments are (CIEDE2000)"));

        auto* intro = wrappingLabel(
            QCoreApplication::translate(
                "ColourCheck",
                "How far apart the colours of neighbouring segments are (CIEDE2000), for normal "
                "vision and as seen with protanopia, deuteranopia and tritanopia. The last segment "
                "meets the first in the next repeat. Below 10 two colours are hard to tell apart."),
            this);
        intro->setObjectName("intro");
        intro->setAccessibleDescription(
            QCoreApplication::translate("ColourCheck", "What the table shows"));

        const QFont fixed = tableFont();
        table_ = new QPlainTextEdit(this);
        table_->setObjectName("pairs");
        table_->setReadOnly(true);
        table_->setFont(fixed);
        table_->setLineWrapMode(QPlainTextEdit::NoWrap);
        table_->setAccessibleName(QCoreApplication::translate("ColourCheck", "Neighbouring pairs"));
        table_->setAccessibleDescription(QCoreApplication::translate(
            "ColourCheck", "One line for each pair of neighbouring segments"));
        segments_ = new QListWidget(this);
        segments_->setObjectName("segments");
        segments_->setAccessibleName(QCoreApplication::translate("ColourCheck", "Segment colours"));
        segments_->setAccessibleDescription(QCoreApplication::translate(
            "ColourCheck", "Each segment's colour as a swatch, its number, name and RGB"));
        suggestions_ = new QListWidget(this);
        suggestions_->setObjectName("suggestions");
        suggestions_->setAccessibleName(
            QCoreApplication::translate("ColourCheck", "Colours to cut instead"));
        suggestions_->setAccessibleDescription(
            QCoreApplication::translate("ColourCheck", "For each pair too alike, the nearest chart "
                                                       "colour every eye tells apart from its "
                                                       "neighbour"));
        for (QListWidget* list : {segments_, suggestions_}) {
            list->setIconSize(QSize(list->fontMetrics().height(), list->fontMetrics().height()));
            // Each entry wraps within the list's width: nothing is cut at its right edge.
            list->setWordWrap(true);
            list->setResizeMode(QListView::Adjust);
            list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        }

        auto* close = new QPushButton(QCoreApplication::translate("ColourCheck", "Close"), this);
        close->setObjectName("close");
        close->setAccessibleDescription(
            QCoreApplication::translate("ColourCheck", "Closes the colour check"));
        connect(close, &QPushButton::clicked, this, &QWidget::close);

        auto* lists = new QHBoxLayout;
        auto* left = new QVBoxLayout;
        left->addWidget(
            captionFor(segments_, QCoreApplication::translate("ColourCheck", "Segments")));
        left->addWidget(segments_, 1);
        auto* right = new QVBoxLayout;
        right->addWidget(captionFor(
            suggestions_,
            QCoreApplication::translate("ColourCheck", "For pairs too alike, cut instead")));
        right->addWidget(suggestions_, 1);
        lists->addLayout(left, 1);
        lists->addLayout(right, 1);
        auto* layout = new QVBoxLayout(this);
        frameLayout(*layout);
        layout->addWidget(intro);
        layout->addWidget(table_, 3);
        layout->addLayout(lists, 3);
        layout->addLayout(buttonRow({}, close));
        resize(720, 520);
        // The check follows every change of the design while it is shown.
        connect(&f, &Form1::designRedrawn, this, [this] {
            if (isVisible())
                check();
        });
    }

    void check() {
        const ColourCheckContent content = colourCheckContent(f_.state());
        QStringList lines;
        for (const std::string& line : content.pairLines)
            lines << QString::fromStdString(line);
        table_->setPlainText(lines.join('\n'));
        fill(*segments_, content.segments);
        fill(*suggestions_, content.suggestions);
    }

  private:
    void fill(QListWidget& list, const std::vector<ColourCheckEntry>& entries) {
        const int icon = list.iconSize().height();
        list.clear();
        for (const ColourCheckEntry& e : entries) {
            const QString text = QString::fromStdString(e.text);
            if (e.swatch)
                list.addItem(new QListWidgetItem(swatch(*e.swatch, icon), text));
            else
                list.addItem(text);
        }
    }

    // A list's caption, heard as the list's own name and description.
    QLabel* captionFor(QWidget* list, const QString& text) {
        auto* caption = new QLabel(text, this);
        caption->setBuddy(list);
        caption->setAccessibleName(text);
        caption->setAccessibleDescription(list->accessibleDescription());
        return caption;
    }

    Form1& f_;
    QPlainTextEdit* table_ = nullptr;
    QListWidget* segments_ = nullptr;
    QListWidget* suggestions_ = nullptr;
};

} // namespace

void showColourCheck(Form1& f) {
    ColourCheckWindow& window = toolWindow<ColourCheckWindow>(
        f, QStringLiteral("colourCheckWindow"), [&f] { return new ColourCheckWindow(f); });
    window.check();
    showToolWindow(window, f);
}

} // namespace weftora
