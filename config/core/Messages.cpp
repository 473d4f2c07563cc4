/*
 * Builds the Japanese texts shown to the player for a missing help file and for each game-folder
 * problem, putting the given path or folder into the UTF-8 text unchanged.
 */
#include "Messages.h"

std::string HelpFileMissingMessage(const std::string& helpPath) {
    return "ヘルプファイル " + helpPath + " が見つかりません。";
}

std::string GameFolderMessage(GameFolderProblem problem, const std::string& folder) {
    switch (problem) {
        case GameFolderProblem::NoFolderNamed:
            return "--game-folder の後にゲームのフォルダを指定してください。";
        case GameFolderProblem::Missing:
            return "ゲームのフォルダ " + folder + " が見つかりません。";
        case GameFolderProblem::NotAFolder:
            return folder + " はフォルダではありません。";
        case GameFolderProblem::NoAccess:
            return "ゲームのフォルダ " + folder + " に入る権限がありません。";
        case GameFolderProblem::CannotEnter:
            break;
    }
    // CannotEnter, and any value outside the enumerators, falls out of the switch and gets this
    // text.
    return "ゲームのフォルダ " + folder + " に移れません。";
}
