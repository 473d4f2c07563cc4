#pragma once

#include <string>

// The program's messages to the player, in UTF-8; each shell shows them in a plain box with one
// OK button under kErrorCaption.
inline constexpr char kErrorCaption[] = "Error";
inline constexpr char kLoadFailedMessage[] = "取り込み失敗";
inline constexpr char kSaveFailedMessage[] = "保存失敗";

// What F1 says when the help file is not there, naming the path as the platform writes it.
std::string HelpFileMissingMessage(const std::string& helpPath);

// Why the folder named with --game-folder (Linux) cannot be worked in.
enum class GameFolderProblem { NoFolderNamed, Missing, NotAFolder, NoAccess, CannotEnter };

// What the program says then, naming the folder as given.
std::string GameFolderMessage(GameFolderProblem problem, const std::string& folder);
