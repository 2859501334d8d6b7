// Export picture...: which file the dialog proposes, which kind of picture a name asks for, the
// refusal of a name that would replace a file unasked, and the messages. The picture itself is
// made by the view, which alone has the window's pixels.
#pragma once

#include "io/atomic_save.h"

#include <functional>
#include <string>

namespace weftora {

class MainWindow;

enum class PictureKind { Png, Png2x, Svg, Pdf };

// Writes the picture of the given kind to the path, whole or not at all.
using PictureWriter = std::function<SaveResult(const std::string& path, PictureKind kind)>;

// The path and kind a dialog's answer (its name and the filter chosen) asks for: the name's
// extension decides the kind; the filter, when the name has none or one no picture has (and
// then its extension is added), and 1x or 2x.
struct PictureName {
    std::string path;
    PictureKind kind = PictureKind::Png;
};
[[nodiscard]] PictureName pictureNameOf(const std::string& answer, const std::string& filter);

// Asks for the file with the desktop's dialog (which starts in the folder of the last export)
// and writes it with write; the message line says where it went or why not.
void exportWithDialog(MainWindow& w, const PictureWriter& write);

} // namespace weftora
