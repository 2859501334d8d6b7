// The rules a name typed into the Save file box goes through: the extension, the folder it must
// name, and the 8-character limit. Pure, so that a table can test them.
#pragma once

#include <string>
#include <string_view>

namespace weftora {

enum class SaveNameVerdict {
    Accepted,
    IsStartFolder, // the proposed folder came back unchanged: a file name must be added
    NoFolder,      // no "/" anywhere: the name says nothing of where the file goes
    TooLong,       // more than 8 characters before the extension
    NoName,        // a folder with nothing after it, which would give a file called ".dmd"
};

struct SaveName {
    SaveNameVerdict verdict = SaveNameVerdict::Accepted;
    std::string path;       // the answer with its extension made ".dmd" (set unless IsStartFolder)
    std::string designName; // the file's name without folder and extension, when Accepted
};

// Everything from the first point of the file name on becomes ".dmd"; a name without a point
// gets ".dmd" added. Points in folder names (/home/j.smith/) are not the extension's.
std::string withDmdExtension(std::string answer);

// The verdict on an answer of the Save file box, given the folder the box proposed.
SaveName checkSaveName(const std::string& answer, const std::string& startFolder);

// The design's name as an opened or saved file gives it: the file's name without its folders
// and without a final ".dmd" in any case ("/designs/Blue.DMD" gives "Blue").
std::string designNameOfPath(const std::string& path);

} // namespace weftora
