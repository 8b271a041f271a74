# korvel_layer(NAME DIR DEPS...): a static library made of every source below DIR.
# Sources are globbed so that adding a class file pair needs no edit here.
function(korvel_layer name dir)
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS "${dir}/*.cpp")
  file(GLOB_RECURSE _hdrs CONFIGURE_DEPENDS "${dir}/*.h")
  if(_srcs)
    add_library(${name} STATIC ${_srcs} ${_hdrs})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE korvel_warnings)
    if(ARGN)
      target_link_libraries(${name} PUBLIC ${ARGN})
    endif()
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    if(ARGN)
      target_link_libraries(${name} INTERFACE ${ARGN})
    endif()
  endif()
endfunction()

# korvel_test_suite(NAME DIR [TIMEOUT SECONDS] [COST N] DEPS...): one GoogleTest program made of
# every test source below DIR. TIMEOUT gives each of its tests that many seconds (CTest's
# --timeout applies otherwise). COST makes a parallel CTest start its tests before those of
# lower cost, so that long tests do not begin last on a fresh build with no timings yet.
function(korvel_test_suite name dir)
  cmake_parse_arguments(PARSE_ARGV 2 _suite "" "TIMEOUT;COST" "")
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS "${dir}/*.cpp")
  if(NOT _srcs)
    return()
  endif()
  add_executable(${name} ${_srcs})
  target_link_libraries(${name} PRIVATE korvel_warnings ${_suite_UNPARSED_ARGUMENTS} GTest::gtest GTest::gmock
    GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  set(_properties ENVIRONMENT "KORVEL_RES_ROOT=${CMAKE_SOURCE_DIR}")
  if(_suite_TIMEOUT)
    list(APPEND _properties TIMEOUT ${_suite_TIMEOUT})
  endif()
  if(_suite_COST)
    list(APPEND _properties COST ${_suite_COST})
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ${_properties})
endfunction()
