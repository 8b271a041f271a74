# korvel_embed(TARGET SYMBOL FILE): compiles FILE's bytes into TARGET and defines
#   std::string_view SYMBOL();   (declare it where it is used)
# Data such as layout tables and manifests ships inside the binary this way:
# nothing is read from a configuration file at run time.
function(korvel_embed target symbol file)
  set(_out "${CMAKE_CURRENT_BINARY_DIR}/embedded/${symbol}.cpp")
  add_custom_command(
    OUTPUT "${_out}"
    COMMAND ${CMAKE_COMMAND} -DIN=${file} -DOUT=${_out} -DSYMBOL=${symbol}
            -P "${KORVEL_EMBED_SCRIPT}"
    DEPENDS "${file}" "${KORVEL_EMBED_SCRIPT}"
    COMMENT "Embedding ${file}")
  target_sources(${target} PRIVATE "${_out}")
endfunction()
set(KORVEL_EMBED_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/EmbedFile.cmake" CACHE INTERNAL "")
