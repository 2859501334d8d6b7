// The order of the context menu. Each feature's installer adds its commands and separators.
#include "ui/context_menu.h"

#include "ui/accessibility.h"
#include "ui/cutting_list_window.h"
#include "ui/desktop_files.h"
#include "ui/drift_preview.h"
#include "ui/export_command.h"
#include "ui/form1.h"
#include "ui/keyboard_shortcuts.h"
#include "ui/language_choice.h"
#include "ui/undo.h"
#include "ui/weaving_guide.h"

namespace weftora {

void installContextCommands(Form1& f) {
    // Features add one line each here.
    installUndoCommands(f);
    f.addContextSeparator();
    installDesktopFileCommands(f);
    installExportCommands(f);
    installCuttingListCommand(f);
    installDriftCommands(f);
    installGuideCommands(f);
    installAccessibilityCommands(f);
    installLanguageCommand(f);
    installContextAccessLetters(f);
}

} // namespace weftora
