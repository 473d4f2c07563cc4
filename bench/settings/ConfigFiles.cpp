/*
 * Writes a game configuration file with an exact number of lines: the settings lines first, then
 * the filler lines in a repeating cycle. It also writes a fixed three-line companion file.
 */
#include "ConfigFiles.h"

#include <fstream>

namespace {

const char* const kSettingsLines[] = {
    "\tFullScreen = TRUE\r\n",
    "\tStencilDepth16bit = FALSE\r\n",
    "\tForce16bit = FALSE\r\n",
    "\tGDIText = FALSE\r\n",
    "BULLETCASE = TRUE\r\n",
    "\tTrriger( SHOT       )\t= ( 0 , 'Z' )\t\t\t# \x83V\x83\x87\x83\x62\x83g\r\n",
    "\tTrriger( JUMP       )\t= ( 1 , 'X' )\t\t\t# \x83W\x83\x83\x83\x93\x83v\r\n",
    "\tTrriger( CAMERA     )\t= ( 6 , 'D' )\r\n",
    "\tTrriger( TURN_LEFT  )\t= ( 5 , 'S' )\r\n",
    "\tTrriger( TURN_RIGHT )\t= ( 4 , 'A' )\r\n",
};

// What fills the rest of the game's file: none of it is a settings line.
const char* const kGameLines[] = {
    "# \x83X\x83"
    "e\x81[\x83W\x90\xdd\x92\xe8\r\n",
    "\tStage( 3 ) = 'city01.x' , 120 , 0.5\t# main street\r\n",
    "\tEnemy( TANK ) = ( 12 , 40 , -3 )\r\n",
    "\r\n",
    "\tLight = ( 0.25 , 0.75 , 1.0 )\r\n",
    "\tSound( 'bgm\\stage3.wav' ) = 80\r\n",
};

}  // namespace

bool WriteConfigFiles(const std::string& dir, long lines) {
    std::ofstream game(dir + "/Bren.cfg", std::ios::binary);
    long written = 0;
    for (const char* line : kSettingsLines) {
        // written counts past `lines`, so with lines = 3 only the first three settings lines go
        // out; written ends at 10, and the next loop then writes nothing.
        if (written++ < lines) game << line;
    }
    // k cycles through the six filler lines: with lines = 1000, 990 lines follow, k runs from 0 to
    // 989, and each kind appears 165 times.
    for (size_t k = 0; written < lines; ++written, ++k) {
        game << kGameLines[k % (sizeof kGameLines / sizeof kGameLines[0])];
    }
    std::ofstream city(dir + "/City.cfg", std::ios::binary);
    city << "# city\r\n\tBlock( 1 ) = 'block01.x'\r\n\tBlock( 2 ) = 'block02.x'\r\n";
    // Closing flushes both streams first, so fail() also reports errors from the final writes.
    game.close();
    city.close();
    return !game.fail() && !city.fail();
}
