# SPDX-License-Identifier: MIT
# The modelled PC and what every host is made of, the same in every build (native, WebAssembly,
# Windows); each build adds its own hosts and recorders to these.
set(PLATFORM_SOURCES
  src/platform/machine.cpp
  src/platform/keyboard.cpp
  src/platform/dos.cpp
  src/platform/audio.cpp
  src/platform/recording.cpp
  src/platform/trace.cpp
  src/platform/stop.cpp
  src/platform/seek.cpp
  src/platform/clock.cpp
  src/platform/idle_work.cpp
  src/platform/console.cpp
  src/platform/offline_audio.cpp
  src/platform/wav_recorder.cpp
  src/platform/hash_recorder.cpp
  src/platform/sha256.cpp
  src/platform/output_files.cpp
  src/platform/replaced_files.cpp
  src/platform/window_layout.cpp
  src/platform/scaled_rows.cpp
  src/platform/progress.cpp
  src/platform/headless_host.cpp)
# What the two SDL hosts share (the window, the page): the keyboard's scan codes and key queue,
# the sound device.
set(PLATFORM_SDL_SOURCES
  src/platform/scancodes.cpp
  src/platform/sdl_audio.cpp)
# What the operating system gives them on Linux (and in the WebAssembly build, whose C library is
# a POSIX one): clocks, the console's input, files by name and by identity, the stop signals, the
# video writer's loader. The Windows build has its own (cmake/Windows.cmake).
set(PLATFORM_POSIX_SOURCES
  src/platform/clock_posix.cpp
  src/platform/console_posix.cpp
  src/platform/files_posix.cpp
  src/platform/file_identity_posix.cpp
  src/platform/replaced_files_posix.cpp
  src/platform/stop_signals_posix.cpp
  src/platform/video_loader.cpp)
# The scaled rows are made for every changed picture a window shows: their loops vectorised.
set_source_files_properties(src/platform/scaled_rows.cpp PROPERTIES COMPILE_OPTIONS -O3)
