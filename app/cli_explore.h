// `weftora explore DESIGN.dmd OUT.png ...`: the ratio explorer's row of rugs as a picture.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace weftora::cli {

struct CommandAbout;

extern const CommandAbout kExploreCommand;
int runExplore(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace weftora::cli
