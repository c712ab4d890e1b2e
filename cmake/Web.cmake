# SPDX-License-Identifier: MIT
# The WebAssembly build of the demo for a web page (configured with emcmake; scripts/web.sh):
# the same core, with the page's host instead of the window host and without the file
# recorders that need libpng or FFmpeg. SDL2 and libopenmpt built for WebAssembly are taken
# from DEMO_WEB_PREFIX. Output: demo.js and demo.wasm beside index.html in the build folder.
set(DEMO_WEB_PREFIX "" CACHE PATH "Where SDL2 and libopenmpt for WebAssembly are installed")
if(NOT EXISTS "${DEMO_WEB_PREFIX}/lib/libopenmpt.a" OR NOT EXISTS "${DEMO_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "DEMO_WEB_PREFIX must hold lib/libSDL2.a and lib/libopenmpt.a (scripts/web.sh)")
endif()
# CLI11 is not needed here: the page hands its words to the shared table (src/command_words.cpp).
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# The modelled PC as in the native build, with the page's host and without libpng.
include(cmake/PlatformSources.cmake)
add_library(platform STATIC ${PLATFORM_SOURCES} ${PLATFORM_POSIX_SOURCES} ${PLATFORM_SDL_SOURCES}
  src/platform/no_png_recorder.cpp
  src/platform/web_host.cpp)
target_include_directories(platform PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_include_directories(platform SYSTEM PRIVATE ${DEMO_WEB_PREFIX}/include)
target_link_libraries(platform PUBLIC assets ${DEMO_WEB_PREFIX}/lib/libSDL2.a)

include(cmake/CoreLibraries.cmake)
target_include_directories(driver SYSTEM PRIVATE ${DEMO_WEB_PREFIX}/include)
target_link_libraries(driver PUBLIC ${DEMO_WEB_PREFIX}/lib/libopenmpt.a)

add_executable(demo src/web_main.cpp src/command_words.cpp)
target_link_libraries(demo PRIVATE driver)
set_target_properties(demo PROPERTIES OUTPUT_NAME demo SUFFIX ".js"
                      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
# What SDL's audio needs from the JavaScript library (named in a file: the names begin with $).
file(WRITE ${CMAKE_BINARY_DIR}/library_funcs.json "[\"$autoResumeAudioContext\", \"$dynCall\"]")
# Asyncify: the demo's waits (the retrace, a console line) hand the thread to the browser and
# come back. The module is started by index.html with the page's words as arguments; the page
# asks demo_picture_layout (src/web_main.cpp) where and how to draw the picture.
target_link_options(demo PRIVATE
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
  -sALLOW_MEMORY_GROWTH -sINITIAL_MEMORY=67108864
  -sMODULARIZE -sEXPORT_NAME=createDemo -sENVIRONMENT=web,node
  -sEXPORTED_FUNCTIONS=_main,_demo_picture_layout,_demo_picture_samples,_demo_redraw_picture
  -sEXPORTED_RUNTIME_METHODS=FS,UTF8ToString,stringToUTF8
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/library_funcs.json
  -sEXIT_RUNTIME)
configure_file(${CMAKE_SOURCE_DIR}/web/index.html ${CMAKE_BINARY_DIR}/index.html COPYONLY)
