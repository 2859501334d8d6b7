// Lets scripts see what the program shows, for the README's pictures and the package check:
// with WEFTORA_SCREENSHOT=<image path> set, the window is rendered into that image once it has
// been drawn, and the program quits.
#pragma once

class QWidget;

namespace weftora {

// Does nothing and returns false when WEFTORA_SCREENSHOT is unset or empty. Otherwise returns
// true and arranges, once the event loop runs and the window has been painted, to trigger the
// menu command whose object name WEFTORA_SCREENSHOT_ACTION gives (if set, e.g. "menu9"), to
// write the picture of the window (or of the window the command opened) (format from the file's
// suffix: .png, .ppm...) and to end the event loop: exit code 0 when the picture was written, 1
// when it was not or the command is unknown. Call it after the window is shown and before the event
// loop starts. With WEFTORA_SCREENSHOT unset and WEFTORA_OPEN_COMMAND set to a command's object
// name or words ("weavingGuide", "Cutting list..."), runs that command once the window is up and
// returns false: the program goes on, for a picture of the whole screen.
bool runScreenshotMode(QWidget& window);

} // namespace weftora
