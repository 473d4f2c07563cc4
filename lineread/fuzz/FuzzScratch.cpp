#include "FuzzScratch.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path scratchFolder;

void RemoveScratch() {
    std::error_code ignored;
    fs::current_path("/", ignored);
    fs::remove_all(scratchFolder, ignored);
}

// libFuzzer reads its folders and writes what it finds only after this, from inside the scratch
// folder: relative paths become absolute, and findings land where the run started unless the
// arguments say otherwise.
void AnchorPaths(int* argc, char*** argv) {
    static std::vector<std::string> arguments;
    static std::vector<char*> pointers;
    bool artifactPrefixGiven = false;
    for (int i = 0; i < *argc; ++i) {
        std::string argument = (*argv)[i];
        if (i > 0 && argument[0] != '-') argument = fs::absolute(argument).string();
        for (const char* flag : {"-artifact_prefix=", "-exact_artifact_path=", "-dict="}) {
            if (argument.rfind(flag, 0) != 0) continue;
            argument = flag + fs::absolute(argument.substr(std::strlen(flag))).string();
            artifactPrefixGiven =
                artifactPrefixGiven || std::strcmp(flag, "-artifact_prefix=") == 0;
        }
        arguments.push_back(argument);
    }
    if (!artifactPrefixGiven) {
        arguments.push_back("-artifact_prefix=" + (fs::current_path() / "").string());
    }
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    *argc = static_cast<int>(arguments.size());
    *argv = pointers.data();
}

}  // namespace

void EnterFuzzScratch(int* argc, char*** argv) {
    AnchorPaths(argc, argv);
    fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string pattern = (base / "bren-fuzz-XXXXXX").string();
    Require(mkdtemp(pattern.data()) != nullptr, "a scratch folder can be made");
    scratchFolder = pattern;
    fs::current_path(scratchFolder);
    std::atexit(RemoveScratch);
}

void Require(bool holds, const char* invariant) {
    if (holds) return;
    std::fprintf(stderr, "broken invariant: %s\n", invariant);
    std::abort();
}

void WriteFile(const char* name, const std::string& bytes) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    Require(!out.fail(), "the input file can be written");
}

std::string ReadFile(const char* name) {
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool Exists(const char* name) { return access(name, F_OK) == 0; }
