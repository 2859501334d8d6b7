// What the commands share: a design read from a file with its name, as opening it in the window
// would give. Their words are read by cli_options.h.
#pragma once

#include "model/design.h"
#include "model/translation.h"
#include "model/units.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace weftora::cli {

struct CommandAbout;
class Words;

// The design in the file, in the state the window would hold after opening it at start-up on
// the given layout: its record and labels, its name (the file name less ".dmd"), its derived
// quantities. A path of "-" reads standard input (as a design with no file). On a missing or bad
// file the reader's message goes to err and nothing comes back.
// --units: "cm" or "in" as given; without it the locale's units, centimetres outside the inch
// countries, as the windows start.
Units unitsOption(const std::string& given);
inline constexpr const char* kLocaleUnitsText =
    WEFTORA_TRANSLATE_NOOP("CommandLine", "cm, or in where the locale measures in inches");

std::optional<State> readDesignState(const std::string& path, std::ostream& err);

// An output name the command may write, or the message why not: the design itself (by what the
// names point to, so links and hard links count), or a name that does not end in one of
// `extensions` (".png"; any case). "-", standard output, is always taken. Empty when taken.
std::string outputRefusal(const std::string& output, const std::string& design,
                          const std::vector<std::string>& extensions);

// Standard output flushed; false, with the message and the system's reason, when it could not
// be written (a full disk, a closed pipe).
bool standardOutputWritten(std::ostream& out, std::ostream& err);

// The finished output put in place: on standard output for "-" (flushed and checked), else
// through the atomic save, so a failure leaves an earlier file as it was (a file with other hard
// links is written in place, its old contents kept in the state folder until the new are whole). A
// failure is reported with the system's reason and gives kWriteFailed; kOk otherwise.
int writeOutput(const std::string& output, std::string_view bytes, std::ostream& out,
                std::ostream& err);

// A text command's --output (standard output by default), checked before anything is read: a
// file must end in the extension of the --format (.txt for text, .csv, .json) and must not be
// the design. Reported as badOption reports it; kOk when taken.
int checkTextOutput(const Words& words, const CommandAbout& about, std::ostream& err);

} // namespace weftora::cli
