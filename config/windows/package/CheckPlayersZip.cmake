# The players' zip holds exactly the two programs and the read-me in one folder; the programs
# are the 32-bit ones and, stripped, still import from the system only, and the DLL still
# exports what the game binds.
# Inputs: ZIP, FOLDER, OBJDUMP, CHECK_IMPORTS and CHECK_EXPORTS (the scripts), EXPORT_LIST,
# WORK (a scratch folder).
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND "${CMAKE_COMMAND}" -E tar tf "${ZIP}" OUTPUT_VARIABLE listing
    COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "[^\n]+" entries "${listing}")
list(FILTER entries EXCLUDE REGEX "/$")
list(SORT entries)
set(expected "${FOLDER}/BrenConfig.exe" "${FOLDER}/README.txt" "${FOLDER}/VqMath.dll")
if(NOT entries STREQUAL expected)
    message(FATAL_ERROR "${ZIP} holds [${entries}], expected [${expected}]")
endif()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(COMMAND "${CMAKE_COMMAND}" -E tar xf "${ZIP}" WORKING_DIRECTORY "${WORK}"
    COMMAND_ERROR_IS_FATAL ANY)
foreach(program BrenConfig.exe VqMath.dll)
    execute_process(COMMAND "${OBJDUMP}" -f "${WORK}/${FOLDER}/${program}"
        OUTPUT_VARIABLE header COMMAND_ERROR_IS_FATAL ANY)
    if(NOT header MATCHES "file format pei-i386")
        message(FATAL_ERROR "${program} in the zip is not a 32-bit Windows program:\n${header}")
    endif()
endforeach()
execute_process(COMMAND "${CMAKE_COMMAND}" -DOBJDUMP=${OBJDUMP}
    -DEXE=${WORK}/${FOLDER}/BrenConfig.exe -P "${CHECK_IMPORTS}" COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND "${CMAKE_COMMAND}" -DOBJDUMP=${OBJDUMP} -DDLL=${WORK}/${FOLDER}/VqMath.dll
    -DEXPORT_LIST=${EXPORT_LIST} -P "${CHECK_EXPORTS}" COMMAND_ERROR_IS_FATAL ANY)

file(READ "${WORK}/${FOLDER}/README.txt" start LIMIT 3 HEX)
if(NOT start STREQUAL "efbbbf")
    message(FATAL_ERROR "README.txt does not start with the UTF-8 byte order mark")
endif()
file(REMOVE_RECURSE "${WORK}")
