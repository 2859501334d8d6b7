// Get file, Display and Save file on the desktop: the picker, and the window layer's commands
// (window/file_commands.h) with the undo step of an opened design.
#include "ui/file_commands.h"

#include "ui/form1.h"
#include "ui/form3.h"
#include "ui/undo.h"
#include "window/file_commands.h"

#include <QString>

namespace weftora {

void onMenu12Click(Form1& f) {
    prepareForPick(f.window());
    f.openPicker();
}

void onCommand12Click(Form1& f) {
    displayPickedFile(f.window());
}

void onMenu13Click(Form1& f) {
    // The box shows the path as text, which the window layer maps back to the system's bytes.
    saveFile(f.window(),
             [](const std::string& bytes) { return QString::fromStdString(bytes).toStdString(); });
}

bool openDesignAtStart(Form1& f, const std::string& path) {
    if (!openDesignPath(f.window(), path))
        return false;
    // Not through the Display button, so its step is marked here.
    recordDesignStep(f, "Open " + f.state().file.DesignName);
    return true;
}

} // namespace weftora
