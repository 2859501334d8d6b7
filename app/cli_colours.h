// `weftora colours DESIGN.dmd ...`: the colour check of a design file.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace weftora::cli {

struct CommandAbout;

extern const CommandAbout kColoursCommand;
int runColours(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace weftora::cli
