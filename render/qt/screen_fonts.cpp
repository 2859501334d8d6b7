/*
 * Lists the installed font families, then appends each classic name that is absent from the list
 * but that the system answers with one of its metric-compatible faces.
 */
#include "render/qt/screen_fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>
#include <algorithm>

namespace weftora {

namespace {

struct MetricAlias {
    const char* name;
    const char* faces[2];
};

// Classic names and the free faces drawn to the same metrics.
constexpr MetricAlias kMetricAliases[] = {
    {"Times New Roman", {"Liberation Serif", "Tinos"}},
    {"Arial", {"Liberation Sans", "Arimo"}},
    {"Courier New", {"Liberation Mono", "Cousine"}},
};

} // namespace

std::vector<std::string> screenFontFamilies() {
    std::vector<std::string> names;
    for (const QString& family : QFontDatabase::families())
        names.push_back(family.toStdString());
    for (const MetricAlias& alias : kMetricAliases) {
        if (std::find(names.begin(), names.end(), alias.name) != names.end())
            continue;
        // QFontInfo reports the family really matched, not the one asked for. If Arial resolves to
        // Arimo, the name Arial is appended; if it resolves to an unrelated face, nothing is, as
        // text would measure differently.
        const QString resolved = QFontInfo(QFont(QString::fromLatin1(alias.name))).family();
        for (const char* face : alias.faces)
            if (resolved.compare(QString::fromLatin1(face), Qt::CaseInsensitive) == 0) {
                names.emplace_back(alias.name);
                break;
            }
    }
    return names;
}

} // namespace weftora
