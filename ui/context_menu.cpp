// The order of the context menu. Each feature's installer adds its commands and separators.
#include "ui/context_menu.h"

#include "ui/drift_preview.h"
#include "ui/accessibility.h"
#include "ui/form1.h"
#include "ui/weaving_guide.h"
#include "ui/undo.h"

namespace weftora {

void installContextCommands(Form1& f) {
    // Features add one line each here.
    installUndoCommands(f);
    f.addContextSeparator();
    // Features add one line each here, e.g. installUndoCommands(f); f.addContextSeparator();
    installDriftCommands(f);
    installGuideCommands(f);
    installAccessibilityCommands(f);
}

} // namespace weftora
