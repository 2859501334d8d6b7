// Export picture...: which file the dialog proposes, which kind of picture a name asks for, the
// refusal of a name that would replace a file unasked, and the messages. The picture itself is
// made by the view, which alone has the window's pixels.
#pragma once

#include "io/atomic_save.h"

#include <functional>
#include <optional>
#include <string>

namespace weftora {

class MainWindow;
class Platform;

enum class PictureKind { Png, Png2x, Svg, Pdf };

// Writes the picture of the given kind to the path, whole or not at all.
using PictureWriter = std::function<SaveResult(const std::string& path, PictureKind kind)>;

// What the view makes of what the window shows: a PNG picture's bytes, or a drawing (SVG, PDF)
// written whole to the scratch path given. Nothing, or false, when it could not be made.
struct PictureMaker {
    std::function<std::optional<std::string>(PictureKind kind)> png;
    std::function<bool(PictureKind kind, const std::string& scratch)> drawing;
};

// Puts the picture of the kind at path as a design is saved: whole or not at all, an earlier
// file kept until then, a file that can only be written in place keeping its copy in the state
// folder. A picture that could not be made leaves the file as it was and says so.
[[nodiscard]] SaveResult writePicture(Platform& platform, const std::string& path, PictureKind kind,
                                      const PictureMaker& make);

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
