// Export picture...: the window's drawing area as PNG (at the window's pixels or at twice them),
// the same drawing as SVG, or the page Print would print as PDF.
#pragma once

#include "io/atomic_save.h"
#include "window/export_command.h"

#include <string>

namespace weftora {

class Form1;

// Adds "Export picture..." (Ctrl+E) to the context menu.
void installExportCommands(Form1& f);

// Export picture... as the window layer runs it (window/export_command.h), with the pictures
// made here.
void exportWithDialog(Form1& f);

// Makes the picture of what the window shows now and has the window layer put it in place
// (writePicture): a failure leaves an earlier file as it was and says why.
SaveResult exportPicture(Form1& f, const std::string& path, PictureKind kind);

} // namespace weftora
