/*
 * Turns a design path into a State and puts finished output where it belongs, for commands that
 * run without a window. On the way in, a file or standard input is parsed, laid over the start-up
 * state and given its derived quantities. On the way out, the output name is checked against the
 * design and the allowed extensions, and later the complete bytes go either to the stream or
 * through the atomic save. Messages go to the caller's error stream, and the caller learns the
 * outcome from an empty optional, an empty string or an exit status.
 */
#include "app/cli_common.h"

#include "app/cli.h"
#include "app/cli_options.h"
#include "io/atomic_save.h"
#include "io/design_file.h"
#include "model/calculations.h"
#include "model/defaults.h"
#include "model/save_name.h"
#include "model/translation.h"
#include "ui/units_choice.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sys/stat.h>

namespace weftora::cli {

namespace {

// Standard input, read up to one byte past the largest design so that the reader refuses a
// longer one as it refuses a longer file.
DesignReadResult readStandardInput() {
    std::string bytes;
    char buffer[65536];
    // The size is tested before a read, so the last block may pass the limit by up to a whole
    // buffer. A short final read sets the stream's fail bit but still has a positive gcount, so
    // its bytes are kept; the next read gives 0 and ends the loop.
    while (bytes.size() <= kMaxDesignFileBytes && std::cin.read(buffer, sizeof buffer).gcount() > 0)
        bytes.append(buffer, static_cast<std::size_t>(std::cin.gcount()));
    return readDesignText(bytes);
}

// The state folder, by the XDG rule the window follows: it holds the old contents of an output
// while a file that a rename would change (one with other hard links, another owner's) is
// written in place. Made private when missing; empty when it cannot be made.
std::string keepFolder() {
    const char* state = std::getenv("XDG_STATE_HOME");
    const char* home = std::getenv("HOME");
    // Only an absolute XDG_STATE_HOME counts; a relative or empty one falls back to HOME. With
    // HOME=/home/u the folder becomes /home/u/.local/state/weftora.
    std::string base = state && state[0] == '/' ? state
                       : home && *home          ? std::string(home) + "/.local/state"
                                                : "";
    if (base.empty())
        return {};
    const std::string folder = base + "/weftora";
    return makePrivateFolder(folder) ? folder : std::string();
}

std::string lower(std::string s) {
    // The cast matters: tolower is undefined for negative values, which the bytes of a UTF-8 name
    // are where char is signed.
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

} // namespace

std::optional<State> readDesignState(const std::string& path, std::ostream& err) {
    const bool standardInput = path == "-";
    DesignReadResult read = standardInput ? readStandardInput() : readDesignFile(path);
    if (!read.file) {
        err << "weftora: "
            << readErrorMessage(standardInput ? translate("CommandLine", "standard input") : path,
                                read.error)
            << "\n";
        return std::nullopt;
    }
    // Whatever the file does not carry keeps its start-up value. For standard input that includes
    // the file fields, so no path is set.
    State s = startupState();
    s.design = read.file->design;
    s.labels = read.file->labels;
    if (!standardInput) {
        s.file.DesignPath = path;
        s.file.FileChosen = true;
        // The name as the window takes it from the file.
        s.file.DesignName = designNameOfPath(path);
    }
    // Must follow the copying of the design, or the derived quantities would describe the start-up
    // design.
    computeDerivedSettled(s.design, s.derived);
    return s;
}

std::string outputRefusal(const std::string& output, const std::string& design,
                          const std::vector<std::string>& extensions) {
    if (output == "-")
        return {};
    struct stat o {
    }, d{};
    // Equal names are caught even when stat fails. Device and inode then catch "./a.dmd" for
    // "a.dmd", and links. An output that does not exist yet fails its stat and so passes.
    if (output == design || (::stat(output.c_str(), &o) == 0 && ::stat(design.c_str(), &d) == 0 &&
                             o.st_dev == d.st_dev && o.st_ino == d.st_ino))
        return withArgs(
            translate("CommandLine", "'%1' is the design itself; name another file for the output"),
            {output});
    const std::string name = lower(output);
    // The name is already in lower case, so "rug.PNG" passes, but the extensions must be given in
    // lower case. A name that is nothing but ".png" is refused.
    for (const std::string& e : extensions)
        if (name.size() > e.size() && name.compare(name.size() - e.size(), e.size(), e) == 0)
            return {};
    std::string list;
    // Three extensions read ".png, .svg or .pdf"; a single one stands alone.
    for (std::size_t i = 0; i < extensions.size(); ++i)
        list += (i == 0                       ? std::string()
                 : i + 1 == extensions.size() ? translate("CommandLine", " or ")
                                              : std::string(", ")) +
                extensions[i];
    return withArgs(
        translate("CommandLine", "the output must end in %1 (or be - for standard output): '%2'"),
        {list, output});
}

bool standardOutputWritten(std::ostream& out, std::ostream& err) {
    // Cleared so that the reason printed below comes from this flush, not from some earlier failed
    // call.
    errno = 0;
    out.flush();
    if (out)
        return true;
    err << "weftora: " << translate("CommandLine", "could not write standard output");
    if (errno != 0)
        err << ": " << std::strerror(errno);
    err << "\n";
    return false;
}

int writeOutput(const std::string& output, std::string_view bytes, std::ostream& out,
                std::ostream& err) {
    if (output == "-") {
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // run() skips its own check after kWriteFailed, so this failure is reported once.
        return standardOutputWritten(out, err) ? kOk : kWriteFailed;
    }
    const SaveResult saved = saveFileAtomically(output, bytes, keepFolder());
    if (saved.ok)
        return kOk;
    err << "weftora: "
        << withArgs(translate("CommandLine", "could not write %1: %2"), {output, saved.reason})
        << "\n";
    return kWriteFailed;
}

int checkTextOutput(const Words& words, const CommandAbout& about, std::ostream& err) {
    const std::string& format = words.get("--format");
    // "text" is the one format whose extension differs from its word; "json" becomes ".json".
    const std::string refused = outputRefusal(words.get("--output"), words.files.front(),
                                              {format == "text" ? ".txt" : "." + format});
    return refused.empty() ? kOk : badOption(refused, about, err);
}

Units unitsOption(const std::string& given) {
    if (given == "cm")
        return Units::Centimetres;
    if (given == "in")
        return Units::Inches;
    // An option left out arrives as an empty string and ends here.
    return localeUnits(QLocale::system());
}

} // namespace weftora::cli
