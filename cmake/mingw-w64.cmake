# Cross build for 64-bit Windows with MinGW-w64:
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
#         -DARGWRIGHT_TESTS=OFF
# The template compiler that runs at build time is built for the build
# machine (see cmake/host_skelgen.cmake).  With ARGWRIGHT_WINE=ON the
# built argwright-doc writes the tools' man pages and completions through
# wine; without it they are left out (and the example is left out either
# way).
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
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_COMMAND} -E env WINEDEBUG=-all
      ${ARGWRIGHT_WINE_PROGRAM})
endif()
