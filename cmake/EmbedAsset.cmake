# embed_asset(FILE OUTVAR): turns an asset file into a C++ source that defines
#   extern const unsigned char asset_<name>[]; extern const unsigned long asset_<name>_size;
# where <name> is the file name with every non-alphanumeric character replaced by '_'.
function(embed_asset file outvar)
  get_filename_component(fname ${file} NAME)
  string(MAKE_C_IDENTIFIER ${fname} ident)
  set(out ${CMAKE_BINARY_DIR}/embedded/asset_${ident}.cpp)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DIN=${file} -DOUT=${out} -DNAME=${ident} -P ${CMAKE_SOURCE_DIR}/cmake/EmbedAssetScript.cmake
    DEPENDS ${file} ${CMAKE_SOURCE_DIR}/cmake/EmbedAssetScript.cmake
    COMMENT "Embedding ${fname}")
  set(${outvar} ${${outvar}} ${out} PARENT_SCOPE)
endfunction()
