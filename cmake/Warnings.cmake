# Warnings on for every target of the project; the project's own scripts and CI make them errors
# (KORVEL_WERROR=ON) so the code stays clean, while a user's build never fails on a compiler's warning.
add_library(korvel_warnings INTERFACE)
target_compile_options(korvel_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor -Woverloaded-virtual
  -Wno-unused-parameter
  # GCC 12 reports false positives inside std::variant and std::function at -O2.
  $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>
  # GCC 12 at -O3 reports false overlaps in std::string's inlined copies (-Wrestrict) on
  # ordinary concatenations; GCC 13 no longer does.
  $<$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>>:-Wno-restrict>
  # In the Release type (-O3) it also reports writes past the end of a std::vector<zk::Step>
  # it has just allocated for an initializer list (the step's std::variant, inlined); the
  # sanitizer build checks the real bounds.
  $<$<AND:$<CONFIG:Release>,$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>>:-Wno-stringop-overflow>)
option(KORVEL_WERROR "Treat warnings as errors" OFF)
if(KORVEL_WERROR)
  target_compile_options(korvel_warnings INTERFACE -Werror)
endif()
