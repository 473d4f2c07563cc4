# The program must start on any Windows without a run time beside it: it may import only from
# DLLs that every Windows has, and from winmm.dll only the joystick query.
# Inputs: OBJDUMP, EXE.
cmake_policy(SET CMP0057 NEW)
execute_process(COMMAND "${OBJDUMP}" -p "${EXE}" OUTPUT_VARIABLE headers RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${OBJDUMP} -p ${EXE} failed")
endif()

set(system_dlls kernel32.dll user32.dll comctl32.dll winmm.dll msvcrt.dll)
string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${headers}")
if(NOT imports)
    message(FATAL_ERROR "no import table found in ${EXE}")
endif()
foreach(import IN LISTS imports)
    string(REGEX REPLACE "DLL Name: " "" dll "${import}")
    string(TOLOWER "${dll}" dll)
    if(NOT dll IN_LIST system_dlls)
        message(FATAL_ERROR "${EXE} imports ${dll}, which Windows does not have by itself")
    endif()
endforeach()

# The functions of one DLL are listed after its name, up to the next blank line. The linkers
# of the two targets spell the DLL's name in different cases.
string(TOLOWER "${headers}" lower_headers)
string(REGEX MATCH "dll name: winmm.dll\n[^\n]*\n(([^\n]+\n)*)" _ "${lower_headers}")
string(REGEX MATCHALL "[0-9]+ +[A-Za-z_][A-Za-z0-9_]*\n" winmm_entries "${CMAKE_MATCH_1}")
set(winmm_functions "")
foreach(entry IN LISTS winmm_entries)
    string(REGEX MATCH "[A-Za-z_][A-Za-z0-9_]*" function "${entry}")
    list(APPEND winmm_functions "${function}")
endforeach()
if(NOT winmm_functions STREQUAL "joygetposex")
    message(FATAL_ERROR "from WINMM.dll ${EXE} imports [${winmm_functions}], not just joyGetPosEx")
endif()
message(STATUS "${EXE} imports: ${imports}")
