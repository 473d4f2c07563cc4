#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "GameFolderOption.h"
#include "Messages.h"
#include "ScratchDir.h"

namespace {

namespace fs = std::filesystem;

struct OptionCase {
    const char* name;
    std::vector<std::string> arguments;
    const char* entered;  // the folder that becomes current, relative to the start; "." for none
    std::optional<GameFolderProblem> problem;
    const char* named;  // the folder the message names
};

const OptionCase kCases[] = {
    {"NoArguments", {}, ".", std::nullopt, ""},
    {"OtherArgumentsIgnored",
     {"-x", "game", "--game-folder=game", "--GAME-FOLDER", "game", "-game-folder", "game"},
     ".",
     std::nullopt,
     ""},
    {"FolderEntered", {"--game-folder", "game"}, "game", std::nullopt, ""},
    {"AmongOtherArguments",
     {"start", "--game-folder", "game", "game/deeper"},
     "game",
     std::nullopt,
     ""},
    {"NestedFolder", {"--game-folder", "game/deeper"}, "game/deeper", std::nullopt, ""},
    {"FolderBeginningWithADash", {"--game-folder", "-dash"}, "-dash", std::nullopt, ""},
    {"LastOptionCounts",
     {"--game-folder", "missing", "--game-folder", "game"},
     "game",
     std::nullopt,
     ""},
    {"NoFolderNamed", {"--game-folder"}, ".", GameFolderProblem::NoFolderNamed, ""},
    {"EmptyFolderName", {"--game-folder", ""}, ".", GameFolderProblem::NoFolderNamed, ""},
    {"LastOptionWithoutFolder",
     {"--game-folder", "game", "--game-folder"},
     ".",
     GameFolderProblem::NoFolderNamed,
     ""},
    {"MissingFolder", {"--game-folder", "missing"}, ".", GameFolderProblem::Missing, "missing"},
    {"FileInsteadOfAFolder",
     {"--game-folder", "game/Bren.cfg"},
     ".",
     GameFolderProblem::NotAFolder,
     "game/Bren.cfg"},
};

void PrintTo(const OptionCase& c, std::ostream* os) { *os << c.name; }

class GameFolderOptionTest : public ::testing::TestWithParam<OptionCase> {
  protected:
    ScratchDir scratch;
};

TEST_P(GameFolderOptionTest, EntersTheNamedFolderOrSaysWhyNot) {
    const OptionCase& c = GetParam();
    fs::create_directories("game/deeper");
    fs::create_directory("-dash");
    WriteBytes("game/Bren.cfg", "FullScreen = TRUE\r\n");

    const std::optional<std::string> refusal = EnterGameFolder(c.arguments);

    EXPECT_EQ(fs::current_path(), fs::canonical(scratch.Path() / c.entered));
    if (c.problem) {
        EXPECT_EQ(refusal, GameFolderMessage(*c.problem, c.named));
    } else {
        EXPECT_EQ(refusal, std::nullopt);
    }
}

INSTANTIATE_TEST_SUITE_P(Arguments, GameFolderOptionTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GameFolderMessage, SaysInJapaneseWhatIsWrongWithTheNamedFolder) {
    EXPECT_EQ(GameFolderMessage(GameFolderProblem::Missing, "/games/bren"),
              "ゲームのフォルダ /games/bren が見つかりません。");
    EXPECT_EQ(GameFolderMessage(GameFolderProblem::NoAccess, "bren"),
              "ゲームのフォルダ bren に入る権限がありません。");
    EXPECT_EQ(GameFolderMessage(GameFolderProblem::NotAFolder, "Bren.cfg"),
              "Bren.cfg はフォルダではありません。");
    EXPECT_EQ(GameFolderMessage(GameFolderProblem::NoFolderNamed, ""),
              "--game-folder の後にゲームのフォルダを指定してください。");
}

}  // namespace
