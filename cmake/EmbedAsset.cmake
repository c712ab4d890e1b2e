# SPDX-License-Identifier: MIT
# embed_asset(FILE OUTVAR): turns an asset file into a C++ source that defines
#   extern const unsigned char asset_<name>[]; extern const unsigned long asset_<name>_size;
# where <name> is the file name with every non-alphanumeric character replaced by '_', and a
# header embedded/asset_<name>.h with the size as asset_<name>_bytes for compile-time checks.
function(embed_asset file outvar)
  get_filename_component(fname ${file} NAME)
  string(MAKE_C_IDENTIFIER ${fname} ident)
  set(out ${CMAKE_BINARY_DIR}/embedded/asset_${ident}.cpp)
  set(header ${CMAKE_BINARY_DIR}/embedded/asset_${ident}.h)
  add_custom_command(
    OUTPUT ${out} ${header}
    COMMAND ${CMAKE_COMMAND} -DIN=${file} -DOUT=${out} -DOUT_HEADER=${header} -DNAME=${ident} -P ${CMAKE_SOURCE_DIR}/cmake/EmbedAssetScript.cmake
    DEPENDS ${file} ${CMAKE_SOURCE_DIR}/cmake/EmbedAssetScript.cmake
    COMMENT "Embedding ${fname}")
  set(${outvar} ${${outvar}} ${out} ${header} PARENT_SCOPE)
endfunction()
