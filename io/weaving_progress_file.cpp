// The weaving progress file.
#include "io/weaving_progress_file.h"

#include "model/value.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <optional>
#include <sstream>

namespace weftora {

namespace {

constexpr const char* kHeader = "weftora weaving progress 1";

std::optional<std::int64_t> wholeNumber(const std::string& text) {
    const std::optional<double> v = parseNumber(text);
    if (!v || *v != std::floor(*v) || *v < 0 || *v > 1e15)
        return std::nullopt;
    return static_cast<std::int64_t>(*v);
}

std::optional<std::vector<Measurement>> measurements(const std::string& text) {
    std::vector<Measurement> out;
    std::istringstream in(text);
    std::string item;
    while (std::getline(in, item, ';')) {
        if (item.empty())
            continue;
        const std::size_t a = item.find(','),
                          b = item.find(',', a == std::string::npos ? a : a + 1);
        if (a == std::string::npos || b == std::string::npos)
            return std::nullopt;
        const auto pick = wholeNumber(item.substr(0, a));
        const auto change = wholeNumber(item.substr(a + 1, b - a - 1));
        const auto at = parseNumber(item.substr(b + 1));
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
        if (path.find('\n') != std::string::npos || path.find('\r') != std::string::npos)
            continue;
        out << p.pick << "\t";
        for (std::size_t i = 0; i < p.measurements.size(); ++i) {
            const Measurement& m = p.measurements[i];
            out << (i ? ";" : "") << m.pick << "," << m.change << "," << std::setprecision(17)
                << m.at;
        }
        out << "\t" << path << "\n";
    }
    return out.str();
}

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
        book[line.substr(b + 1)] = WeavingProgress{*pick, *taken};
    }
    return book;
}

ProgressBook readProgressFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {};
    std::ostringstream text;
    text << in.rdbuf();
    return readProgressText(text.str());
}

bool writeProgressFile(const std::string& path, const ProgressBook& book) {
    std::error_code ec;
    const std::filesystem::path target(path);
    if (target.has_parent_path())
        std::filesystem::create_directories(target.parent_path(), ec);
    const std::string temporary = path + ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out)
            return false;
        out << progressText(book);
        out.flush();
        if (!out)
            return false;
    }
    return std::rename(temporary.c_str(), path.c_str()) == 0;
}

} // namespace weftora
