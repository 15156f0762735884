# Cross-compiling for 64-bit Windows with Debian's MinGW-w64, the variant
# with POSIX threads (std::thread and std::mutex need it). Used for Qt
# itself and for the program, so both see the same compiler and runtime.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(ATTESTATION_MINGW_TRIPLE x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${ATTESTATION_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ATTESTATION_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${ATTESTATION_MINGW_TRIPLE}-windres)

# Libraries and headers come only from the MinGW tree (and the Windows Qt
# put into the prefix path); programs that run during the build are the
# machine's own.
set(CMAKE_FIND_ROOT_PATH /usr/${ATTESTATION_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
