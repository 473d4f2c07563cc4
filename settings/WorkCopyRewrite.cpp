#include "WorkCopyRewrite.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "LineRead.h"
#include "TextMode.h"

namespace fs = std::filesystem;

int RewriteThroughWorkCopy(const char* name, const LineRewrite& rewriteLine) {
    const std::string workName = std::string(name) + ".work";
    std::error_code error;
    // A work copy left by a failed save carries the file's permissions of then: a read-only one
    // could not be copied over, and every later save would fail.
    fs::remove(workName, error);
    if (!fs::copy_file(name, workName, fs::copy_options::overwrite_existing, error)) return 0;

    CLineRead reader;
    if (reader.Open(workName.c_str()) == 0) return 0;
    // Only now, with the previous content safe in the work copy, may the file be emptied.
    TextWriter out;
    if (!out.Open(name)) return 0;

    bool written = true;
    while (written && reader.Read(0) == 1) written = rewriteLine(reader, out);
    // A read error ends the lines as the end of the file would, and the rest would be lost.
    written = written && reader.HasReadError() == 0 &&
              WriteUnreadTail(workName.c_str(), reader.GetEndMarkOffset(), out);
    written = out.Close() && written;
    reader.Close();

    if (!written) {
        // The file is incomplete; the work copy is the only whole copy, so it stays.
        fs::copy_file(workName, name, fs::copy_options::overwrite_existing, error);
        return 0;
    }
    fs::remove(workName, error);
    return 1;
}
