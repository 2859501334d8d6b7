/*
 * Turns a command's option table into its parser, its usage line and its help, so the three can't
 * disagree. A command calls readWords first and goes on only when it gives back words; otherwise
 * it ends with the status that came along. The words keep a pointer to the table for their
 * defaults, so the table must outlive them. Number limits aren't part of the table: the command
 * checks them afterwards with numberOption. Bad usage is reported through badOption, which gives
 * the caller its exit status.
 */
#include "app/cli_options.h"

#include "app/cli.h"
#include "model/number.h"
#include "model/translation.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <sstream>

namespace weftora::cli {

namespace {

const Option* findOption(const CommandAbout& about, const std::string& name) {
    for (const Option& o : about.options)
        if (o.name == name)
            return &o;
    return nullptr;
}

// "text or json", "text, csv or json".
std::string oneOf(const std::vector<std::string>& choices) {
    std::string s;
    // The first choice is tested for before the last one, so a single choice gets no joining word.
    for (std::size_t i = 0; i < choices.size(); ++i)
        s += (i == 0                    ? ""
              : i + 1 == choices.size() ? translate("CommandLine", " or ")
                                        : std::string(", ")) +
             choices[i];
    return s;
}

// A stream drops needless zeros, so 10000 reads "10000" where std::to_string would give
// "10000.000000". It keeps six significant digits: a bound of 1000000 would read "1e+06".
std::string boundText(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

// The range phrase is made first and then fills the %1 of the outer phrase. Bounds of {0, 10000,
// true} give "a number above 0 and at most 10000". Each of the four ranges is a phrase of its own,
// so a translation can order its words freely.
std::string describe(const Bounds& b) {
    const std::string least = localeDecimals(boundText(b.least));
    const std::string most = localeDecimals(boundText(b.most));
    const std::string range =
        b.aboveLeast ? withArgs(b.belowMost ? translate("CommandLine", "above %1 and below %2")
                                            : translate("CommandLine", "above %1 and at most %2"),
                                {least, most})
                     : withArgs(b.belowMost ? translate("CommandLine", "from %1 and below %2")
                                            : translate("CommandLine", "from %1 to %2"),
                                {least, most});
    return withArgs(b.whole ? translate("CommandLine", "a whole number %1")
                            : translate("CommandLine", "a number %1"),
                    {range});
}

} // namespace

std::size_t textWidth(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        // In UTF-8 each byte of a character after its first has the form 10xxxxxx; counting the
        // other bytes counts characters. "ä" is two bytes and counts as 1.
        return (static_cast<unsigned char>(c) & 0xc0) != 0x80;
    }));
}

void printWrapped(std::ostream& out, const std::string& text, std::size_t at, std::size_t indent) {
    constexpr std::size_t kWidth = 79;
    std::size_t column = at;
    bool lineStart = true;
    std::size_t i = 0;
    while (i < text.size()) {
        // A bracketed option of a usage line stays on one line.
        std::size_t end = i;
        // A space ends the word only at depth 0, so "[--units in|cm]" is taken as one word. A
        // bracket left open would run to the end of the text.
        for (int depth = 0; end < text.size() && (depth > 0 || text[end] != ' '); ++end)
            depth += text[end] == '[' ? 1 : text[end] == ']' ? -1 : 0;
        const std::string word = text.substr(i, end - i);
        // The 1 is the space before the word: at column 70 a word of 8 still fits (79) and one of
        // 9 moves down. A word at the start of a line is written however long it is, so a word
        // wider than the line can't cause endless breaks.
        if (!lineStart && column + 1 + textWidth(word) > kWidth) {
            out << "\n" << std::string(indent, ' ');
            column = indent;
            lineStart = true;
        }
        if (!lineStart) {
            out << ' ';
            ++column;
        }
        out << word;
        column += textWidth(word);
        lineStart = false;
        // Steps over the space that ended the word. At the end of the text this goes one past the
        // size, which ends the loop as well.
        i = end + 1;
    }
    out << "\n";
}

std::vector<std::string> choicesOf(const Option& option) {
    std::vector<std::string> choices;
    // A value without a bar, such as "FILE", is only a placeholder; the empty list tells the
    // reader to take any value.
    if (option.value.find('|') == std::string::npos)
        return choices;
    std::size_t start = 0;
    for (;;) {
        const std::size_t bar = option.value.find('|', start);
        // For the last choice bar is npos, and substr cuts the huge count down to what is left.
        // "in|cm" gives "in" with the bar at 2, then "cm" from 3.
        choices.push_back(option.value.substr(start, bar - start));
        if (bar == std::string::npos)
            return choices;
        start = bar + 1;
    }
}

std::string usageLine(const CommandAbout& about) {
    std::string line = about.name + " " + about.files;
    for (const Option& o : about.options) {
        const std::string word = o.name + (o.value.empty() ? "" : " " + o.value);
        // The brackets do more than mark an option as optional: printWrapped keeps what is inside
        // them on one line. A required option has none and may be split from its value.
        line += o.required ? " " + word : " [" + word + "]";
    }
    return line;
}

void printHelp(const CommandAbout& about, std::ostream& out) {
    const std::string usage = translate("CommandLine", "Usage: weftora ");
    // Measured after translation, so the wrapping fits a longer or shorter word for "Usage". The
    // English text is 15 wide, which puts the following lines at column 23.
    const std::size_t at = textWidth(usage);
    out << usage;
    printWrapped(out, usageLine(about), at, at + 8);
    out << "\n";
    printWrapped(out, translate("CommandLine", about.summary.c_str()), 0, 0);
    out << "\n" << translate("CommandLine", "Options:") << "\n";
    const auto item = [&out](const std::string& word, const std::string& text) {
        out << "  " << word;
        // Meanings start at column 24, after two spaces and the word. A word of 21 leaves one
        // space; from 22 there would be none, and beyond that the unsigned subtraction would wrap
        // round, so the meaning goes on the next line.
        if (word.size() < 22)
            out << std::string(24 - word.size() - 2, ' ');
        else
            out << "\n" << std::string(24, ' ');
        printWrapped(out, text, 24, 24);
    };
    for (const Option& o : about.options) {
        std::string text = translate("CommandLine", o.meaning.c_str());
        // One note at most is added. The fallback text wins over the fallback and is translated;
        // the fallback is shown as it would be typed.
        if (o.required)
            text += translate("CommandLine", " (required)");
        else if (!o.fallbackText.empty())
            text += withArgs(translate("CommandLine", " (default: %1)"),
                             {translate("CommandLine", o.fallbackText.c_str())});
        else if (!o.fallback.empty())
            text += withArgs(translate("CommandLine", " (default: %1)"), {o.fallback});
        item(o.name + (o.value.empty() ? "" : " " + o.value), text);
    }
    item("-h, --help", translate("CommandLine", "print this help and exit"));
    item("--", translate("CommandLine", "end the options: every word after it is a file"));
    out << "\n"
        << translate("CommandLine",
                     "A DESIGN.dmd of - is read from standard input; an output of - is written to\n"
                     "standard output.\n")
        << "\n"
        << translate("CommandLine",
                     "Exit status:\n"
                     "  0  done\n"
                     "  1  bad usage: an unknown option, a bad value, a refused output name\n"
                     "  2  the design could not be read or was refused\n"
                     "  3  the output could not be written (the system's reason is given)\n");
}

const std::string& Words::get(const std::string& name) const {
    if (const auto it = given_.find(name); it != given_.end())
        return it->second;
    // The result is a reference, so an unknown name or a missing table needs a string that
    // outlives the call. The other references point into these words or into the table and last
    // only as long as those do.
    static const std::string none;
    const Option* o = spec_ ? findOption(*spec_, name) : nullptr;
    return o ? o->fallback : none;
}

int badOption(const std::string& message, const CommandAbout& about, std::ostream& err) {
    err << "weftora: " << message << "\n"
        << translate("CommandLine", "Usage: weftora ") << usageLine(about) << "\n";
    return kUsage;
}

// Words names this struct as a friend, so the parsing can fill its private members while commands
// can only ask for them.
struct WordsReader {
    static ReadWords read(const CommandAbout& about, const std::vector<std::string>& args,
                          std::ostream& out, std::ostream& err) {
        const auto bad = [&](const std::string& message) {
            return ReadWords{std::nullopt, badOption(message, about, err)};
        };
        // Help is given whatever else the line holds, so that a line being put together can ask.
        for (const std::string& a : args) {
            // After "--" even "--help" is the name of a file.
            if (a == "--")
                break;
            if (a == "--help" || a == "-h") {
                printHelp(about, out);
                return {std::nullopt, kOk};
            }
        }
        Words w;
        w.spec_ = &about;
        bool optionsEnded = false;
        for (std::size_t i = 0; i < args.size(); ++i) {
            const std::string& a = args[i];
            // A lone "-" and an empty word count as files. The test for empty must come before
            // a[0] is looked at.
            if (optionsEnded || a == "-" || a.empty() || a[0] != '-') {
                w.files.push_back(a);
                continue;
            }
            if (a == "--") {
                optionsEnded = true;
                continue;
            }
            const std::size_t eq = a.find('=');
            // Only the first "=" splits, so "--output=a=b.txt" gives the value "a=b.txt". Without
            // one, eq is npos and the whole word is the name.
            const std::string name = a.substr(0, eq);
            const Option* o = findOption(about, name);
            if (!o)
                return bad(withArgs(translate("CommandLine", "unknown option '%1'"), {name}));
            std::string value;
            if (o->value.empty()) {
                if (eq != std::string::npos)
                    return bad(
                        withArgs(translate("CommandLine", "option '%1' takes no value"), {name}));
                // Any text would do here: it marks the option as given.
                value = "yes";
            } else if (eq != std::string::npos) {
                value = a.substr(eq + 1);
            } else if (i + 1 < args.size()) {
                // The next word is taken whatever it looks like, so "--output -" works and a value
                // may begin with a dash. Moving i on keeps it from being read again as a file or
                // an option.
                value = args[++i];
            } else {
                return bad(withArgs(translate("CommandLine", "option '%1' needs a value"), {name}));
            }
            if (const auto choices = choicesOf(*o);
                !choices.empty() &&
                std::find(choices.begin(), choices.end(), value) == choices.end())
                return bad(withArgs(translate("CommandLine", "%1 must be %2, not '%3'"),
                                    {name, oneOf(choices), value}));
            // An option given twice keeps its last value.
            w.given_[name] = value;
        }
        // Asks whether the option was given, not what get returns, so a fallback can't stand in
        // for a required option. This waits for the end of the loop because options may follow the
        // files.
        for (const Option& o : about.options)
            if (o.required && !w.given(o.name))
                return bad(withArgs(translate("CommandLine", "%1 is needed"), {o.name}));
        if (w.files.size() != about.fileCount)
            return bad(w.files.size() < about.fileCount
                           ? translate("CommandLine", "too few files named")
                           : translate("CommandLine", "too many files named"));
        return {std::move(w), kOk};
    }
};

ReadWords readWords(const CommandAbout& about, const std::vector<std::string>& args,
                    std::ostream& out, std::ostream& err) {
    return WordsReader::read(about, args, out, err);
}

std::optional<double> numberOption(const Words& words, const std::string& name, const Bounds& b,
                                   const CommandAbout& about, std::ostream& err) {
    const std::string& text = words.get(name);
    const std::optional<double> v = parseNumber(text);
    // The finite test is needed because NaN passes each of the plain limit comparisons. With {0,
    // 10000, true}, 0 is refused and 10000 accepted. An option with neither a value nor a fallback
    // arrives here as empty text, so callers ask given() first.
    if (!v || !std::isfinite(*v) || *v < b.least || (b.aboveLeast && *v == b.least) ||
        *v > b.most || (b.belowMost && *v == b.most) || (b.whole && *v != std::floor(*v))) {
        badOption(withArgs(translate("CommandLine", "%1 must be %2, not '%3'"),
                           {name, describe(b), text}),
                  about, err);
        return std::nullopt;
    }
    return v;
}

} // namespace weftora::cli
