// `weftora explore DESIGN.dmd OUT.png ...`: the ratio explorer's row of rugs as a picture.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace weftora::cli {

struct CommandSpec;

extern const CommandSpec kExploreCommand;
int runExplore(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace weftora::cli
