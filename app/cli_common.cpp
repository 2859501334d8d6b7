#include "app/cli_common.h"

#include "io/design_file.h"
#include "model/calculations.h"
#include "model/defaults.h"
#include "model/save_name.h"

#include <algorithm>
#include <cctype>
#include <ostream>

namespace weftora::cli {

int badOption(const std::string& message, const char* usage, std::ostream& err) {
    err << "weftora: " << message << "\nUsage: weftora " << usage << "\n";
    return 1;
}

std::optional<Words> splitWords(const std::vector<std::string>& args,
                                const std::vector<std::string>& known, std::size_t files,
                                const char* usage, std::ostream& err) {
    Words w;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a.size() < 2 || a.compare(0, 2, "--") != 0) {
            w.files.push_back(a);
            continue;
        }
        const std::size_t eq = a.find('=');
        const std::string name = a.substr(0, eq);
        if (std::find(known.begin(), known.end(), name) == known.end()) {
            badOption("unknown option '" + name + "'", usage, err);
            return std::nullopt;
        }
        if (eq != std::string::npos) {
            w.options[name] = a.substr(eq + 1);
        } else if (i + 1 < args.size()) {
            w.options[name] = args[++i];
        } else {
            badOption("option '" + name + "' needs a value", usage, err);
            return std::nullopt;
        }
    }
    if (w.files.size() != files) {
        badOption(w.files.size() < files ? "too few files named" : "too many files named", usage,
                  err);
        return std::nullopt;
    }
    return w;
}

std::optional<State> readDesignState(const std::string& path, std::ostream& err) {
    DesignReadResult read = readDesignFile(path);
    if (!read.file) {
        err << "weftora: " << readErrorMessage(path, read.error) << "\n";
        return std::nullopt;
    }
    State s = startupState();
    s.design = read.file->design;
    s.labels = read.file->labels;
    s.file.DesignPath = path;
    s.file.FileChosen = true;
    // The name as the window takes it from the file.
    s.file.DesignName = designNameOfPath(path);
    computeDerivedSettled(s.design, s.derived);
    return s;
}

std::optional<Units> unitsOption(const Words& words, const char* usage, std::ostream& err) {
    const auto u = words.options.find("--units");
    if (u == words.options.end() || u->second == "in")
        return Units::Inches;
    if (u->second == "cm")
        return Units::Centimetres;
    badOption("--units must be in or cm, not '" + u->second + "'", usage, err);
    return std::nullopt;
}

std::optional<std::string> formatOption(const Words& words, const std::vector<std::string>& formats,
                                        const char* usage, std::ostream& err) {
    const auto f = words.options.find("--format");
    if (f == words.options.end())
        return formats.front();
    if (std::find(formats.begin(), formats.end(), f->second) != formats.end())
        return f->second;
    // "text or json", "text, csv or json".
    std::string choices;
    for (std::size_t i = 0; i < formats.size(); ++i)
        choices += (i == 0 ? "" : i + 1 == formats.size() ? " or " : ", ") + formats[i];
    badOption("--format must be " + choices + ", not '" + f->second + "'", usage, err);
    return std::nullopt;
}

} // namespace weftora::cli
