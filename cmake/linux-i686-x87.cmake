# 32-bit x86 Linux with the x87 unit doing all floating point, as the game's 32-bit Windows
# code does: float results come back in st(0). Programs run under qemu-i386, since this
# machine runs 64-bit code only. GoogleTest is compiled from source for this target.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_C_COMPILER gcc)
set(CMAKE_CXX_COMPILER g++)
set(CMAKE_C_FLAGS_INIT "-m32 -march=i686 -mfpmath=387")
set(CMAKE_CXX_FLAGS_INIT "-m32 -march=i686 -mfpmath=387")
set(CMAKE_LIBRARY_ARCHITECTURE i386-linux-gnu)

find_program(BREN_QEMU_I386 qemu-i386 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR "${BREN_QEMU_I386}")
set(BREN_GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest sources, built for the target")
