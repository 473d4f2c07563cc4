// Load and Save of the configuration files against cat and cp of the same files, each run as
// its own process so that both sides pay the same start-up and their peak memory is their own.
// Usage: bench_settings [--smoke] [--rounds N] [--save-against OTHER]
// With --save-against, Save of this build is measured against Save of another build of this
// benchmark instead (both with the same files, paired round by round): what a change costs.

#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "ChildRun.h"
#include "ConfigFiles.h"
#include "GameSettings.h"
#include "PairedRounds.h"
#include "Stats.h"

namespace fs = std::filesystem;

namespace {

struct Options {
    std::vector<long> sizes = {1000, 100000, 1000000};
    int rounds = 7;
    std::string otherBuild;
};

// The child side: one operation on the files of the current directory.
int RunOperation(const char* operation) {
    GameSettings settings;
    if (std::strcmp(operation, "load") == 0) return settings.Load() == 1 ? 0 : 1;
    if (std::strcmp(operation, "save") == 0) return settings.Save() == 1 ? 0 : 1;
    return 2;
}

std::string SelfPath() {
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) return {};
    return std::string(path, static_cast<size_t>(length));
}

struct Comparison {
    PairedFigures time;
    double subjectRssKib, peerRssKib;
};

// Runs subject and peer as children in `dir`; any failed run ends the program.
Comparison Compare(const std::vector<std::string>& subject, const std::vector<std::string>& peer,
                   const std::string& dir, int rounds) {
    std::vector<double> subjectRss, peerRss;
    auto timed = [&dir](const std::vector<std::string>& argv, std::vector<double>& rss) {
        const ChildCost cost = RunChild(argv, dir);
        if (!cost.succeeded) {
            std::fprintf(stderr, "%s failed in %s\n", argv.back().c_str(), dir.c_str());
            std::exit(1);
        }
        rss.push_back(static_cast<double>(cost.maxRssKib));
        return cost.seconds;
    };
    const PairedFigures time = MeasurePaired([&] { return timed(subject, subjectRss); },
                                             [&] { return timed(peer, peerRss); }, rounds);
    return {time, Median(subjectRss), Median(peerRss)};
}

Options ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--smoke") == 0) {
            options.sizes = {1000, 3000};
            options.rounds = 2;
        } else if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc) {
            options.rounds = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--save-against") == 0 && i + 1 < argc) {
            options.otherBuild = argv[++i];
        } else {
            std::fprintf(stderr, "usage: %s [--smoke] [--rounds N] [--save-against OTHER]\n",
                         argv[0]);
            std::exit(2);
        }
    }
    if (options.rounds < 1) {
        std::fprintf(stderr, "rounds must be positive\n");
        std::exit(2);
    }
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--child") == 0) return RunOperation(argv[2]);
    const Options options = ParseOptions(argc, argv);
    const std::string self = SelfPath();

    char scratchTemplate[] = "/tmp/bench_settings.XXXXXX";
    if (self.empty() || mkdtemp(scratchTemplate) == nullptr) {
        std::perror("bench_settings");
        return 1;
    }
    const std::string scratch = scratchTemplate;

    std::printf("%d rounds; medians; times in ms, peak memory in KiB\n\n", options.rounds);
    if (options.otherBuild.empty()) {
        std::printf("%9s %9s %9s %7s %9s %9s %7s %8s %8s %8s %8s\n", "lines", "Load", "cat",
                    "ratio", "Save", "cp", "ratio", "rssLoad", "rssCat", "rssSave", "rssCp");
    } else {
        std::printf("%9s %9s %9s %7s\n", "lines", "Save", "other", "ratio");
    }
    for (long lines : options.sizes) {
        const std::string dir = scratch + "/" + std::to_string(lines);
        fs::create_directory(dir);
        fs::create_directory(dir + "/copies");
        if (!WriteConfigFiles(dir, lines)) {
            std::fprintf(stderr, "cannot write the files in %s\n", dir.c_str());
            return 1;
        }
        if (!options.otherBuild.empty()) {
            const Comparison save =
                Compare({self, "--child", "save"}, {options.otherBuild, "--child", "save"}, dir,
                        options.rounds);
            std::printf("%9ld %9.2f %9.2f %6.2fx\n", lines, save.time.subject * 1e3,
                        save.time.peer * 1e3, save.time.ratio);
            std::fflush(stdout);
            continue;
        }
        const Comparison load = Compare({self, "--child", "load"}, {"cat", "Bren.cfg", "City.cfg"},
                                        dir, options.rounds);
        const Comparison save =
            Compare({self, "--child", "save"}, {"cp", "Bren.cfg", "City.cfg", "copies"}, dir,
                    options.rounds);
        std::printf("%9ld %9.2f %9.2f %6.2fx %9.2f %9.2f %6.2fx %8.0f %8.0f %8.0f %8.0f\n", lines,
                    load.time.subject * 1e3, load.time.peer * 1e3, load.time.ratio,
                    save.time.subject * 1e3, save.time.peer * 1e3, save.time.ratio,
                    load.subjectRssKib, load.peerRssKib, save.subjectRssKib, save.peerRssKib);
        std::fflush(stdout);
    }
    fs::remove_all(scratch);
    return 0;
}
