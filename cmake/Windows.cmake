# SPDX-License-Identifier: MIT
# The Windows build of the demo (64-bit, cross-built with MinGW-w64: cmake/mingw-w64.cmake,
# scripts/windows.sh): the same core as every build; the platform's pieces that differ on Windows
# (clock, console, files, the stop signals) from their *_win32.cpp files. zlib, libpng, SDL2 and
# libopenmpt, built from source as static libraries, are taken from DEMO_WIN_PREFIX, and the
# executable is linked statically (the C++ runtime too), so that demo.exe is the one file a user
# needs. This build records no video: FFmpeg is not part of it.
set(DEMO_WIN_PREFIX "" CACHE PATH "Where zlib, libpng, SDL2 and libopenmpt for Windows are installed")
foreach(library libz.a libpng16.a libSDL2.a libopenmpt.a)
  if(NOT EXISTS "${DEMO_WIN_PREFIX}/lib/${library}")
    message(FATAL_ERROR "DEMO_WIN_PREFIX must hold lib/${library} (scripts/windows.sh)")
  endif()
endforeach()
# CLI11 is header-only: the build machine's copy, without the rest of its /usr/include.
set(DEMO_CLI11_INCLUDE "/usr/include" CACHE PATH "The folder that holds CLI/CLI.hpp")
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/cli11)
file(CREATE_LINK ${DEMO_CLI11_INCLUDE}/CLI ${CMAKE_BINARY_DIR}/cli11/CLI SYMBOLIC)

find_package(Threads REQUIRED)
set(ZLIB_ROOT ${DEMO_WIN_PREFIX})
find_package(PNG REQUIRED)
find_package(SDL2 REQUIRED CONFIG PATHS ${DEMO_WIN_PREFIX}/lib/cmake/SDL2 NO_DEFAULT_PATH)

# The modelled PC as in every build (cmake/PlatformSources.cmake), with Windows' side of it, the
# PNG dumper and the window host; no video writer.
include(cmake/PlatformSources.cmake)
add_library(platform STATIC ${PLATFORM_SOURCES}
  src/platform/clock_win32.cpp
  src/platform/console_win32.cpp
  src/platform/files_win32.cpp
  src/platform/file_identity_win32.cpp
  src/platform/replaced_files_win32.cpp
  src/platform/standard_streams_win32.cpp
  src/platform/stop_signals_win32.cpp
  src/platform/text_win32.cpp
  src/platform/no_video.cpp
  src/platform/png_recorder.cpp
  src/platform/window_host.cpp
  src/platform/sdl_picture.cpp
  src/platform/captures.cpp
  ${PLATFORM_SDL_SOURCES})
target_include_directories(platform PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(platform PUBLIC assets PRIVATE PNG::PNG Threads::Threads SDL2::SDL2-static
                      winmm)

include(cmake/CoreLibraries.cmake)
target_include_directories(driver SYSTEM PRIVATE ${DEMO_WIN_PREFIX}/include)
target_link_libraries(driver PUBLIC ${DEMO_WIN_PREFIX}/lib/libopenmpt.a)

add_executable(demo src/main.cpp src/command_words.cpp)
target_include_directories(demo SYSTEM PRIVATE ${CMAKE_BINARY_DIR}/cli11)
target_link_libraries(demo PRIVATE driver)
# One file: the C and C++ runtimes and the threads library inside the executable. A console
# program, so that the dialogue has a console (and a pipe works) as on the other systems.
target_link_options(demo PRIVATE -static -static-libgcc -static-libstdc++ -mconsole)
set_target_properties(demo PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
