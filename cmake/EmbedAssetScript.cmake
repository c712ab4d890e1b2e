# SPDX-License-Identifier: MIT
file(READ ${IN} hex HEX)
string(LENGTH "${hex}" hexlen)
math(EXPR size "${hexlen} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," body "${hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" body "${body}")
file(WRITE ${OUT} "// Generated from ${IN}; do not edit.\n"
  "extern const unsigned char asset_${NAME}[];\n"
  "extern const unsigned long asset_${NAME}_size;\n"
  "alignas(8) const unsigned char asset_${NAME}[${size} + 1] = {\n${body}0};\n"
  "const unsigned long asset_${NAME}_size = ${size};\n")
# The size for compile-time checks, written only when it changes.
set(header "// Generated from ${IN}; do not edit.\n#pragma once\n"
  "extern const unsigned char asset_${NAME}[];\n"
  "inline constexpr unsigned long asset_${NAME}_bytes = ${size};\n")
set(old "")
if(EXISTS ${OUT_HEADER})
  file(READ ${OUT_HEADER} old)
endif()
if(NOT old STREQUAL header)
  file(WRITE ${OUT_HEADER} "${header}")
endif()
