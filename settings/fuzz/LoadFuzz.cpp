// Loads an arbitrary "Bren.cfg" (with the same bytes as "City.cfg").

#include <cstdint>
#include <string>

#include "ConfigFormat.h"
#include "FuzzScratch.h"
#include "GameSettings.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    EnterFuzzScratch(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string file(reinterpret_cast<const char*>(data), size);
    WriteFile(kGameConfigName, file);
    WriteFile(kCityConfigName, file);

    GameSettings settings;
    Require(settings.Load() == 1, "both files load");
    for (const SwitchLine& line : kSwitchLines) {
        std::int32_t value = (settings.*line.get)();
        Require(value == 0 || value == 1, "a switch loads as 0 or 1");
    }
    for (Action action : kActions) {
        KeyCode key = settings.GetKey(action);
        Require(key >= 0 && key < kKeyCodeCount, "a key loads as a key code");
    }
    Require(ReadFile(kGameConfigName) == file && ReadFile(kCityConfigName) == file,
            "loading leaves the files as they were");
    return 0;
}
