// The weaving progress file.
#include "io/weaving_progress_file.h"

#include "io/bounded_read.h"
#include "model/value.h"

#include <cmath>
#include <cstdio>
#include <iomanip>
#include <optional>
#include <sstream>

namespace weftora {

namespace {

// The first line must equal this exactly, or readProgressText gives an empty book; a changed
// header therefore makes existing files read as having no progress.
constexpr const char* kHeader = "weftora weaving progress 1";

// Takes whole numbers from 0 to 1e15. That bound is below 2^53, where a double still holds every
// whole number exactly, so the cast loses nothing; a NaN fails the comparison with its own floor.
std::optional<std::int64_t> wholeNumber(const std::string& text) {
    const std::optional<double> v = parseNumber(text);
    if (!v || *v != std::floor(*v) || *v < 0 || *v > 1e15)
        return std::nullopt;
    return static_cast<std::int64_t>(*v);
}

// One malformed item fails the whole list, whereas empty text is a valid list of none.
// "12,3,4.5;20,1,6" gives two measurements.
std::optional<std::vector<Measurement>> measurements(const std::string& text) {
    std::vector<Measurement> out;
    std::istringstream in(text);
    std::string item;
    while (std::getline(in, item, ';')) {
        if (item.empty())
            continue;
        // When there is no first comma, the second search starts at npos and finds nothing either,
        // so one test covers both.
        const std::size_t a = item.find(','),
                          b = item.find(',', a == std::string::npos ? a : a + 1);
        if (a == std::string::npos || b == std::string::npos)
            return std::nullopt;
        const auto pick = wholeNumber(item.substr(0, a));
        const auto change = wholeNumber(item.substr(a + 1, b - a - 1));
        const auto at = parseNumber(item.substr(b + 1));
        // The limit on change is checked before the value is narrowed to int below.
        if (!pick || !change || *change > 100000 || !at || !std::isfinite(*at))
            return std::nullopt;
        out.push_back({*pick, static_cast<int>(*change), *at});
    }
    return out;
}

} // namespace

std::string progressText(const ProgressBook& book) {
    std::ostringstream out;
    out << kHeader << "\n";
    for (const auto& [path, p] : book) {
        // A line end inside a path would split the record in two on reading, so that design is not
        // written.
        if (path.find('\n') != std::string::npos || path.find('\r') != std::string::npos)
            continue;
        out << p.pick << "\t";
        for (std::size_t i = 0; i < p.measurements.size(); ++i) {
            const Measurement& m = p.measurements[i];
            // Seventeen significant digits let a double come back exactly as it was.
            out << (i ? ";" : "") << m.pick << "," << m.change << "," << std::setprecision(17)
                << m.at;
        }
        out << "\t" << path << "\n";
    }
    return out.str();
}

// Bad lines are skipped one by one, so damage to one design's line leaves the others readable.
ProgressBook readProgressText(const std::string& text) {
    ProgressBook book;
    std::istringstream in(text);
    std::string line;
    if (!std::getline(in, line) || line != kHeader)
        return book;
    while (std::getline(in, line)) {
        const std::size_t a = line.find('\t');
        const std::size_t b = a == std::string::npos ? a : line.find('\t', a + 1);
        if (b == std::string::npos)
            continue;
        const auto pick = wholeNumber(line.substr(0, a));
        const auto taken = measurements(line.substr(a + 1, b - a - 1));
        if (!pick || *pick < 1 || !taken)
            continue;
        // The path is everything after the second tab, so it may hold tabs itself. If a path
        // occurs twice, the later line wins.
        book[line.substr(b + 1)] = WeavingProgress{*pick, *taken};
    }
    return book;
}

// Reading can change the folder: a file that is too large is renamed out of the way. A missing
// file is no problem, just an empty book.
ProgressFileRead readProgressFileChecked(const std::string& path) {
    const BoundedRead read = readRegularFile(path, kMaxProgressFileBytes);
    if (read.bytes)
        return {readProgressText(*read.bytes), {}};
    switch (read.fault) {
    case ReadFault::None:
    case ReadFault::Missing:
        return {};
    case ReadFault::NotARegularFile:
        return {{},
                "The weaving progress file " + path +
                    " is not a regular file: the progress is not kept."};
    case ReadFault::TooLarge: {
        const std::string aside = path + ".damaged";
        if (std::rename(path.c_str(), aside.c_str()) == 0)
            return {{},
                    "The weaving progress file was too large to be the guide's; it was set "
                    "aside as " +
                        aside + "."};
        return {{},
                "The weaving progress file " + path +
                    " is too large to be the guide's: the progress is not kept."};
    }
    case ReadFault::CannotOpen:
        break;
    }
    return {{}, "The weaving progress file " + path + " cannot be read: " + read.reason};
}

ProgressBook readProgressFile(const std::string& path) {
    return readProgressFileChecked(path).book;
}

// The book replaces the file's whole content, so a design left out of it loses its saved progress.
// A path without a folder part, or directly under "/", skips making the folder.
SaveResult saveProgressFile(const std::string& path, const ProgressBook& book) {
    const std::size_t slash = path.rfind('/');
    if (slash != std::string::npos && slash > 0 && !makePrivateFolder(path.substr(0, slash)))
        return {false, "cannot make the folder " + path.substr(0, slash)};
    return saveFileAtomically(path, progressText(book), {}, 0600);
}

bool writeProgressFile(const std::string& path, const ProgressBook& book) {
    return saveProgressFile(path, book).ok;
}

} // namespace weftora
