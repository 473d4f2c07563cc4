#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ChildSave.h"
#include "GameSettings.h"
#include "ScratchDir.h"

namespace {

namespace fs = std::filesystem;
using std::chrono::microseconds;

constexpr int kBrenBlocks = 60000;  // about 3.3 MB
constexpr int kCityBlocks = 20000;  // about 1.1 MB
// Kills at evenly spaced moments of a save, beyond those at the steps watched for.
constexpr int kTimedKills = 40;
// Sequences in which the save after the crash is killed, too.
constexpr int kSecondKills = 12;

// Comments, Shift-JIS text, the game's own settings and, throughout, settings lines that a save
// rewrites, so that every prefix of the saved file differs from the previous one.
std::string LargeConfig(int blocks, const char* lineEnd) {
    std::string text = std::string("# Brennick \x90\xDD\x92\xE8") + lineEnd;  // 設定
    for (int i = 0; i < blocks; ++i) {
        text += "\tSetting" + std::to_string(i) + " = " + std::to_string(i * 7) + lineEnd;
        text += std::string("\tPlayerName = '\x83\x75\x83\x8C\x83\x93'\t\t# \x96\xBC\x91\x4F") +
                lineEnd;  // ブレン, 名前
        if (i % 100 == 0) {
            text += std::string("\tFullScreen = FALSE") + lineEnd +
                    "\tTrriger( SHOT ) = ( 3 , 'Q' )" + lineEnd;
        }
    }
    return text;
}

std::uintmax_t FileSize(const std::string& name) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(name, error);
    return error ? 0 : size;
}

bool Exists(const std::string& name) {
    std::error_code error;
    return fs::exists(name, error);
}

std::size_t CommonPrefix(const std::string& a, const std::string& b) {
    return static_cast<std::size_t>(
        std::mismatch(a.begin(), a.begin() + std::min(a.size(), b.size()), b.begin()).first -
        a.begin());
}

// One configuration file: its content before and after an uninterrupted save.
struct FileStory {
    std::string name;
    std::string previous;
    std::string saved;

    std::string File() const { return ReadBytes(name); }
    std::string Work() const { return name + ".work"; }
    std::string StagedWork() const { return name + ".work.new"; }
    std::string NewContent() const { return name + ".new"; }

    // Bytes of the previous content that neither the file nor its work copy holds any more,
    // counted from where the longer surviving prefix ends.
    std::size_t BytesLost() const {
        const std::string file = File();
        if (file == previous || file == saved) return 0;
        const std::string work = Exists(Work()) ? ReadBytes(Work()) : std::string();
        if (work == previous) return 0;
        return previous.size() -
               std::max(CommonPrefix(file, previous), CommonPrefix(work, previous));
    }

    // A work copy that exists is whole, since it is made under another name and renamed when
    // done: a copy of what the file held when the save began, which after a crash that had
    // already replaced the file is its saved content.
    bool WorkCopyWholeIfThere() const {
        if (!Exists(Work())) return true;
        const std::string work = ReadBytes(Work());
        return work == previous || work == saved;
    }

    void Restore() const {
        WriteBytes(name, previous);
        for (const std::string& leftover : {Work(), StagedWork(), NewContent()}) {
            fs::remove(leftover);
        }
    }
};

class CrashConsistencyTest : public ::testing::Test {
  protected:
    CrashConsistencyTest() {
        record.SetFullScreen(1);
        record.SetJoyButton(SHOT, 9);
        record.SetKey(SHOT, 26);
        bren.previous = LargeConfig(kBrenBlocks, "\r\n");
        // LF line ends, which a save turns into CR LF: City.cfg's saved content differs too.
        city.previous = LargeConfig(kCityBlocks, "\n");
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

    // Where a killed save stood, read from what it left: the files are replaced last, and the
    // names made before show how far it had come.
    std::string Phase() const {
        const std::string brenFile = bren.File();
        const std::string cityFile = city.File();
        const bool workCopies = Exists(bren.Work()) || Exists(city.Work());
        if (brenFile == bren.saved && cityFile == city.saved) {
            return workCopies ? "6 both replaced, work copies not yet deleted" : "7 saved";
        }
        if (brenFile == bren.saved && cityFile == city.previous) {
            return "5 Bren.cfg replaced, City.cfg not yet";
        }
        if (brenFile != bren.previous || cityFile != city.previous) return "X BROKEN";
        if (workCopies) return "4 work copies put in place";
        if (Exists(city.NewContent())) return "3 City.cfg new content being written";
        if (Exists(city.StagedWork())) return "2 City.cfg work copy being made";
        if (Exists(bren.NewContent())) return "1 Bren.cfg new content being written";
        if (Exists(bren.StagedWork())) return "0 Bren.cfg work copy being made";
        return "- not started";
    }

    // What the killed save left, checked; the bytes lost.
    std::size_t CheckLeftovers(const std::string& how) {
        EXPECT_TRUE(bren.WorkCopyWholeIfThere()) << how;
        EXPECT_TRUE(city.WorkCopyWholeIfThere()) << how;
        const std::size_t lost = bren.BytesLost() + city.BytesLost();
        EXPECT_EQ(lost, 0u) << how << ": " << Phase();
        return lost;
    }

    // Whether a save run to its end makes of the leftovers exactly what an uninterrupted save
    // makes, with no work copy or temporary file left.
    bool SavesAsIfUninterrupted(const std::string& how) {
        const bool result = ChildSave(record).Finish();
        const bool same = bren.File() == bren.saved && city.File() == city.saved;
        const bool clean =
            std::distance(fs::directory_iterator("."), fs::directory_iterator()) == 2;
        EXPECT_TRUE(result) << how;
        EXPECT_TRUE(same) << how;
        EXPECT_TRUE(clean) << how << ": files left beside the two";
        return result && same && clean;
    }

    ScratchDir scratch;
    GameSettings record;
    FileStory bren{"Bren.cfg", "", ""};
    FileStory city{"City.cfg", "", ""};
    microseconds saveDuration{0};
};

struct PhaseRow {
    int kills = 0;
    std::size_t bytesLost = 0;
    int followingSavesWhole = 0;
};

TEST_F(CrashConsistencyTest, NoKillLosesAByteAndTheNextSaveCompletesIt) {
    const auto growing = [](const std::string& name, std::uintmax_t whole) {
        return [name, whole] {
            const std::uintmax_t size = FileSize(name);
            return size > 0 && size < whole;
        };
    };
    const std::vector<std::pair<std::string, std::function<bool()>>> watchedSteps = {
        {"Bren.cfg work copy growing", growing(bren.StagedWork(), bren.previous.size())},
        {"Bren.cfg new content growing", growing(bren.NewContent(), bren.saved.size())},
        {"Bren.cfg new content half written",
         [&] { return FileSize(bren.NewContent()) > bren.saved.size() / 2; }},
        {"City.cfg work copy growing", growing(city.StagedWork(), city.previous.size())},
        {"City.cfg new content growing", growing(city.NewContent(), city.saved.size())},
        {"work copy in place", [&] { return Exists(bren.Work()); }},
        {"Bren.cfg replaced", [&] { return FileSize(bren.name) == bren.saved.size(); }},
    };

    std::map<std::string, PhaseRow> table;
    const auto killAndFollow = [&](const std::string& how, bool killed) {
        const std::string phase = killed ? Phase() : "- save ended before the kill";
        PhaseRow& row = table[phase];
        ++row.kills;
        row.bytesLost += CheckLeftovers(how);
        if (SavesAsIfUninterrupted(how)) ++row.followingSavesWhole;
        Restore();
    };

    for (const auto& [step, reached] : watchedSteps) {
        ChildSave save(record);
        killAndFollow("kill at " + step, save.KillWhen(reached));
    }
    for (int i = 0; i < kTimedKills; ++i) {
        ChildSave save(record);
        const microseconds delay(saveDuration.count() * i / kTimedKills);
        killAndFollow("kill after " + std::to_string(delay.count()) + " us", save.KillAfter(delay));
    }

    // The save after a crash is killed as well; a third one must still complete it.
    std::map<std::string, PhaseRow> secondTable;
    for (int i = 0; i < kSecondKills; ++i) {
        const std::string how = "second kill, sequence " + std::to_string(i);
        {
            ChildSave first(record);
            first.KillAfter(microseconds(saveDuration.count() * (2 * i + 1) / (2 * kSecondKills)));
        }
        CheckLeftovers(how + ", after the first kill");
        ChildSave second(record);
        const bool killed = second.KillAfter(microseconds(saveDuration.count() * i / kSecondKills));
        PhaseRow& row = secondTable[killed ? Phase() : "- save ended before the kill"];
        ++row.kills;
        row.bytesLost += CheckLeftovers(how);
        if (SavesAsIfUninterrupted(how)) ++row.followingSavesWhole;
        Restore();
    }

    const auto print = [](const char* title, const std::map<std::string, PhaseRow>& rows) {
        std::printf("%s\n  %-48s %6s %11s %s\n", title, "phase the kill hit", "kills", "bytes lost",
                    "next save complete");
        for (const auto& [phase, row] : rows) {
            std::printf("  %-48s %6d %11zu %d of %d\n", phase.c_str(), row.kills, row.bytesLost,
                        row.followingSavesWhole, row.kills);
        }
    };
    std::printf("Save of %zu + %zu bytes took %lld ms.\n", bren.previous.size(),
                city.previous.size(), static_cast<long long>(saveDuration.count() / 1000));
    print("Killed once, then saved to the end:", table);
    print("Killed, killed again in the next save, then saved to the end:", secondTable);
}

}  // namespace
