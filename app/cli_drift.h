// `weftora drift DESIGN.dmd ...`: where the colours stand away when the strip is cut short or
// long.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace weftora::cli {

struct CommandAbout;

extern const CommandAbout kDriftCommand;
int runDrift(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace weftora::cli
