# Cross-builds the Windows program on Linux with mingw-w64 (Debian's g++-mingw-w64-x86-64-posix:
# posix threads, so std::thread and std::async work): cmake -DCMAKE_TOOLCHAIN_FILE=<this file>.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(ZORVIK_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ZORVIK_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZORVIK_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${ZORVIK_MINGW}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${ZORVIK_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
