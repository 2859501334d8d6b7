// Export picture...: the window's drawing area as PNG (at the window's pixels or at twice them),
// the same drawing as SVG, or the page Print would print as PDF.
#pragma once

#include "io/atomic_save.h"

#include <string>

namespace weftora {

class Form1;

// Adds "Export picture..." (Ctrl+E) to the context menu.
void installExportCommands(Form1& f);

// Asks for the file with the desktop's dialog (which starts in the folder of the last export)
// and writes it.
void exportWithDialog(Form1& f);

enum class PictureKind { Png, Png2x, Svg, Pdf };
// Writes the picture of what the window shows now, whole or not at all, through the atomic save
// (atomic_save.h): a failure leaves an earlier file as it was and says why.
SaveResult exportPicture(Form1& f, const std::string& path, PictureKind kind);

} // namespace weftora
