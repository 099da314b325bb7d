# The browser build (preset "web", built by tools/web): the libraries come from
# LINTARA_WEB_PREFIX, where tools/web installs what it built from Debian's sources, and
# the game becomes build/web/site: our page, lintara.js, lintara.wasm and lintara.data.

set(LINTARA_WEB_PREFIX "${PROJECT_SOURCE_DIR}/build/web/prefix" CACHE PATH "the libraries built for the browser")
set(LINTARA_WEB_SITE "${PROJECT_SOURCE_DIR}/build/web/site" CACHE PATH "the folder a web server serves")
set(LINTARA_FONT_DIR "/usr/share/fonts/truetype/dejavu" CACHE PATH "DejaVu Sans, packed beside the assets")

function(lintara_web_library target)
  cmake_parse_arguments(PARSE_ARGV 1 LIB "" "" "LIBS;INCLUDES;OPTIONS")
  add_library(${target} INTERFACE IMPORTED)
  set(files "")
  foreach(lib ${LIB_LIBS})
    set(file "${LINTARA_WEB_PREFIX}/lib/lib${lib}.a")
    if(NOT EXISTS "${file}")
      message(FATAL_ERROR "${file} is missing: tools/web builds the libraries first")
    endif()
    list(APPEND files "${file}")
  endforeach()
  set(includes "")
  foreach(dir ${LIB_INCLUDES})
    list(APPEND includes "${LINTARA_WEB_PREFIX}/include/${dir}")
  endforeach()
  target_link_libraries(${target} INTERFACE ${files} ${LIB_OPTIONS})
  target_include_directories(${target} INTERFACE ${includes})
endfunction()

# The same target names the desktop build gets from pkg-config, so nothing else changes.
lintara_web_library(PkgConfig::SDL2 LIBS SDL2 INCLUDES SDL2 .)
lintara_web_library(PkgConfig::SDL2_TTF LIBS SDL2_ttf freetype INCLUDES SDL2 freetype2)
lintara_web_library(PkgConfig::SDL2_MIXER LIBS SDL2_mixer INCLUDES SDL2)
lintara_web_library(PkgConfig::GLES OPTIONS -sUSE_WEBGL2=1 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2)
lintara_web_library(PkgConfig::BULLET LIBS BulletDynamics BulletCollision LinearMath INCLUDES bullet)
lintara_web_library(SQLite::SQLite3 LIBS sqlite3 INCLUDES .)
# Header-only libraries are the system's; the rest of /usr/include is not the browser's.
set(LINTARA_WEB_HEADERS "${CMAKE_BINARY_DIR}/system-headers")
file(MAKE_DIRECTORY "${LINTARA_WEB_HEADERS}")
file(CREATE_LINK /usr/include/nlohmann "${LINTARA_WEB_HEADERS}/nlohmann" SYMBOLIC)
file(CREATE_LINK /usr/include/stb "${LINTARA_WEB_HEADERS}/stb" SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${LINTARA_WEB_HEADERS}")
add_library(Threads::Threads INTERFACE IMPORTED)
include_directories(SYSTEM "${PROJECT_SOURCE_DIR}/cmake/web-include")

# Exceptions carry the game's error reports (a broken level file) as on the desktop.
# emscripten's inline JavaScript names its arguments $0, $1; its C++ library still calls
# its coroutines experimental (cmake/web-include/coroutine).
add_compile_options(-fexceptions)
list(APPEND LINTARA_WARNINGS -Wno-dollar-in-identifier-extension -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)

# SDL's sound calls these from its own JavaScript. A response file keeps their '$' from
# the build tool's and the shell's hands.
file(WRITE "${CMAKE_BINARY_DIR}/web-link.rsp" "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=['$autoResumeAudioContext','$dynCall']\n")

function(lintara_web_game target)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${LINTARA_WEB_SITE}" SUFFIX ".js")
  set(pack "--preload-file=${PROJECT_SOURCE_DIR}/levels@/levels"
           "--preload-file=${PROJECT_SOURCE_DIR}/assets@/assets")
  foreach(font DejaVuSans.ttf DejaVuSans-Bold.ttf)
    if(EXISTS "${LINTARA_FONT_DIR}/${font}")
      list(APPEND pack "--preload-file=${LINTARA_FONT_DIR}/${font}@/assets/fonts/${font}")
    endif()
  endforeach()
  target_link_options(${target} PRIVATE
    ${pack}
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
    -sINVOKE_RUN=0 -sEXIT_RUNTIME=0 -lidbfs.js
    "@${CMAKE_BINARY_DIR}/web-link.rsp"
    "-sEXPORTED_RUNTIME_METHODS=['callMain','FS','IDBFS','ccall','addRunDependency','removeRunDependency']"
    "-sEXPORTED_FUNCTIONS=['_main','_lintara_page_script','_lintara_page_frames','_lintara_page_level','_lintara_page_where']")
  set(page "${PROJECT_SOURCE_DIR}/src/app/web/index.html")
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different "${page}" "${LINTARA_WEB_SITE}/index.html"
    VERBATIM)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${page}")
endfunction()
