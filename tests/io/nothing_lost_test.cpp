// Nothing the user made is lost through a design file: a design saved after any run of edits
// reads back value for value, and a save that dies or fails at any step leaves the file that was
// there either as it was or wholly replaced, never cut short or gone.
#include "io/design_file.h"
#include "model/calculations.h"
#include "model/defaults.h"
#include "model/list_reading.h"
#include "model/prompt_checks.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// The save's system calls, passed through to the C library, except in a child process armed to
// die at one of them: that is how a crash at each step of a save is shown.
namespace crash {
int armedStep = 0;      // 0: not armed; k: die at the k-th write, flush or rename
bool halfWrite = false; // at a write step, write half the bytes first
int step = 0;
bool failRename = false; // the rename fails with EXDEV instead

template <typename F> F real(const char* name) {
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

// True when this call is the step to die at; writes half of a write's bytes before dying.
bool dieHere() {
    return armedStep != 0 && ++step == armedStep;
}
} // namespace crash

extern "C" ssize_t write(int fd, const void* buf, size_t n) {
    static auto next = crash::real<ssize_t (*)(int, const void*, size_t)>("write");
    if (crash::dieHere()) {
        if (crash::halfWrite)
            next(fd, buf, n / 2);
        ::raise(SIGKILL);
    }
    return next(fd, buf, n);
}

extern "C" int fsync(int fd) {
    static auto next = crash::real<int (*)(int)>("fsync");
    if (crash::dieHere())
        ::raise(SIGKILL);
    return next(fd);
}

extern "C" int rename(const char* from, const char* to) {
    static auto next = crash::real<int (*)(const char*, const char*)>("rename");
    if (crash::dieHere())
        ::raise(SIGKILL);
    if (crash::failRename) {
        errno = EXDEV;
        return -1;
    }
    return next(from, to);
}

namespace weftora {
namespace {

namespace fs = std::filesystem;

std::string bytesOf(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class NothingLost : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "weftora-lost-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path dir;
};

// Value for value: numbers as numbers (a text becomes its number in a file), lists up to their
// counts, the pattern kind and the labels.
void expectSameDesign(const DesignFile& back, const DesignRecord& d, const FieldLabels& labels) {
    const DesignRecord& b = back.design;
    EXPECT_EQ(b.RugWidth.number(), d.RugWidth.number());
    EXPECT_EQ(b.RugLength.number(), d.RugLength.number());
    EXPECT_EQ(b.PicksPerInch.number(), d.PicksPerInch.number());
    EXPECT_EQ(b.UnwovenWidth.number(), d.UnwovenWidth.number());
    EXPECT_EQ(b.RepeatRatio.number(), d.RepeatRatio.number());
    EXPECT_EQ(b.ShwooshIncrement.number(), d.ShwooshIncrement.number());
    ASSERT_EQ(b.SegmentCount, d.SegmentCount);
    for (int i = 1; i <= d.SegmentCount; ++i) {
        EXPECT_EQ(b.SegmentSizes[i].number(), d.SegmentSizes[i].number()) << "size " << i;
        EXPECT_EQ(b.SegmentColors[i].number(), d.SegmentColors[i].number()) << "colour " << i;
    }
    ASSERT_EQ(b.ReversalCount, d.ReversalCount);
    for (int i = 1; i <= d.ReversalCount; ++i)
        EXPECT_EQ(b.ReversalPoints[i], d.ReversalPoints[i]) << "reversal point " << i;
    EXPECT_EQ(b.PatternKind, d.PatternKind);
    EXPECT_EQ(back.labels, labels);
}

// The edits the window makes, each as its command stores it, followed by what the redraw does
// to the design (it may lower the reversal count).
struct Editor {
    DesignRecord d = startupDesign();
    FieldLabels labels = startupLabels();
    EditorCopies saved;

    void redraw() {
        Derived q;
        computeDerived(d, q);
        clearReversalsAboveCount(d);
    }
    void prompt(PromptParameter p, const std::string& answer) {
        if (checkAnswer(p, answer) != AnswerVerdict::Accepted)
            return;
        Value DesignRecord::*field = &DesignRecord::ShwooshIncrement;
        switch (p) {
        case PromptParameter::RugWidth:
            field = &DesignRecord::RugWidth;
            break;
        case PromptParameter::RugLength:
            field = &DesignRecord::RugLength;
            break;
        case PromptParameter::PicksPerInch:
            field = &DesignRecord::PicksPerInch;
            break;
        case PromptParameter::UnwovenWidth:
            field = &DesignRecord::UnwovenWidth;
            break;
        case PromptParameter::RepeatRatio:
            field = &DesignRecord::RepeatRatio;
            break;
        case PromptParameter::ShwooshIncrement:
            break;
        }
        d.*field = Value::text(answer);
        redraw();
    }
    // Typing a whole list text into an editor opened on the current design; not closed, so the
    // reading stays in the design as it does while the editor is open.
    void list(ListEditor e, const std::string& text) {
        saved.SavedColors = d.SegmentColors;
        saved.SavedSegmentCount = d.SegmentCount;
        ListReading r;
        switch (e) {
        case ListEditor::Sizes:
            r = readSizes(text);
            break;
        case ListEditor::Colors:
            r = readColors(text, d, saved);
            break;
        case ListEditor::Reversals:
            r = readReversals(text);
            break;
        }
        applyReading(e, r, d);
    }
    void pattern(Pattern kind) {
        d.PatternKind = kind;
        redraw();
    }
};

// Saved, read back, saved and read back again: each read gives the design value for value (the
// second save writes what the first read gave, in its own forms).
void expectReadsBack(const fs::path& file, const Editor& e) {
    const SaveResult saved = saveDesignFile(file.string(), e.d, e.labels);
    ASSERT_TRUE(saved.ok) << saved.reason;
    const DesignReadResult read = readDesignFile(file.string());
    if (e.d.SegmentCount == 0) {
        // A sizes editor left empty: the saved design cannot be drawn and is refused by name.
        ASSERT_FALSE(read.file);
        EXPECT_EQ(read.error.fault, DesignFileFault::NoSegments);
        EXPECT_EQ(read.error.line, 12);
        return;
    }
    ASSERT_TRUE(read.file) << readErrorMessage(file.string(), read.error);
    expectSameDesign(*read.file, e.d, e.labels);

    const SaveResult again = saveDesignFile(file.string(), read.file->design, read.file->labels);
    ASSERT_TRUE(again.ok) << again.reason;
    const DesignReadResult reread = readDesignFile(file.string());
    ASSERT_TRUE(reread.file) << readErrorMessage(file.string(), reread.error);
    SCOPED_TRACE("saved a second time");
    expectSameDesign(*reread.file, e.d, e.labels);
}

TEST_F(NothingLost, ChosenEditsReadBackValueForValue) {
    struct Case {
        const char* name;
        void (*edit)(Editor&);
    };
    const Case cases[] = {
        {"answers typed with blanks and points",
         [](Editor& e) {
             e.prompt(PromptParameter::RugWidth, " 36 ");
             e.prompt(PromptParameter::RugLength, "12.5");
             e.prompt(PromptParameter::PicksPerInch, ".5");
             e.prompt(PromptParameter::UnwovenWidth, "0");
             e.prompt(PromptParameter::RepeatRatio, "0.51");
             e.prompt(PromptParameter::ShwooshIncrement, "-3e-2");
         }},
        {"answers with more digits than a file line shows",
         [](Editor& e) {
             e.prompt(PromptParameter::RugWidth, "30.000000000000000000001");
             e.prompt(PromptParameter::RepeatRatio, "1.9700000000000001");
             e.prompt(PromptParameter::ShwooshIncrement, "0.123456789012345678");
         }},
        {"sizes, colours and reversal points of a ZigZag",
         [](Editor& e) {
             e.pattern(kZigZag);
             e.list(ListEditor::Sizes, "10 20 30 40");
             e.list(ListEditor::Colors, "1 90 45 7");
             e.list(ListEditor::Reversals, "3 1 2 1000 0");
             e.redraw();
         }},
        {"sizes typed with more digits than a file line shows",
         [](Editor& e) {
             e.list(ListEditor::Sizes, "12.345678901234567 87.654321098765433");
             e.list(ListEditor::Colors, "5 6");
         }},
        {"one segment, no reversals",
         [](Editor& e) {
             e.pattern(kZigZag);
             e.list(ListEditor::Sizes, "100");
             e.list(ListEditor::Colors, "12");
             e.list(ListEditor::Reversals, "");
             e.redraw();
         }},
        {"a full list of the smallest sizes",
         [](Editor& e) {
             std::string sizes, colours;
             for (int i = 0; i < kMaxSegments; ++i) {
                 sizes += ".25 ";
                 colours += std::to_string(1 + i % 90) + " ";
             }
             e.list(ListEditor::Sizes, sizes);
             e.list(ListEditor::Colors, colours);
         }},
        {"labels changed by hand, with bytes outside ASCII",
         [](Editor& e) {
             e.labels[1] = "Breite (Zoll) \xc3\xa4\xff";
             e.labels[11] = "";
             e.pattern(kShwoosh);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Editor e;
        c.edit(e);
        expectReadsBack(dir / "rug1.dmd", e);
    }
}

// Random runs of edits, each saved over the same file and read back.
TEST_F(NothingLost, RandomEditsReadBackValueForValue) {
    std::mt19937 rng(8086);
    const auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    const auto number = [&] {
        static const char* const kForms[] = {"%d", "%d.%d", ".%d", "%d.%d%d%d%d%d%d%d%d%d"};
        char buf[64];
        std::snprintf(buf, sizeof buf, kForms[pick(4)], 1 + pick(200), pick(1000), pick(10),
                      pick(10), pick(10), pick(10), pick(10), pick(10), pick(10), pick(10));
        return std::string(buf);
    };
    const PromptParameter prompts[] = {
        PromptParameter::RugWidth,     PromptParameter::RugLength,
        PromptParameter::PicksPerInch, PromptParameter::UnwovenWidth,
        PromptParameter::RepeatRatio,  PromptParameter::ShwooshIncrement,
    };
    for (int run = 0; run < 40; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        Editor e;
        for (int edit = 0; edit < 12; ++edit) {
            switch (pick(5)) {
            case 0:
                e.prompt(prompts[pick(6)], (pick(3) == 0 ? " " : "") + number());
                break;
            case 1: {
                std::string t;
                for (int n = pick(8); n > 0; --n)
                    t += number() + " ";
                e.list(ListEditor::Sizes, t);
                break;
            }
            case 2: {
                std::string t;
                for (int n = 1 + pick(8); n > 0; --n)
                    t += std::to_string(1 + pick(90)) + " ";
                e.list(ListEditor::Colors, t);
                break;
            }
            case 3: {
                std::string t;
                for (int n = pick(8); n > 0; --n)
                    t += std::to_string(pick(300)) + " ";
                e.list(ListEditor::Reversals, t);
                break;
            }
            default:
                e.pattern(kPatterns[static_cast<std::size_t>(pick(3))]);
                break;
            }
        }
        expectReadsBack(dir / "rug1.dmd", e);
    }
}

// A child process saves the wide design over the old file and dies at the given step. What the
// file holds afterwards.
struct CrashOutcome {
    bool died = false;
    std::string bytes;
};

CrashOutcome saveAndDie(const fs::path& file, const DesignRecord& d, int step, bool halfWrite,
                        const fs::path& keepFolder = {}) {
    const pid_t child = ::fork();
    if (child == 0) {
        crash::armedStep = step;
        crash::halfWrite = halfWrite;
        const SaveResult r = saveDesignFile(file.string(), d, startupLabels(), keepFolder.string());
        ::_exit(r.ok ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return {WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, bytesOf(file)};
}

TEST_F(NothingLost, ASaveThatDiesAtAnyStepLeavesTheOldFileOrTheNewOneWhole) {
    const fs::path file = dir / "rug1.dmd";
    const std::string oldBytes = designFileText(startupDesign(), startupLabels());
    DesignRecord wide = startupDesign();
    wide.RugWidth = Value::whole(44);
    const std::string newBytes = designFileText(wide, startupLabels());

    // Steps are the writes, flushes and renames of the save, counted from 1; past the last one
    // the save completes.
    bool sawOld = false;
    bool completed = false;
    for (int step = 1; step <= 12 && !completed; ++step) {
        for (bool half : {true, false}) {
            SCOPED_TRACE("step " + std::to_string(step) + (half ? ", half written" : ""));
            std::ofstream(file, std::ios::binary) << oldBytes;
            const CrashOutcome out = saveAndDie(file, wide, step, half);
            EXPECT_TRUE(out.bytes == oldBytes || out.bytes == newBytes)
                << "the file holds " << out.bytes.size() << " bytes";
            sawOld = sawOld || (out.died && out.bytes == oldBytes);
            if (!out.died) {
                EXPECT_EQ(out.bytes, newBytes) << "the save ran to its end";
                completed = true;
            }
        }
    }
    EXPECT_TRUE(sawOld) << "no step of the save came before the old file was replaced";
    EXPECT_TRUE(completed) << "the save did not end within 12 steps";
}

TEST_F(NothingLost, ASaveInPlaceThatDiesAtAnyStepLeavesTheOldContentsSomewhereWhole) {
    // A second hard link makes the save write in place; the kept copy is what is safe then.
    const fs::path file = dir / "rug1.dmd";
    const fs::path keep = dir / "state";
    const std::string oldBytes = designFileText(startupDesign(), startupLabels());
    DesignRecord wide = startupDesign();
    wide.RugWidth = Value::whole(44);
    const std::string newBytes = designFileText(wide, startupLabels());

    bool sawKeptCopy = false;
    bool completed = false;
    for (int step = 1; step <= 12 && !completed; ++step) {
        for (bool half : {true, false}) {
            SCOPED_TRACE("step " + std::to_string(step) + (half ? ", half written" : ""));
            std::error_code ec;
            fs::remove_all(keep, ec);
            fs::create_directory(keep);
            fs::remove(dir / "other.dmd", ec);
            std::ofstream(file, std::ios::binary) << oldBytes;
            fs::create_hard_link(file, dir / "other.dmd");
            const CrashOutcome out = saveAndDie(file, wide, step, half, keep);
            std::vector<std::string> kept;
            if (fs::is_directory(keep))
                for (const auto& entry : fs::directory_iterator(keep))
                    kept.push_back(bytesOf(entry.path()));
            const bool keptWhole = kept.size() == 1 && kept[0] == oldBytes;
            EXPECT_TRUE(out.bytes == oldBytes || out.bytes == newBytes || keptWhole)
                << "the file holds " << out.bytes.size() << " bytes and " << kept.size()
                << " copies are kept";
            EXPECT_EQ(bytesOf(dir / "other.dmd"), out.bytes) << "the hard link was split";
            sawKeptCopy = sawKeptCopy || (out.died && out.bytes != oldBytes && keptWhole);
            if (!out.died) {
                EXPECT_EQ(out.bytes, newBytes) << "the save ran to its end";
                EXPECT_TRUE(kept.empty()) << "the kept copy stays after a whole save";
                completed = true;
            }
        }
    }
    EXPECT_TRUE(sawKeptCopy) << "no step of the save wrote over the file behind a kept copy";
    EXPECT_TRUE(completed) << "the save did not end within 12 steps";
}

TEST_F(NothingLost, ASaveWhoseRenameFailsKeepsTheOldFileAndLeavesNoOtherFile) {
    // The rename fails as it does across file systems: the save's last step goes wrong after
    // every byte has been written and flushed.
    const fs::path file = dir / "rug1.dmd";
    const std::string oldBytes = "the design saved before\r\n";
    std::ofstream(file, std::ios::binary) << oldBytes;
    crash::failRename = true;
    const SaveResult r = saveDesignFile(file.string(), startupDesign(), startupLabels());
    crash::failRename = false;
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.reason.empty());
    EXPECT_EQ(bytesOf(file), oldBytes);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"rug1.dmd"}) << "no temporary file is left behind";
}

} // namespace
} // namespace weftora
