#include "Messages.h"

std::string HelpFileMissingMessage(const std::string& helpPath) {
    return "ヘルプファイル " + helpPath + " が見つかりません。";
}
