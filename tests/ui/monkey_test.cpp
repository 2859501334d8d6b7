// A seeded random walk over the real main window: menu commands, button clicks, typing into the
// list editors, input-box answers from a generator of nasty strings, picking and saving files in
// a temporary folder, printing to the scripted printer. After every event the window still runs,
// its design can be redrawn within a bound, and nothing outside the temporary folder is touched.
// A failure names its seed: WEFTORA_MONKEY_SEED=<seed> replays it (WEFTORA_MONKEY_EVENTS sets
// the number of events, WEFTORA_MONKEY_VERBOSE=1 prints each event).
#include "form1_test_support.h"

#include "io/design_file.h"
#include "model/defaults.h"
#include "print_pdf_support.h"
#include "render/summary.h"
#include "ui/form3.h"
#include "window/prompts.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace weftora::test {
namespace {

// What a failing run prints before it aborts from a hang, so that it can be replayed.
char gReplayNote[256] = "";

extern "C" void onMonkeyAlarm(int) {
    static const char head[] = "monkey test: a redraw ran past its time limit; ";
    (void)!write(2, head, sizeof head - 1);
    (void)!write(2, gReplayNote, std::strlen(gReplayNote));
    (void)!write(2, "\n", 1);
    std::abort();
}

struct OverBound {};

// Counts the calls of a redraw and stops it past the limit; keeps nothing.
class CountingSurface : public Surface {
  public:
    // Far above any drawing the program makes (its rug image stops at 10 million runs).
    static constexpr long kLimit = 12'000'000;
    long calls = 0;

    void clear() override { tick(); }
    double textWidth(const std::string& t) const override { return 7.0 * t.size(); }
    double lineHeight() const override { return 16; }

  protected:
    void drawLine(double, double, double, double) override { tick(); }
    void drawBox(double, double, double, double) override { tick(); }
    void drawFilledBox(double, double, double, double, Rgb) override { tick(); }
    void drawText(double, double, const std::string&) override { tick(); }

  private:
    void tick() {
        if (++calls > kLimit)
            throw OverBound{};
    }
};

// Texts that have broken programs before: empty, blanks, signs, exponents, separators, huge and
// tiny numbers, words for infinity, control and non-ASCII characters, very long runs.
class NastyStrings {
  public:
    explicit NastyStrings(std::mt19937& rng) : rng_(rng) {}

    std::string any() {
        static const char* const kFixed[] = {
            "",
            " ",
            "   ",
            "0",
            "00",
            "-0",
            "0.0",
            ".",
            "..",
            "1.2.3",
            "1 2",
            " 12.5 ",
            ".5",
            "5.",
            "-3",
            "+3",
            "3e2",
            "1e308",
            "1e309",
            "1e-320",
            "-1e308",
            "0.5",
            "0.51",
            "0.50000000000000001",
            "2.03",
            "1,5",
            "0x10",
            "nan",
            "NaN",
            "inf",
            "-inf",
            "Infinity",
            "\t5",
            "5\n",
            "5\r\n",
            "\xef\xbc\x95" /* fullwidth 5 */,
            "\xd9\xa3" /* Arabic 3 */,
            "\xff\xfe",
            "%s%n%d",
            "\\",
            "/",
            "C:\\rug",
            "30;rm",
            "'",
            "\"",
            "\x7f",
            "1e",
            "e5",
            "--5",
            "..5",
            "9999999999999999999999",
            "0.000000000000000000001",
            "1E+300",
            "4294967296",
            "-2147483649",
            "2147483648",
            "60 60",
            "  30  ",
            // Split so that the 5 is no hex digit of the escape.
            ("1\xc2\xa0"
             "5"),
        };
        switch (pick(6)) {
        case 0:
        case 1:
        case 2:
            return kFixed[pick(sizeof kFixed / sizeof kFixed[0])];
        case 3:
            return std::string(1 + pick(400), "9 .0"[pick(4)]);
        case 4:
            return mixed(" .0123456789-+eE,", 1 + pick(12));
        default:
            return std::to_string(pick(200)) + (pick(2) ? "." + std::to_string(pick(100)) : "");
        }
    }

    // A list text: mostly what an editor expects, sometimes too long, too big or not allowed.
    std::string list() {
        const int items = pick(10) == 0 ? 390 + pick(30) : pick(12);
        std::string s;
        for (int i = 0; i < items; ++i) {
            switch (pick(12)) {
            case 0:
                s += any();
                break;
            case 1:
                s += std::string(1 + pick(60), '9');
                break;
            case 2:
                s += "0";
                break;
            case 3:
                s += std::to_string(pick(120)) + "." + std::to_string(pick(1000));
                break;
            default:
                s += std::to_string(1 + pick(100));
                break;
            }
            s += std::string(1 + pick(2), ' ');
        }
        return s;
    }

    // A save answer that stays in the folder: a name after it, a missing subfolder, the folder
    // alone, a name without any folder.
    std::string saveAnswer(const std::string& startFolder) {
        switch (pick(8)) {
        case 0:
            return startFolder;
        case 1:
            return mixed("abcXYZ019_-", 1 + pick(8)); // no folder at all
        case 2:
            return startFolder + "missing/" + mixed("abc019", 1 + pick(6));
        case 3:
            return startFolder + mixed("abc019 .", pick(16));
        default:
            return startFolder + mixed("abcdefgh0123456789_-", 1 + pick(9)) +
                   (pick(2) ? ".txt" : "");
        }
    }

    int pick(int n) { return static_cast<int>(rng_() % static_cast<unsigned>(n)); }

  private:
    std::string mixed(const char* alphabet, int length) {
        const int n = static_cast<int>(std::strlen(alphabet));
        std::string s;
        for (int i = 0; i < length; ++i)
            s += alphabet[pick(n)];
        return s;
    }

    std::mt19937& rng_;
};

// Files for the picker to find: sound, broken and odd designs, written before the walk.
void putDesignFiles(const std::string& folder) {
    const auto put = [&](const std::string& name, const std::string& bytes) {
        std::ofstream(folder + "/" + name, std::ios::binary) << bytes;
    };
    DesignRecord zigzag = startupDesign();
    zigzag.PatternKind = kZigZag;
    const std::string good = designFileText(startupDesign(), startupLabels());
    put("good.dmd", good);
    put("zigzag.dmd", designFileText(zigzag, startupLabels()));
    put("cut.dmd", good.substr(0, good.size() / 2));
    put("empty.dmd", "");
    put("binary.dmd", std::string("\0\xff\x01rug\0\n\r\n", 10));
    DesignRecord one = startupDesign();
    one.SegmentCount = 1;
    one.SegmentSizes[1] = Value::dbl(100);
    one.UnwovenWidth = Value::dbl(0);
    one.RepeatRatio = Value::dbl(1e-3); // only a file can hold it
    put("odd.dmd", designFileText(one, startupLabels()));
    // Names that a picker and a path have to carry through: non-ASCII, not UTF-8, blanks,
    // a line break, upper case.
    for (const char* name :
         {"caf\xc3\xa9.dmd", "bad\xff.dmd", " lead.dmd", "two  .dmd", "new\nline.dmd", "UP.DMD"})
        put(name, good);
}

// The names in a folder: the folder around the program's own must hold nothing new.
std::vector<std::string> listing(const QString& folder) {
    std::vector<std::string> out;
    QDir dir(folder);
    for (const QFileInfo& i :
         dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
        out.push_back(i.fileName().toStdString());
    return out;
}

// The scripted desktop with the real Qt printer in place of the recording one, as on a machine
// without any printer: every page becomes a PDF file.
class PdfPlatform : public test::QtPrinterPlatform {
  public:
    PdfPlatform() { qtPrinter().setUseSystemPrinters(false); }
};

class Monkey {
  public:
    // Each seed has its screen too: the prompts' pixel check and the layout depend on it. One
    // seed in three prints real PDF files (into the design's folder, as without a printer).
    Monkey(std::uint32_t seed, const std::string& folder)
        : rng_(seed), nasty_(rng_), folder_(folder),
          platform_(seed % 3 == 1 ? std::make_unique<PdfPlatform>()
                                  : std::make_unique<ScriptedPlatform>()) {
        static const int kScreens[][2] = {{1024, 768}, {800, 600}, {1920, 1080}};
        const auto& screen = kScreens[seed % 3];
        platform_->setScreen(screen[0], screen[1]);
        platform_->setCurrentFolder(folder);
    }

    Form1& open() {
        form_ = std::make_unique<Form1>(*platform_);
        Form1& f = *form_;
        f.show();
        return f;
    }

    // One random event; gives back what it did, for the failure message.
    std::string step() {
        Form1& f = *form_;
        drainAnswers();
        platform_->recordingPrinter().reset();
        switch (nasty_.pick(20)) {
        case 0:
            return trigger(f.menuItem(Control::DiamondItem), "Diamond");
        case 1:
            return trigger(f.menuItem(Control::ShwooshItem), "Shwoosh");
        case 2:
            return trigger(f.menuItem(Control::ZigZagItem), "ZigZag");
        case 3:
            return trigger(f.menuItem(Control::FabricItem), "Fabric");
        case 4:
            return trigger(f.menuItem(Control::PrintItem), "Print");
        case 5:
            return trigger(f.menuItem(Control::GetFileItem), "Get file");
        case 6:
            return save(f);
        case 7:
        case 8:
        case 9:
        case 10:
            return clickButton(f);
        case 11:
        case 12:
        case 13:
        case 14:
            return typeIntoEditor(f);
        case 15:
        case 16:
            return usePicker(f);
        case 17:
            QTest::keyClick(&f, Qt::Key_Return);
            return "Enter in the window";
        case 18:
            return corruptFile(f);
        default:
            return trigger(f.menuItem(Control::DiamondItem), "Diamond");
        }
    }

    ScriptedPlatform& platform() { return *platform_; }
    bool refusedReadChanged() const { return refusedReadChanged_; }

  private:
    // Answers not taken by one event must not answer a box of the next (a save box above all).
    void drainAnswers() {
        while (platform_->answersLeft() > 0)
            platform_->inputBox("", "", "", 0, 0);
    }

    std::string queueNasty(int most) {
        std::string queued;
        const int n = nasty_.pick(most + 1);
        for (int i = 0; i < n; ++i) {
            const std::string a = nasty_.any();
            platform_->queueAnswer(a);
            queued += " [" + a.substr(0, 40) + "]";
        }
        return queued;
    }

    std::string trigger(QAction* action, const char* name) {
        if (!action->isEnabled())
            return std::string(name) + " (disabled, not clicked)";
        action->trigger();
        return name;
    }

    std::string save(Form1& f) {
        std::string queued;
        const int n = 1 + nasty_.pick(3);
        for (int i = 0; i < n; ++i) {
            std::string a = nasty_.pick(4) == 0 && f.state().file.FileChosen
                                ? f.state().file.DesignPath
                                : nasty_.saveAnswer(f.state().file.StartFolder);
            platform_->queueAnswer(a);
            queued += " [" + a + "]";
        }
        f.menuItem(Control::SaveFileItem)->trigger();
        return "Save file with" + queued;
    }

    std::string clickButton(Form1& f) {
        std::vector<QPushButton*> shown;
        for (QPushButton* b :
             {f.button(Control::RugWidthButton), f.button(Control::RugLengthButton),
              f.button(Control::PicksPerInchButton), f.button(Control::UnwovenWidthButton),
              f.button(Control::RepeatRatioButton), f.button(Control::ColoursOkButton),
              f.button(Control::ShwooshButton), f.button(Control::SizesButton),
              f.button(Control::ColoursButton), f.button(Control::SizesOkButton),
              f.button(Control::ReversalsButton), f.button(Control::DisplayFileButton),
              f.button(Control::ReversalsOkButton), f.button(Control::ReversalsCancelButton),
              f.button(Control::SizesCancelButton), f.button(Control::ColoursCancelButton)})
            if (b->isVisibleTo(&f) && b->isEnabled())
                shown.push_back(b);
        if (shown.empty())
            return "no button to click";
        QPushButton* b =
            shown[static_cast<std::size_t>(nasty_.pick(static_cast<int>(shown.size())))];
        const std::string queued = queueNasty(3);
        const std::string what =
            "click " + b->objectName().toStdString() + " with answers" + queued;
        if (b != f.button(Control::DisplayFileButton)) {
            b->click();
            return what;
        }
        // Display: a file that the reader refuses leaves the design on show as it was.
        const DesignRecord design = f.state().design;
        const FieldLabels labels = f.state().labels;
        const std::string picked = repairPath(f.state().file.DesignPath);
        b->click();
        if (!readDesignFile(picked).file &&
            (f.state().design != design || f.state().labels != labels))
            refusedReadChanged_ = true;
        return what + " (" + picked + ")";
    }

    std::string typeIntoEditor(Form1& f) {
        std::vector<QLineEdit*> open;
        for (QLineEdit* box : {f.textBox(Control::SizeBox), f.textBox(Control::ColourBox),
                               f.textBox(Control::ReversalBox)})
            if (box->isVisibleTo(&f))
                open.push_back(box);
        if (open.empty())
            return clickButton(f);
        QLineEdit* box = open[static_cast<std::size_t>(nasty_.pick(static_cast<int>(open.size())))];
        const std::string name = box->objectName().toStdString();
        switch (nasty_.pick(4)) {
        case 0: {
            // Keys one by one, each a change that the editor reads; what has no key (control
            // and non-ASCII characters) is inserted as an input method would.
            const std::string keys = nasty_.list().substr(0, 24);
            for (char c : keys) {
                if (c >= ' ' && c < 127)
                    QTest::keyClick(box, c);
                else
                    box->insert(QString::fromLatin1(&c, 1));
            }
            return "type into " + name + " [" + keys + "]";
        }
        case 1: {
            const int n = 1 + nasty_.pick(6);
            for (int i = 0; i < n; ++i)
                QTest::keyClick(box, Qt::Key_Backspace);
            return "backspace x" + std::to_string(n) + " in " + name;
        }
        case 2:
            QTest::keyClick(box, Qt::Key_Return);
            return "Enter in " + name;
        default: {
            // A paste: the whole list at once.
            const std::string text = nasty_.list();
            box->setText(QString::fromUtf8(text.data(), static_cast<int>(text.size())));
            return "paste into " + name + " [" + text.substr(0, 60) + "...]";
        }
        }
    }

    // A damaged copy of the design on show, for the picker to find: bytes changed, dropped or
    // added, or the file cut short.
    std::string corruptFile(Form1& f) {
        std::string bytes = designFileText(f.state().design, f.state().labels);
        const int changes = 1 + nasty_.pick(4);
        for (int i = 0; i < changes && !bytes.empty(); ++i) {
            const std::size_t at =
                static_cast<std::size_t>(nasty_.pick(static_cast<int>(bytes.size())));
            switch (nasty_.pick(4)) {
            case 0:
                bytes[at] = static_cast<char>(nasty_.pick(256));
                break;
            case 1:
                bytes.erase(at, 1 + static_cast<std::size_t>(nasty_.pick(8)));
                break;
            case 2:
                bytes.insert(at, nasty_.any());
                break;
            default:
                bytes.resize(at);
                break;
            }
        }
        const std::string name = "damaged" + std::to_string(nasty_.pick(3)) + ".dmd";
        std::ofstream(folder_ + "/" + name, std::ios::binary) << bytes;
        return "write " + name + " (" + std::to_string(bytes.size()) + " bytes)";
    }

    std::string usePicker(Form1& f) {
        if (!f.picker())
            return trigger(f.menuItem(Control::GetFileItem), "Get file");
        Form3& p = *f.picker();
        switch (nasty_.pick(4)) {
        case 0:
            p.openFolder(QString::fromStdString(folder_));
            p.onFolderListClicked();
            return "picker: open the folder";
        case 1:
            p.onCancelClicked();
            return "picker: Cancel";
        default: {
            p.openFolder(QString::fromStdString(folder_));
            p.onFolderListClicked();
            if (p.fileList()->count() == 0)
                return "picker: no file to pick";
            QListWidgetItem* item = p.fileList()->item(nasty_.pick(p.fileList()->count()));
            const std::string name = item->text().toStdString();
            p.onFileClicked(item);
            return "picker: pick " + name;
        }
        }
    }

    std::mt19937 rng_;
    NastyStrings nasty_;
    std::string folder_;
    std::unique_ptr<ScriptedPlatform> platform_;
    std::unique_ptr<Form1> form_;
    bool refusedReadChanged_ = false;
};

// What must hold after every event; empty when it does.
std::string brokenInvariant(Form1& f) {
    if (!f.isVisible() || QCoreApplication::closingDown())
        return "the window is gone";
    // Only a print in progress sends the rug to paper; afterwards the window draws alone.
    if (f.state().view.ToPrinter)
        return "ToPrinter stayed set";
    const DesignRecord& d = f.state().design;
    if (d.SegmentCount < 0 || d.SegmentCount > kMaxSegments)
        return "segment count " + std::to_string(d.SegmentCount);
    if (d.ReversalCount < 0 || d.ReversalCount > kMaxReversals)
        return "reversal count " + std::to_string(d.ReversalCount);
    // The design on show can be drawn again: a redraw of a copy ends within its bound.
    State copy = f.state();
    CountingSurface window;
    alarm(30);
    try {
        RedrawDesign(copy, window, nullptr);
    } catch (const OverBound&) {
        alarm(0);
        return "a redraw went past " + std::to_string(CountingSurface::kLimit) + " calls";
    }
    alarm(0);
    return {};
}

std::vector<std::uint32_t> seeds() {
    if (const char* s = std::getenv("WEFTORA_MONKEY_SEED"))
        return {static_cast<std::uint32_t>(std::strtoul(s, nullptr, 10))};
    return {20261222, 7, 424242};
}

int eventsPerSeed() {
    if (const char* s = std::getenv("WEFTORA_MONKEY_EVENTS"))
        return std::atoi(s);
    return 2000;
}

TEST(Monkey, RandomEventsLeaveAWorkingWindowAndTouchOnlyItsFolder) {
    std::signal(SIGALRM, onMonkeyAlarm);
    for (const std::uint32_t seed : seeds()) {
        // The folder the program starts in lies inside another that nothing else may change.
        QTemporaryDir outer;
        ASSERT_TRUE(outer.isValid());
        const QString work = outer.path() + "/work";
        ASSERT_TRUE(QDir().mkpath(work));
        const std::string folder = QFile::encodeName(work).toStdString();
        putDesignFiles(folder);
        const QString before = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(work));
        const std::vector<std::string> outerBefore = listing(outer.path());

        Monkey monkey(seed, folder);
        Form1& f = monkey.open();
        std::vector<std::string> recent;
        const int events = eventsPerSeed();
        const bool verbose = std::getenv("WEFTORA_MONKEY_VERBOSE") != nullptr;
        int done = 0;
        std::string broken;
        for (; done < events && broken.empty(); ++done) {
            std::snprintf(gReplayNote, sizeof gReplayNote,
                          "seed %u, event %d: replay with WEFTORA_MONKEY_SEED=%u", seed, done,
                          seed);
            recent.push_back(monkey.step());
            if (verbose)
                std::printf("%d: %s\n", done, recent.back().c_str());
            if (recent.size() > 12)
                recent.erase(recent.begin());
            broken = brokenInvariant(f);
            if (broken.empty() && monkey.refusedReadChanged())
                broken = "a refused read changed the design on show";
            if (broken.empty() && listing(outer.path()) != outerBefore)
                broken = "something outside the program's folder changed";
        }
        QDir::setCurrent(before);
        if (verbose)
            for (const std::string& name : listing(work))
                std::printf("  left in the folder: %s\n", name.c_str());

        std::string last;
        for (const std::string& r : recent)
            last += "\n  " + r;
        EXPECT_EQ(broken, "") << "seed " << seed << " (replay with WEFTORA_MONKEY_SEED=" << seed
                              << "), after event " << done << "; the last events:" << last;
        std::printf("monkey seed %u: %d events\n", seed, done);
        // QDir cannot remove a name that is not UTF-8; the byte-wise removal can.
        std::error_code ignored;
        std::filesystem::remove_all(QFile::encodeName(outer.path()).toStdString(), ignored);
    }
}

} // namespace
} // namespace weftora::test
