#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <map>
#include <random>
#include <string>

#include "ChildProcess.h"
#include "ChildSave.h"
#include "GameSettings.h"
#include "ScratchDir.h"

namespace {

namespace fs = std::filesystem;
using std::chrono::microseconds;

constexpr int kBrenBlocks = 60000;  // about 3.3 MB
constexpr int kCityBlocks = 20000;  // about 1.1 MB
constexpr int kRandomKills = 12;
// The save after a crash is run this often per phase the crash hit: more only repeats itself.
constexpr int kFollowingSavesPerPhase = 2;

// Comments, Shift-JIS text, the game's own settings and, throughout, settings lines that a save
// rewrites, so that every prefix of the saved file differs from the previous one.
std::string LargeConfig(int blocks) {
    std::string text = "# Brennick \x90\xDD\x92\xE8\r\n";  // 設定
    for (int i = 0; i < blocks; ++i) {
        text += "\tSetting" + std::to_string(i) + " = " + std::to_string(i * 7) + "\r\n";
        text +=
            "\tPlayerName = '\x83\x75\x83\x8C\x83\x93'\t\t# \x96\xBC\x91\x4F\r\n";  // ブレン, 名前
        if (i % 100 == 0) {
            text += "\tFullScreen = FALSE\r\n\tTrriger( SHOT ) = ( 3 , 'Q' )\r\n";
        }
    }
    return text;
}

std::uintmax_t FileSize(const std::string& name) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(name, error);
    return error ? 0 : size;
}

bool IsStrictPrefix(const std::string& part, const std::string& whole) {
    return part.size() < whole.size() && whole.compare(0, part.size(), part) == 0;
}

std::string ReadIfThere(const fs::path& file, bool& there) {
    there = fs::exists(file);
    return there ? ReadBytes(file) : std::string();
}

// The contents before and after a save of one file, and what a crash left of them.
struct FileStory {
    std::string name;
    std::string previous;
    std::string saved;

    std::string Phase() const {
        bool workThere = false;
        const std::string work = ReadIfThere(name + ".work", workThere);
        const std::string file = ReadBytes(name);
        if (!workThere) {
            if (file == previous) return "not started";
            return file == saved ? "saved" : "broken";
        }
        if (file == previous && IsStrictPrefix(work, previous)) return "copying to the work copy";
        if (work != previous) return "broken";
        if (file == previous) return "work copy made";
        if (IsStrictPrefix(file, saved)) return "file emptied, being rewritten";
        return file == saved ? "rewritten, work copy not yet deleted" : "broken";
    }

    // The previous content is still whole somewhere, or the save of this file completed.
    bool NothingLost() const {
        bool workThere = false;
        const std::string file = ReadBytes(name);
        return file == previous || file == saved ||
               ReadIfThere(name + ".work", workThere) == previous;
    }

    void Restore() const {
        WriteBytes(name, previous);
        fs::remove(name + ".work");
    }
};

class CrashConsistencyTest : public ::testing::Test {
  protected:
    CrashConsistencyTest() {
        record.SetFullScreen(1);
        record.SetJoyButton(SHOT, 9);
        record.SetKey(SHOT, 26);
        bren.previous = LargeConfig(kBrenBlocks);
        city.previous = LargeConfig(kCityBlocks);
        Restore();
        const auto start = std::chrono::steady_clock::now();
        EXPECT_TRUE(ChildSave(record).Finish());
        saveDuration =
            std::chrono::duration_cast<microseconds>(std::chrono::steady_clock::now() - start);
        bren.saved = ReadBytes(bren.name);
        city.saved = ReadBytes(city.name);
        Restore();
    }

    void Restore() {
        bren.Restore();
        city.Restore();
    }

    // Where the killed save stood: in Bren.cfg, or in City.cfg once Bren.cfg was saved.
    std::string Phase() const {
        const std::string phase = bren.Phase();
        return phase == "saved" ? "City.cfg " + city.Phase() : "Bren.cfg " + phase;
    }

    // What a save, run to its end after the crash, makes of the leftovers.
    std::string FollowingSave() {
        const bool result = ChildSave(record).Finish();
        const bool whole = ReadBytes(bren.name) == bren.saved && ReadBytes(city.name) == city.saved;
        const bool workLeft = fs::exists(bren.name + ".work") || fs::exists(city.name + ".work");
        return std::string("returns ") + (result ? "1" : "0") +
               (workLeft ? ", work copy left" : "") +
               (whole ? ", nothing lost" : ", PREVIOUS CONTENT LOST");
    }

    ScratchDir scratch;
    GameSettings record;
    FileStory bren{"Bren.cfg", "", ""};
    FileStory city{"City.cfg", "", ""};
    microseconds saveDuration{0};
};

TEST_F(CrashConsistencyTest, EveryKillLeavesThePreviousContentWholeAndRecordsTheSaveAfter) {
    const std::uintmax_t brenSize = bren.previous.size();
    const std::map<std::string, std::function<bool()>> watchedSteps = {
        {"work copy growing",
         [&] { return FileSize("Bren.cfg.work") > 0 && FileSize("Bren.cfg.work") < brenSize; }},
        {"work copy complete", [&] { return FileSize("Bren.cfg.work") == brenSize; }},
        {"file emptied",
         [&] { return fs::exists("Bren.cfg.work") && FileSize("Bren.cfg") < brenSize; }},
        {"file half rewritten",
         [&] {
             const std::uintmax_t size = FileSize("Bren.cfg");
             return fs::exists("Bren.cfg.work") && size > brenSize / 2 && size < brenSize;
         }},
        {"file rewritten",
         [&] { return fs::exists("Bren.cfg.work") && FileSize("Bren.cfg") == bren.saved.size(); }},
        {"City.cfg work copy there", [&] { return fs::exists("City.cfg.work"); }},
    };

    // "how killed: phase it hit -> what the following save did" -> times seen
    std::map<std::string, int> outcomes;
    std::map<std::string, int> followedPhases;
    const auto killAndFollow = [&](const std::string& how, bool killed) {
        const std::string phase = killed ? Phase() : "save ended before the kill";
        EXPECT_TRUE(bren.NothingLost()) << how << ": " << phase;
        EXPECT_TRUE(city.NothingLost()) << how << ": " << phase;
        EXPECT_EQ(phase.find("broken"), std::string::npos) << how;
        const bool follow = ++followedPhases[phase] <= kFollowingSavesPerPhase;
        ++outcomes[how + ": " + phase + " -> " + (follow ? FollowingSave() : "(not repeated)")];
        Restore();
    };

    for (const auto& [step, reached] : watchedSteps) {
        ChildSave save(record);
        killAndFollow("kill at " + step, save.KillWhen(reached));
    }
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<long> delay(0, saveDuration.count());
    for (int i = 0; i < kRandomKills; ++i) {
        ChildSave save(record);
        killAndFollow("random delay", save.KillAfter(microseconds(delay(random))));
    }

    std::cout << "Save of " << brenSize << " + " << city.previous.size() << " bytes took "
              << saveDuration.count() / 1000 << " ms. Killed in phase -> the save after it:\n";
    for (const auto& [outcome, count] : outcomes) {
        std::cout << "  " << count << " x " << outcome << "\n";
    }
}

// After a crash that emptied Bren.cfg, its work copy is the only whole copy. The next save
// removes that work copy, copies the truncated file in its place and rewrites from it, and
// reports success: the lines that were cut off are gone. Kept as a record of the behaviour as
// it stands; it flips when the rewrite learns to keep a leftover work copy.
TEST_F(CrashConsistencyTest, SaveAfterCrashInRewriteLosesTheOnlyCompleteCopy) {
    ChildSave crashed(record);
    const bool killed = crashed.KillWhen(
        [&] { return fs::exists("Bren.cfg.work") && FileSize("Bren.cfg") < bren.previous.size(); });
    if (!killed || bren.Phase() != "file emptied, being rewritten") {
        GTEST_SKIP() << "the kill missed the rewrite of Bren.cfg";
    }
    const std::uintmax_t leftover = FileSize("Bren.cfg");
    ASSERT_EQ(ReadBytes("Bren.cfg.work"), bren.previous);

    EXPECT_TRUE(ChildSave(record).Finish());
    EXPECT_FALSE(fs::exists("Bren.cfg.work"));
    const std::string after = ReadBytes("Bren.cfg");
    EXPECT_LT(after.size(), bren.saved.size());
    std::cout << "Crash left " << leftover << " of " << bren.previous.size()
              << " bytes in Bren.cfg and the whole file in Bren.cfg.work; the next save returned"
              << " 1, deleted the work copy and left " << after.size() << " of "
              << bren.saved.size() << " bytes: the rest is lost.\n";
}

}  // namespace
