#include "ButtonDetection.h"

namespace {

constexpr int kButtonBits = 32;

}  // namespace

int HighestHeldButton(std::uint32_t buttonMask) {
    int captured = -1;
    // Upwards, so that the highest of several held buttons wins.
    for (int bit = 0; bit < kButtonBits; ++bit) {
        if (buttonMask & (std::uint32_t{1} << bit)) captured = bit;
    }
    return captured;
}
