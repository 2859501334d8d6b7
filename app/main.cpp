// Program entry: creates the application and the main window, runs the event loop. A design
// file named on the command line is opened once the window has started.
#include "app/cli.h"
#include "model/translation.h"
#include "ui/file_commands.h"
#include "ui/form1.h"
#include "ui/language_choice.h"
#include "ui/qt_platform.h"
#include "ui/screenshot_mode.h"
#include "ui/translations.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <cstddef>
#include <cstring>
#include <iostream>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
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

// A local X display (":N" or ":N.S") answers on its socket, in the file system or in the abstract
// namespace; one that answers on neither is not there. A display on another host is Qt's to try.
bool localXDisplayAnswers(const std::string& display) {
    if (display.empty() || display[0] != ':')
        return true;
    const std::string number = display.substr(1, display.find('.') - 1);
    if (number.empty() || number.size() > 6 ||
        number.find_first_not_of("0123456789") != std::string::npos)
        return true;
    const std::string path = "/tmp/.X11-unix/X" + number;
    for (const bool abstract : {false, true}) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path + (abstract ? 1 : 0), path.data(), path.size());
        const auto length =
            static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size() + 1);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return true;
        const bool answered =
            ::connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0;
        ::close(fd);
        if (answered)
            return true;
    }
    return false;
}

// Qt aborts when its platform has no display to open; the window is then refused in one line
// that points at what does work. A platform chosen by hand (offscreen, vnc, ...) is its chooser's
// to judge.
bool displayAvailable() {
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM") ||
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return true;
    const QByteArray display = qgetenv("DISPLAY");
    return !display.isEmpty() && localXDisplayAnswers(display.toStdString());
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (weftora::cli::isCommandLine(args)) {
        weftora::installTranslations(weftora::chosenLocale());
        return weftora::cli::run(args, std::cout, std::cerr);
    }
    if (!displayAvailable()) {
        weftora::installTranslations(weftora::chosenLocale());
        std::cerr << "weftora: "
                  << weftora::translate("CommandLine",
                                        "the design window needs a display; the commands work "
                                        "without one (weftora --help lists them)")
                  << "\n";
        return weftora::cli::kUsage;
    }
    // Only Qt's own options may come before the design; "--" before it is ours.
    int qtArgc = argc > 1 && args.front() == "--" ? 1 : argc;
    QApplication app(qtArgc, argv);
    weftora::QtPlatform platform;
    // The window speaks the language the weaver chose in it; the commands above follow the
    // environment alone, as scripts expect.
    weftora::installTranslations(weftora::chosenLocale(weftora::rememberedLanguage(platform)));
    // Lets desktops match the window to its entry and icon.
    QGuiApplication::setDesktopFileName("org.weftora.weftora");
    weftora::Form1 form(platform);
    QuitAfterFirstPaint quitter;
    if (qEnvironmentVariableIsSet("WEFTORA_EXIT_AFTER_FIRST_PAINT"))
        form.clientWidget()->installEventFilter(&quitter);
    form.showMaximized();
    if (!args.empty())
        weftora::openDesignAtStart(form, args.back());
    weftora::runScreenshotMode(form);
    return app.exec();
}
