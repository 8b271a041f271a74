# Script mode: writes OUT, a C++ file whose function SYMBOL() returns IN's bytes.
file(READ "${IN}" _hex HEX)
string(LENGTH "${_hex}" _len)
math(EXPR _bytes "${_len} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," _arr "${_hex}")
file(WRITE "${OUT}" "// Generated from ${IN}; do not edit.\n#include <string_view>\n"
  "namespace { const unsigned char kData[] = {${_arr} 0x00}; }\n"
  "std::string_view ${SYMBOL}() { return {reinterpret_cast<const char*>(kData), ${_bytes}}; }\n")
