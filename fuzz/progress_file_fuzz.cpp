// Fuzzes the reading of the weaving progress file, which comes from the user's state folder,
// and checks that what it reads is sound and comes back unchanged when written again.
#include "io/weaving_progress_file.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

using namespace weftora;

void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "progress_file_fuzz: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const ProgressBook book = readProgressText(text);
    for (const auto& [path, p] : book) {
        check(p.pick >= 1, "a pick below 1");
        check(path.find('\n') == std::string::npos, "a path with a line end");
        for (const Measurement& m : p.measurements) {
            check(m.pick >= 0 && m.change >= 0, "a negative measurement");
            check(std::isfinite(m.at), "a measurement that is no number");
        }
    }
    // Paths with a carriage return are left out when written; everything else comes back.
    ProgressBook kept;
    for (const auto& [path, p] : book)
        if (path.find('\r') == std::string::npos)
            kept[path] = p;
    check(readProgressText(progressText(kept)) == kept, "written again it reads otherwise");

    // The same bytes as the file in the state folder: read whole, bounded, the same book.
    static const std::string file = [] {
        char folder[] = "/tmp/progress-fuzz-XXXXXX";
        return std::string(::mkdtemp(folder) ? folder : "/tmp") + "/weaving-progress";
    }();
    if (FILE* out = std::fopen(file.c_str(), "wb")) {
        const bool written = std::fwrite(data, 1, size, out) == size;
        std::fclose(out);
        if (written) {
            const ProgressFileRead read = readProgressFileChecked(file);
            check(read.problem.empty() && read.book == book, "the file reads otherwise");
        }
    }
    return 0;
}
