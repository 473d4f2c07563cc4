# The download for players: BrenConfig.exe, VqMath.dll and README.txt in a folder of their own,
# so that unpacking overwrites nothing in the game's folder. The programs are stripped of their
# symbols and debugging information; every file gets one fixed time, so the same build gives the
# same zip.
# Inputs: STRIP, EXE, DLL, README (UTF-8 with LF line ends), FOLDER, ZIP.
cmake_minimum_required(VERSION 3.25)

get_filename_component(stage "${ZIP}" DIRECTORY)
set(stage "${stage}/players-zip")
file(REMOVE_RECURSE "${stage}")
file(MAKE_DIRECTORY "${stage}/${FOLDER}")

execute_process(COMMAND "${STRIP}" --strip-all -o "${stage}/${FOLDER}/BrenConfig.exe" "${EXE}"
    COMMAND_ERROR_IS_FATAL ANY)
# The export table is no symbol table: the DLL keeps its exports.
execute_process(COMMAND "${STRIP}" --strip-unneeded -o "${stage}/${FOLDER}/VqMath.dll" "${DLL}"
    COMMAND_ERROR_IS_FATAL ANY)

# Notepad of every Windows version reads UTF-8 when it starts with a byte order mark, and
# shows line ends only when they are CR LF.
file(READ "${README}" text)
string(REPLACE "\n" "\r\n" text "${text}")
execute_process(COMMAND printf "\\357\\273\\277" OUTPUT_FILE "${stage}/${FOLDER}/README.txt"
    COMMAND_ERROR_IS_FATAL ANY)
file(APPEND "${stage}/${FOLDER}/README.txt" "${text}")

file(REMOVE "${ZIP}")
execute_process(COMMAND "${CMAKE_COMMAND}" -E tar cf "${ZIP}" --format=zip
    "--mtime=2026-01-01 00:00:00 UTC" "${FOLDER}"
    WORKING_DIRECTORY "${stage}" COMMAND_ERROR_IS_FATAL ANY)
