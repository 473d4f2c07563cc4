#pragma once

#include <optional>
#include <string>
#include <vector>

// The program's one option, on Linux: "--game-folder <folder>" makes it work in that folder
// exactly as if started there, by making it the current folder before anything is read. Every
// other argument is ignored; of several such options, the last counts.
//
// Enters the folder that the arguments (the program name excluded) name, if they name one.
// When that cannot be done, the current folder stays as it was and the message for the user
// says why.
std::optional<std::string> EnterGameFolder(const std::vector<std::string>& arguments);
