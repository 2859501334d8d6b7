// Renders the main window into an image for scripts, then quits.
#include "ui/screenshot_mode.h"

#include "io/atomic_save.h"

#include <QAction>
#include <QBuffer>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace weftora {
namespace {

// Waits for the window's first paint; a window that is never exposed still gets its picture
// taken after a while, since grab() paints it anyway.
class FirstPaintWatcher : public QObject {
  public:
    FirstPaintWatcher(QWidget& window, QString path, QString action)
        : QObject(&window), window_(&window), path_(std::move(path)), action_(std::move(action)) {
        window.installEventFilter(this);
        QTimer::singleShot(3000, this, [this] { begin(); });
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Paint) {
            // Let the events the first paint left queued run before anything else happens.
            QTimer::singleShot(0, this, [this] { begin(); });
        }
        return false;
    }

  private:
    void begin() {
        if (started_ || window_.isNull()) {
            return;
        }
        started_ = true;
        window_->removeEventFilter(this);
        if (!action_.isEmpty()) {
            QAction* command = window_->findChild<QAction*>(action_);
            if (command == nullptr) {
                std::fprintf(stderr, "weftora: no command named %s to show\n", qPrintable(action_));
                QCoreApplication::exit(1);
                return;
            }
            command->trigger();
        }
        // The command has drawn into the window's canvas; take the picture on the next turn so
        // that the widgets it showed or hid have settled.
        QTimer::singleShot(0, this, [this] { capture(); });
    }

    void capture() {
        if (window_.isNull()) {
            QCoreApplication::exit(1);
            return;
        }
        // A command that opens a window of its own (the drift preview) is pictured by it.
        QWidget* shown = window_;
        for (QWidget* w : window_->findChildren<QWidget*>())
            if (w->isWindow() && w->isVisible())
                shown = w;
        const QImage image = shown->grab().toImage();
        // Whole or not at all, as every output: encoded in memory, then the atomic save.
        QByteArray bytes;
        QBuffer buffer(&bytes);
        const QByteArray format = QFileInfo(path_).suffix().toLatin1();
        const bool encoded = !image.isNull() && buffer.open(QIODevice::WriteOnly) &&
                             image.save(&buffer, format.isEmpty() ? "PNG" : format.constData());
        const SaveResult saved =
            encoded
                ? saveFileAtomically(QFile::encodeName(path_).toStdString(), bytes.toStdString())
                : SaveResult{false, "the picture could not be made"};
        if (!saved.ok) {
            std::fprintf(stderr, "weftora: could not write the window's picture to %s: %s\n",
                         qPrintable(path_), saved.reason.c_str());
            QCoreApplication::exit(1);
            return;
        }
        QCoreApplication::exit(0);
    }

    QPointer<QWidget> window_;
    QString path_;
    QString action_;
    bool started_ = false;
};

} // namespace

bool runScreenshotMode(QWidget& window) {
    const QString path = qEnvironmentVariable("WEFTORA_SCREENSHOT");
    if (path.isEmpty()) {
        // For pictures of the whole screen: the command (by object name or words) is run once
        // the window is up, and the program goes on as ever.
        const QString open = qEnvironmentVariable("WEFTORA_OPEN_COMMAND");
        if (!open.isEmpty()) {
            QPointer<QWidget> shown(&window);
            QTimer::singleShot(1500, &window, [shown, open] {
                if (shown.isNull())
                    return;
                for (QAction* a : shown->findChildren<QAction*>())
                    if (a->objectName() == open || a->text() == open) {
                        a->trigger();
                        return;
                    }
                std::fprintf(stderr, "weftora: no command named %s to open\n", qPrintable(open));
            });
        }
        return false;
    }
    new FirstPaintWatcher(window, path, qEnvironmentVariable("WEFTORA_SCREENSHOT_ACTION"));
    return true;
}

} // namespace weftora
