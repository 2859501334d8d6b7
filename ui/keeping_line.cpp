// The keeping's line stands in the client below everything the layout holds, across the
// window's width, its text wrapped; the client grows to hold it only in a window too small.
#include "ui/keeping_line.h"

#include "ui/announce.h"

#include "ui/form1.h"
#include "ui/tool_window.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <algorithm>

namespace weftora {

namespace {

constexpr const char* kLineName = "keepingLine";
constexpr int kMargin = 6;

// Puts the line at the client's bottom, never above the layout's own bottom, and keeps it
// there as the client changes its size.
class LinePlacer : public QObject {
  public:
    LinePlacer(QWidget& client, QLabel& line, QSize layout)
        : QObject(&line), client_(client), line_(line), layout_(layout) {
        client.installEventFilter(this);
    }
    void place() {
        if (line_.isHidden()) {
            client_.setMinimumSize(layout_);
            return;
        }
        const int width = std::max(client_.width(), layout_.width()) - 2 * kMargin;
        const int height = line_.heightForWidth(width);
        // Room below the layout for the line, in a window no taller than the layout.
        client_.setMinimumSize(layout_.width(), layout_.height() + height + kMargin);
        const int top = std::max(layout_.height(), client_.height() - height - kMargin);
        line_.setGeometry(kMargin, top, width, height);
        line_.raise();
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &client_ && event->type() == QEvent::Resize)
            place();
        return false;
    }

  private:
    QWidget& client_;
    QLabel& line_;
    const QSize layout_;
};

// Its colours are fixed, as the window's own are; its font is the message line's.
QLabel* makeLine(Form1& f) {
    // The layout's size before the line is in the client, whose children it counts.
    const QSize layout = f.layoutSize();
    auto* line = new QLabel(f.clientWidget());
    line->setObjectName(kLineName);
    line->setWordWrap(true);
    giveNoteColours(*line);
    line->setFont(f.label(Control::MessageLine)->font());
    line->setContentsMargins(kMargin, 2, kMargin, 2);
    line->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Read as the message line is: its text is its name.
    line->setAccessibleDescription(QCoreApplication::translate("Accessibility", "Message"));
    new LinePlacer(*f.clientWidget(), *line, layout);
    return line;
}

} // namespace

QLabel* keepingLine(Form1& f) {
    return f.clientWidget()->findChild<QLabel*>(QString::fromLatin1(kLineName),
                                                Qt::FindDirectChildrenOnly);
}

void showKeepingNote(Form1& f, const std::string& text) {
    QLabel* line = keepingLine(f);
    if (!line && text.empty())
        return;
    if (!line)
        line = makeLine(f);
    line->setText(QString::fromStdString(text));
    line->setVisible(!text.empty());
    // Spoken as it appears, as the message line's messages are.
    if (!text.empty())
        announce(&f, line->text());
    if (auto* placer = line->findChild<LinePlacer*>())
        placer->place();
}

} // namespace weftora
