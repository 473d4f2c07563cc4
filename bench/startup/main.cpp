// BrenConfig from process start to its settings dialog painted with the loaded values, against a
// bare Qt program that paints one empty dialog. Needs an X display (scripts/startup.sh runs it
// under Xvfb). Usage: bench_startup [--smoke] [--rounds N]

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "PairedRounds.h"
#include "ShownTime.h"

namespace fs = std::filesystem;

namespace {

int RoundsFrom(int argc, char** argv) {
    int rounds = 21;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--smoke") == 0) {
            rounds = 2;
        } else if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc) {
            rounds = std::atoi(argv[++i]);
        } else {
            rounds = 0;
        }
    }
    if (rounds < 1) {
        std::fprintf(stderr, "usage: %s [--smoke] [--rounds N]\n", argv[0]);
        std::exit(2);
    }
    return rounds;
}

// Both programs start in the same folder, a copy of the sample game's configuration files.
std::string MakeGameFolder() {
    char folder[] = "/tmp/bench_startup.XXXXXX";
    if (mkdtemp(folder) == nullptr) return {};
    std::error_code error;
    for (const char* name : {"Bren.cfg", "City.cfg"}) {
        fs::copy_file(fs::path(SAMPLE_GAME_DIR) / name, fs::path(folder) / name, error);
        if (error) return {};
    }
    return folder;
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = RoundsFrom(argc, argv);
    if (std::getenv("DISPLAY") == nullptr) {
        std::fprintf(stderr, "bench_startup: no DISPLAY; run it under Xvfb (xvfb-run -a)\n");
        return 1;
    }
    const std::string folder = MakeGameFolder();
    if (folder.empty()) {
        std::perror("bench_startup: game folder");
        return 1;
    }
    // Qt complains on every start without one; the folder is private to this user, as required.
    if (std::getenv("XDG_RUNTIME_DIR") == nullptr) setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    bool failed = false;
    auto shown = [&](const char* program) {
        const double seconds = SecondsUntilShown(program, folder);
        if (seconds < 0) failed = true;
        return seconds;
    };
    // A first start of each fills the disk cache and the font cache for both sides alike.
    shown(BRENCONFIG_SHOWN);
    shown(BARE_DIALOG_SHOWN);
    const PairedFigures figures = MeasurePaired([&] { return shown(BRENCONFIG_SHOWN); },
                                                [&] { return shown(BARE_DIALOG_SHOWN); }, rounds);
    fs::remove_all(folder);
    if (failed) {
        std::fprintf(stderr, "bench_startup: a program did not report its first paint\n");
        return 1;
    }
    std::printf("%d rounds; medians, start to first paint of the dialog\n", rounds);
    std::printf("BrenConfig %.1f ms, bare Qt dialog %.1f ms, ratio %.2fx (goal <= 1.3x: %s)\n",
                figures.subject * 1e3, figures.peer * 1e3, figures.ratio,
                figures.ratio <= 1.3 ? "met" : "MISSED");
    return 0;
}
