#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>

#include "ChildProcess.h"
#include "DialogObservation.h"
#include "HostileFolder.h"
#include "ScratchDir.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr std::size_t kHugeBytes = 100u << 20;
constexpr std::size_t kNoiseBytes = 1u << 20;
// Generous for a 100 MB file under the sanitizers; a hang fails instead of stalling the suite.
constexpr auto kDialogTimeout = 300s;
// Long enough for the program to start and load; it then waits for the user (or in its error
// box) until it is ended.
constexpr auto kProgramGrace = 1500ms;
constexpr fs::perms kNoAccess = fs::perms::none;
constexpr fs::perms kReadOnly =
    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
constexpr fs::perms kReadWrite = kReadOnly | fs::perms::owner_write;
constexpr fs::perms kWritableFolder = fs::perms::owner_all | fs::perms::group_read |
                                      fs::perms::group_exec | fs::perms::others_read |
                                      fs::perms::others_exec;

struct HostileCase {
    const char* name;
    std::function<void()> prepare;
    bool asNobody;
    bool loadFails;
    bool saveFails;
    const char* shows;  // what the dialog should show after opening, named for UseDialog
    std::function<void()> checkFiles;
};

// The programs under test where user nobody can start them: the build folder may lie in a
// folder that only root may enter (a clone in root's home).
class ProgramCopies {
  public:
    ProgramCopies() {
        std::string pattern = (fs::temp_directory_path() / "bren-programs-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        folder_ = pattern;
        fs::permissions(folder_, kWritableFolder);
        useDialog = Place(BREN_USE_DIALOG);
        brenConfig = Place(BREN_CONFIG);
    }
    ProgramCopies(const ProgramCopies&) = delete;
    ProgramCopies& operator=(const ProgramCopies&) = delete;
    ~ProgramCopies() {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    fs::path useDialog;
    fs::path brenConfig;

  private:
    // A hard link where the file system allows one, which costs nothing; a copy otherwise.
    fs::path Place(const fs::path& program) const {
        const fs::path placed = folder_ / program.filename();
        std::error_code error;
        fs::create_hard_link(program, placed, error);
        if (error) fs::copy_file(program, placed);
        return placed;
    }

    fs::path folder_;
};

const ProgramCopies& Programs() {
    static const ProgramCopies copies;
    return copies;
}

struct Started {
    pid_t pid;
    std::string failure;  // why the program could not be started, or nothing
};

// Starts a program in the current folder under the offscreen platform, as nobody if asked; a
// fresh process, since Qt does not survive a fork.
Started StartProgram(const fs::path& program, const char* argument, bool asNobody) {
    ChildFailurePipe failure;
    const pid_t child = fork();
    if (child == 0) {
        std::string reason = asNobody ? BecomeNobody() : std::string();
        if (reason.empty()) {
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
            execl(program.c_str(), program.c_str(), argument, static_cast<char*>(nullptr));
            reason = "cannot start " + program.string() + ": " + std::strerror(errno);
        }
        failure.Tell(reason);
        _exit(127);
    }
    Started started{child, failure.Heard()};
    if (!started.failure.empty()) waitpid(child, nullptr, 0);
    return started;
}

// Runs the dialog program to its end: its exit code, -1 for a signal, -2 for a hang.
int RunDialogProgram(pid_t child) {
    const auto deadline = std::chrono::steady_clock::now() + kDialogTimeout;
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return -2;
        }
        std::this_thread::sleep_for(10ms);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Every file below the current folder with its content.
std::map<fs::path, std::string> Snapshot() {
    std::map<fs::path, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(".")) {
        if (entry.is_regular_file()) files[entry.path()] = ReadBytes(entry.path());
    }
    return files;
}

void ExpectFileHolds(const fs::path& file, const std::string& expected) {
    const std::string held = ReadBytes(file);
    // Not EXPECT_EQ: a mismatch of a 100 MB file would print both.
    EXPECT_TRUE(held == expected) << file << " holds " << held.size() << " bytes, not the "
                                  << expected.size() << " expected";
}

void WriteBoth(const std::string& game, const std::string& city) {
    WriteBytes("Bren.cfg", game);
    WriteBytes("City.cfg", city);
}

void MakeFolder(const fs::path& folder) {
    fs::create_directory(folder);
    WriteBytes(folder / "keep", "a folder that a save must not remove");
}

// The folder and both files become nobody's, then `file` gets the permissions under test.
void HandToNobody(const char* file, fs::perms permissions) {
    GiveToNobody(fs::current_path(), kWritableFolder);
    GiveToNobody("Bren.cfg", kReadWrite);
    GiveToNobody("City.cfg", kReadWrite);
    fs::permissions(file, permissions);
}

std::string Noise() {
    std::mt19937 random(8);
    std::string bytes(kNoiseBytes, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}

// Dangling lead bytes before a line end and at the end of the file, trail bytes out of range,
// a lead byte as a key name.
const std::string kInvalidShiftJis =
    "abc\x81\r\n\x82\xff\x80\xa0\r\nFullScreen = TRUE\r\n'\x83' \x9f\r\n"
    "Trriger( SHOT ) = ( 3 , '\x83' )\r\n\xfc";
const std::string kZeros(1u << 16, '\0');
const std::string kNulBytes = kZeros + "\r\nFullScreen = TRUE" + std::string(1, '\0') + "junk\r\n";

const HostileCase kCases[] = {
    {"EmptyGameConfig", [] { WriteBoth("", kCityConfig); }, false, false, false, "record-defaults",
     [] {
         ExpectFileHolds("Bren.cfg", "");
         ExpectFileHolds("City.cfg", kCityConfig);
     }},
    {"HundredMegabyteGameConfig", [] { WriteBoth(HugeGameConfig(kHugeBytes), kCityConfig); }, false,
     false, false, "game-config",
     [] { ExpectFileHolds("Bren.cfg", HugeGameConfigSaved(kHugeBytes)); }},
    {"BinaryNoise", [] { WriteBoth(Noise(), Noise()); }, false, false, false, "anything",
     [] {
         ExpectFileHolds("Bren.cfg", SavedWithoutSettings(Noise()));
         ExpectFileHolds("City.cfg", SavedWithoutSettings(Noise()));
     }},
    {"InvalidShiftJis", [] { WriteBoth(kInvalidShiftJis, kInvalidShiftJis); }, false, false, false,
     "full-screen-shot-3-a",
     [] {
         ExpectFileHolds("Bren.cfg",
                         "abc\x81\r\n\x82\xff\x80\xa0\r\n\tFullScreen = TRUE\r\n'\x83' \x9f\r\n" +
                             ShotLine(3, "A") + "\xfc");
         ExpectFileHolds("City.cfg", kInvalidShiftJis);
     }},
    {"NulBytes", [] { WriteBoth(kNulBytes, kNulBytes); }, false, false, false, "full-screen",
     [] {
         ExpectFileHolds("Bren.cfg", kZeros + "\r\n\tFullScreen = TRUE\r\n");
         ExpectFileHolds("City.cfg", kNulBytes);
     }},
    {"GameConfigIsAFolder",
     [] {
         MakeFolder("Bren.cfg");
         WriteBytes("City.cfg", kCityConfig);
     },
     false, true, true, "failed-load",
     [] {
         EXPECT_TRUE(fs::exists("Bren.cfg/keep"));
         EXPECT_FALSE(fs::exists("Bren.cfg.work"));
         ExpectFileHolds("City.cfg", kCityConfig);
     }},
    {"CityConfigIsAFolder",
     [] {
         WriteBytes("Bren.cfg", kGameConfig);
         MakeFolder("City.cfg");
     },
     false, true, true, "failed-load",
     [] {
         ExpectFileHolds("Bren.cfg", kGameConfig);
         EXPECT_TRUE(fs::exists("City.cfg/keep"));
     }},
    {"GameWorkCopyIsAFolder",
     [] {
         WriteBoth(kGameConfig, kCityConfig);
         MakeFolder("Bren.cfg.work");
     },
     false, false, true, "game-config",
     [] {
         ExpectFileHolds("Bren.cfg", kGameConfig);
         ExpectFileHolds("City.cfg", kCityConfig);
         EXPECT_TRUE(fs::exists("Bren.cfg.work/keep"));
     }},
    {"CityWorkCopyIsAFolder",
     [] {
         WriteBoth(kGameConfig, kCityConfig);
         MakeFolder("City.cfg.work");
     },
     false, false, true, "game-config",
     [] {
         ExpectFileHolds("Bren.cfg", kGameConfig);
         ExpectFileHolds("City.cfg", kCityConfig);
         EXPECT_TRUE(fs::exists("City.cfg.work/keep"));
     }},
    {"GameNewContentIsAFolder",
     [] {
         WriteBoth(kGameConfig, kCityConfig);
         MakeFolder("Bren.cfg.new");
     },
     false, false, true, "game-config",
     [] {
         ExpectFileHolds("Bren.cfg", kGameConfig);
         ExpectFileHolds("City.cfg", kCityConfig);
         EXPECT_TRUE(fs::exists("Bren.cfg.new/keep"));
     }},
    {"UnreadableGameConfig",
     [] {
         WriteBoth(kGameConfig, kCityConfig);
         HandToNobody("Bren.cfg", kNoAccess);
     },
     true, true, true, "failed-load",
     [] {
         ExpectFileHolds("Bren.cfg", kGameConfig);
         ExpectFileHolds("City.cfg", kCityConfig);
     }},
    {"UnreadableCityConfig",
     [] {
         WriteBoth(kGameConfig, kCityConfig);
         HandToNobody("City.cfg", kNoAccess);
     },
     true, true, true, "failed-load",
     [] {
         ExpectFileHolds("Bren.cfg", kGameConfig);
         ExpectFileHolds("City.cfg", kCityConfig);
     }},
    {"ReadOnlyGameConfig",
     [] {
         WriteBoth(kGameConfig, kCityConfig);
         HandToNobody("Bren.cfg", kReadOnly);
     },
     true, false, true, "game-config",
     [] {
         ExpectFileHolds("Bren.cfg", kGameConfig);
         ExpectFileHolds("City.cfg", kCityConfig);
     }},
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const HostileCase& hostile, std::ostream* out) { *out << hostile.name; }

class HostileFilesTest : public ::testing::TestWithParam<HostileCase> {
  protected:
    ScratchDir scratch;
};

TEST_P(HostileFilesTest, DialogStaysUsableReportsFailuresAndLosesNothing) {
    const HostileCase& hostile = GetParam();
    if (hostile.asNobody && !IsRoot()) GTEST_SKIP() << "needs root to drop to user nobody";
    hostile.prepare();

    const Started dialog = StartProgram(Programs().useDialog, hostile.shows, hostile.asNobody);
    ASSERT_EQ(dialog.failure, "");
    const int code = RunDialogProgram(dialog.pid);
    ASSERT_TRUE(DialogObservation::IsPacked(code)) << "the dialog program ended with " << code;
    const DialogObservation seen = DialogObservation::Unpack(code);
    EXPECT_EQ(seen.loadFailureShown, hostile.loadFails);
    EXPECT_TRUE(seen.showsWhatItShould);
    EXPECT_EQ(seen.saveFailureShown, hostile.saveFails);
    EXPECT_TRUE(seen.messagesAreErrorBoxes);
    // A failed save keeps the dialog open for the user to cancel; a good one closes it.
    EXPECT_EQ(seen.closedByOk, !hostile.saveFails);
    EXPECT_EQ(seen.closedByCancel, hostile.saveFails);
    hostile.checkFiles();
}

TEST_P(HostileFilesTest, ProgramStartsAndWritesNothingUntilOk) {
    const HostileCase& hostile = GetParam();
    if (hostile.asNobody && !IsRoot()) GTEST_SKIP() << "needs root to drop to user nobody";
    hostile.prepare();
    const auto before = Snapshot();

    const Started program = StartProgram(Programs().brenConfig, nullptr, hostile.asNobody);
    ASSERT_EQ(program.failure, "");
    std::this_thread::sleep_for(kProgramGrace);
    int status = 0;
    const bool running = waitpid(program.pid, &status, WNOHANG) == 0;
    kill(program.pid, SIGTERM);
    waitpid(program.pid, &status, 0);
    EXPECT_TRUE(running) << "BrenConfig ended on its own with status " << status;
    EXPECT_TRUE(Snapshot() == before) << "a file changed without OK";
}

INSTANTIATE_TEST_SUITE_P(Folders, HostileFilesTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
