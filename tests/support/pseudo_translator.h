// A pseudo-translation for layout tests: every text of the program 40 percent longer and with
// accents, its placeholders (%1), mnemonics (&), line ends and edge blanks kept, so a window that
// clips a longer language shows it without waiting for a translator.
#pragma once

#include <QString>
#include <QTranslator>

namespace weftora::test {

inline QString pseudoText(const QString& source) {
    static const QString plain = QStringLiteral("aeiouyAEIOUYcnsz");
    static const QString accented = QString::fromUtf8("áéïõüÿÅÉÎÖÜÝçñšž");
    int end = static_cast<int>(source.size());
    while (end > 0 && source.at(end - 1).isSpace())
        --end;
    QString body = source.left(end);
    for (QChar& c : body)
        if (const auto at = plain.indexOf(c); at >= 0)
            c = accented.at(at);
    const int extra = (static_cast<int>(source.size()) * 2 + 4) / 5; // 40 percent, rounded up
    static const QString filler = QString::fromUtf8(" ŀõñĝẽŕ ẗëẋţ ŵíðêř");
    QString more;
    while (more.size() < extra)
        more += filler;
    return body + more.left(extra) + source.mid(end);
}

class PseudoTranslator : public QTranslator {
  public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* = nullptr,
                      int = -1) const override {
        // Qt's own texts (QFileDialog, ...) and a date's format are not the program's words.
        if (!source || !*source || context[0] == 'Q' || QByteArray(source).contains("yyyy"))
            return {};
        return pseudoText(QString::fromUtf8(source));
    }
};

} // namespace weftora::test
