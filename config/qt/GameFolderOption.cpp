#include "GameFolderOption.h"

#include <errno.h>
#include <unistd.h>

#include "Messages.h"

namespace {

const char* const kGameFolderOption = "--game-folder";

GameFolderProblem ProblemOf(int error) {
    switch (error) {
        case ENOENT:
            return GameFolderProblem::Missing;
        case ENOTDIR:
            return GameFolderProblem::NotAFolder;
        case EACCES:
        case EPERM:
            return GameFolderProblem::NoAccess;
        default:
            return GameFolderProblem::CannotEnter;
    }
}

}  // namespace

std::optional<std::string> EnterGameFolder(const std::vector<std::string>& arguments) {
    std::optional<std::string> folder;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] != kGameFolderOption) continue;
        // The option takes the next argument whatever it looks like, so a folder may begin
        // with a dash; with none left, no folder is named.
        folder = i + 1 < arguments.size() ? arguments[++i] : std::string();
    }
    if (!folder) return std::nullopt;
    if (folder->empty()) return GameFolderMessage(GameFolderProblem::NoFolderNamed, *folder);
    if (chdir(folder->c_str()) != 0) return GameFolderMessage(ProblemOf(errno), *folder);
    return std::nullopt;
}
