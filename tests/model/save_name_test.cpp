// The rules of the Save file box as one table: extension, folder, the 8-character limit.
#include "model/save_name.h"

#include <gtest/gtest.h>
#include <ostream>

namespace weftora {

// GoogleTest finds this printer by argument-dependent lookup, which does not look inside the
// unnamed namespace, so it has to stand in weftora itself, beside the enum.
void PrintTo(SaveNameVerdict v, std::ostream* os) {
    // The verdict's integer value is the index, so these names must keep the order of the
    // enumerators, and a further enumerator needs its name here or the read runs past the array.
    static const char* const names[] = {"Accepted", "IsStartFolder", "NoFolder", "TooLong",
                                        "NoName"};
    *os << names[static_cast<int>(v)];
}

namespace {

TEST(SaveName, Rules) {
    using V = SaveNameVerdict;
    // The start folder ends in a slash. An answer equal to it gives IsStartFolder with an empty
    // path, while another folder ending in a slash gives NoName.
    const std::string start = "/home/ann/";
    const struct {
        const char* answer;
        V verdict;
        const char* path;
        const char* designName;
    } cases[] = {
        {"/home/ann/", V::IsStartFolder, "", ""},
        {"/home/ann/RUG1", V::Accepted, "/home/ann/RUG1.dmd", "RUG1"},
        {"/home/ann/RUG1.txt", V::Accepted, "/home/ann/RUG1.dmd", "RUG1"},
        {"/home/ann/a.b.c", V::Accepted, "/home/ann/a.dmd", "a"},
        {"/home/j.smith/rug", V::Accepted, "/home/j.smith/rug.dmd", "rug"},
        {"/home/ann/EIGHTCHR", V::Accepted, "/home/ann/EIGHTCHR.dmd", "EIGHTCHR"},
        {"/home/ann/NINECHARS", V::TooLong, "/home/ann/NINECHARS.dmd", ""},
        // Characters are counted, not bytes: eight letters, one of them of two bytes, fit.
        {"/home/ann/caf\xc3\xa9wxyz", V::Accepted, "/home/ann/caf\xc3\xa9wxyz.dmd",
         "caf\xc3\xa9wxyz"},
        {"/home/ann/Gr\xc3\xbc\xc3\x9f"
         "e12",
         V::Accepted,
         "/home/ann/Gr\xc3\xbc\xc3\x9f"
         "e12.dmd",
         "Gr\xc3\xbc\xc3\x9f"
         "e12"},
        {"/home/ann/caf\xc3\xa9wxyz1", V::TooLong, "/home/ann/caf\xc3\xa9wxyz1.dmd", ""},
        {"/home/ann/caf\xc3\xa9xy", V::Accepted, "/home/ann/caf\xc3\xa9xy.dmd", "caf\xc3\xa9xy"},
        {"RUG1", V::NoFolder, "RUG1.dmd", ""},
        {"/home/other/", V::NoName, "/home/other/.dmd", ""},
        {"/home/ann/.dmd", V::NoName, "/home/ann/.dmd", ""},
        {"/RUG1", V::Accepted, "/RUG1.dmd", "RUG1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        // The name is cut at its first dot, so a.b.c becomes a.dmd, but dots in a folder such as
        // j.smith are left alone. A refused name can still come with a path, as NINECHARS does;
        // its design name is empty.
        const SaveName r = checkSaveName(c.answer, start);
        EXPECT_EQ(r.verdict, c.verdict);
        EXPECT_EQ(r.path, c.path);
        EXPECT_EQ(r.designName, c.designName);
    }
}

TEST(DesignNameOfPath, IsTheFileNameWithoutFoldersAndDmd) {
    struct Case {
        const char* path;
        const char* name;
    };
    // Unlike the save rules, this drops just one closing .dmd, in either case: two.dmd.dmd gives
    // two.dmd, notes.txt stays whole, and a long name is not refused.
    for (const Case& c : {Case{"/designs/blue.dmd", "blue"}, Case{"/designs/Blue.DMD", "Blue"},
                          Case{"a long name.dmd", "a long name"}, Case{"/j.smith/rug", "rug"},
                          Case{"/x/notes.txt", "notes.txt"}, Case{"/x/.dmd", ""},
                          Case{"/x/two.dmd.dmd", "two.dmd"}}) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(designNameOfPath(c.path), c.name);
    }
}

} // namespace
} // namespace weftora
