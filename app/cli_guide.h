// `weftora guide DESIGN.dmd --pick N ...`: the weaving guide's card for one pick.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace weftora::cli {

struct CommandAbout;

extern const CommandAbout kGuideCommand;
int runGuide(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace weftora::cli
