# Game modules: one static library per folder under src/, linking only the modules below it.
#
#   lintara_module(hero LINKS equipment presentation persistence)
#
# builds lintara_hero from src/hero/*.cpp, links lintara_platform and the named modules, and
# records the links for the layering check, which refuses any #include of a module that is
# neither the module itself, the platform, nor reachable through its links.

set_property(GLOBAL PROPERTY LINTARA_MODULES "")

# Sources built with the platform's flags share its precompiled headers (LINTARA_PCH).
function(lintara_reuse_platform_pch target)
  if(LINTARA_PCH)
    target_precompile_headers(${target} REUSE_FROM lintara_platform)
  endif()
endfunction()

function(lintara_module name)
  cmake_parse_arguments(PARSE_ARGV 1 MOD "" "" "LINKS")
  foreach(dep ${MOD_LINKS})
    if(NOT TARGET lintara_${dep})
      message(FATAL_ERROR "module ${name} links ${dep}, which is not declared before it: modules are declared bottom up")
    endif()
  endforeach()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp)
  if(sources)
    add_library(lintara_${name} STATIC ${sources})
    target_compile_options(lintara_${name} PRIVATE ${LINTARA_WARNINGS})
    lintara_reuse_platform_pch(lintara_${name})
    set(scope PUBLIC)
  else()
    add_library(lintara_${name} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_link_libraries(lintara_${name} ${scope} lintara_platform)
  foreach(dep ${MOD_LINKS})
    target_link_libraries(lintara_${name} ${scope} lintara_${dep})
  endforeach()
  set_property(GLOBAL APPEND PROPERTY LINTARA_MODULES ${name})
  set_property(GLOBAL PROPERTY LINTARA_LINKS_${name} ${MOD_LINKS})
endfunction()

# Writes the declared graph where the check reads it, and checks on every build (and as
# the ctest test "layering") that no source includes against it.
function(lintara_layering_check)
  get_property(modules GLOBAL PROPERTY LINTARA_MODULES)
  set(graph "set(LAYER_MODULES ${modules})\n")
  foreach(m ${modules})
    get_property(links GLOBAL PROPERTY LINTARA_LINKS_${m})
    string(APPEND graph "set(LAYER_LINKS_${m} ${links})\n")
  endforeach()
  set(graph_file ${PROJECT_BINARY_DIR}/layering_graph.cmake)
  file(WRITE ${graph_file} "${graph}")
  set(check ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}/src -DGRAPH=${graph_file}
      -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayering.cmake)
  file(GLOB_RECURSE checked CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.h ${PROJECT_SOURCE_DIR}/src/*.cpp)
  add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/layering.stamp
    COMMAND ${check}
    COMMAND ${CMAKE_COMMAND} -E touch ${PROJECT_BINARY_DIR}/layering.stamp
    DEPENDS ${checked} ${graph_file} ${PROJECT_SOURCE_DIR}/cmake/CheckLayering.cmake
    COMMENT "Checking that every #include follows the module order"
    VERBATIM)
  add_custom_target(lintara_layering ALL DEPENDS ${PROJECT_BINARY_DIR}/layering.stamp)
  set(LINTARA_LAYERING_CHECK ${check} PARENT_SCOPE)
endfunction()
