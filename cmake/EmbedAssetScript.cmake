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
