// `weftora export DESIGN.dmd OUT.png|OUT.svg|OUT.pdf [--view rug|plan|sheet] [--screen WxH]
// [--scale 1|2] [--vision normal|protan|deutan|tritan]`: a picture of the window's drawing, or the
// printed page, with no window.
#pragma once

#include <QGuiApplication>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace weftora::cli {

struct CommandAbout;

extern const CommandAbout kExportCommand;
// A Gui application on the offscreen platform when none exists yet (the commands that draw
// need one, and no display); nullptr when one is already running.
std::unique_ptr<QGuiApplication> guiForDrawing();
int runExport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace weftora::cli
