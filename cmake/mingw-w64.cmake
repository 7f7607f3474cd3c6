# Cross build for 64-bit Windows with MinGW-w64:
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
#         -DARGWRIGHT_TESTS=OFF
# The template compiler that runs at build time is built for the build
# machine (see cmake/host_skelgen.cmake).  With ARGWRIGHT_WINE=ON the
# programs the build runs itself (argwright-doc writing the man pages and
# completions, argwright generating the example's parser) go through wine;
# without it those parts are left out.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(MINGW_TRIPLET x86_64-w64-mingw32 CACHE STRING "MinGW-w64 target triplet")
set(CMAKE_C_COMPILER ${MINGW_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${MINGW_TRIPLET}-g++)
set(CMAKE_RC_COMPILER ${MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The C and C++ runtimes linked in, so that the .exe files run without
# MinGW's DLLs next to them.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

option(ARGWRIGHT_WINE "Run the built Windows programs at build time through wine" OFF)
if(ARGWRIGHT_WINE)
  find_program(ARGWRIGHT_WINE_PROGRAM wine REQUIRED)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${ARGWRIGHT_WINE_PROGRAM})
endif()
