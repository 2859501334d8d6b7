// Program entry: creates the application and the main window, runs the event loop. A design
// file named on the command line is opened once the window has started.
#include "app/cli.h"
#include "ui/file_commands.h"
#include "ui/form1.h"
#include "ui/qt_platform.h"
#include "ui/screenshot_mode.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <iostream>
#include <string>
#include <vector>

namespace {

// With WEFTORA_EXIT_AFTER_FIRST_PAINT set, the program ends as soon as the window has painted
// its first frame; the start-up benchmark measures that.
class QuitAfterFirstPaint : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !armed_) {
            armed_ = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    bool armed_ = false;
};

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (weftora::cli::isCommandLine(args))
        return weftora::cli::run(args, std::cout, std::cerr);
    QApplication app(argc, argv);
    // Lets desktops match the window to its entry and icon.
    QGuiApplication::setDesktopFileName("org.weftora.Weftora");
    weftora::QtPlatform platform;
    weftora::Form1 form(platform);
    QuitAfterFirstPaint quitter;
    if (qEnvironmentVariableIsSet("WEFTORA_EXIT_AFTER_FIRST_PAINT"))
        form.clientWidget()->installEventFilter(&quitter);
    form.showMaximized();
    if (argc > 1)
        weftora::openDesignAtStart(form, argv[1]);
    weftora::runScreenshotMode(form);
    return app.exec();
}
