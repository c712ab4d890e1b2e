# SPDX-License-Identifier: MIT
# The layers above the platform, the same in every build (native and WebAssembly): the Mode-X
# library, the 3D toolkit, the parts and the driver. The caller has made the platform library and
# links the driver with its libopenmpt.
file(GLOB MODEX_SOURCES CONFIGURE_DEPENDS src/modex/*.cpp)
add_library(modex STATIC ${MODEX_SOURCES})
target_link_libraries(modex PUBLIC platform)

file(GLOB TOOLKIT_SOURCES CONFIGURE_DEPENDS src/toolkit3d/*.cpp)
add_library(toolkit3d STATIC ${TOOLKIT_SOURCES})
target_link_libraries(toolkit3d PUBLIC modex)

# The parts, each in its folder, and beside them the sequence and what they share (the frame
# loop, the work buffers, the title text).
file(GLOB PARTS_SOURCES CONFIGURE_DEPENDS src/parts/*/*.cpp src/parts/*.cpp)
add_library(parts STATIC ${PARTS_SOURCES})
target_link_libraries(parts PUBLIC toolkit3d)

file(GLOB DRIVER_SOURCES CONFIGURE_DEPENDS src/driver/*.cpp)
add_library(driver STATIC ${DRIVER_SOURCES})
target_link_libraries(driver PUBLIC parts)
