# The game for the browser (emcmake cmake; tools/web.sh): the same game library with the page's
# host in place of the desktop's, linked against the C libraries tools/web/build-deps.sh built
# from Debian's sources (by path: -sUSE_SDL=2 or -lSDL2 would turn on emscripten's downloading
# ports). Writes mofuta.js and mofuta.wasm into MOFUTA_WEB_SITE.

set(MOFUTA_WEB_DEPS "$ENV{MOFUTA_WEB_DEPS}" CACHE PATH "The web build's C libraries (include/, lib/)")
set(MOFUTA_WEB_SITE "${CMAKE_BINARY_DIR}/site" CACHE PATH "Where the page's files go")
if(NOT EXISTS "${MOFUTA_WEB_DEPS}/lib/libSDL2.a")
    message(FATAL_ERROR "No web libraries in '${MOFUTA_WEB_DEPS}': run tools/web/build-deps.sh")
endif()

# RapidJSON and picojson are header-only Debian packages: their headers alone, not the rest of
# /usr/include, which is not the page's system.
set(MOFUTA_WEB_HEADERS ${CMAKE_BINARY_DIR}/debian-headers)
file(MAKE_DIRECTORY ${MOFUTA_WEB_HEADERS})
file(CREATE_LINK /usr/include/rapidjson ${MOFUTA_WEB_HEADERS}/rapidjson SYMBOLIC)
file(CREATE_LINK /usr/include/picojson.h ${MOFUTA_WEB_HEADERS}/picojson.h SYMBOLIC)

file(GLOB_RECURSE MOFUTA_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.cpp)
# The desktop's own: its program, its window loop and controllers, libcurl's transfers, its
# number texts; the page has its own of each in src/host/web.
list(REMOVE_ITEM MOFUTA_SOURCES
     ${CMAKE_SOURCE_DIR}/src/main.cpp
     ${CMAKE_SOURCE_DIR}/src/host/DesktopWindow.cpp
     ${CMAKE_SOURCE_DIR}/src/host/DisplayOpenGl.cpp
     ${CMAKE_SOURCE_DIR}/src/host/FramePacer.cpp
     ${CMAKE_SOURCE_DIR}/src/host/GameControllerInput.cpp
     ${CMAKE_SOURCE_DIR}/src/host/WindowScriptTarget.cpp
     ${CMAKE_SOURCE_DIR}/src/host/ShortestNumberText.cpp
     ${CMAKE_SOURCE_DIR}/src/engine/network/CurlTransfers.cpp
     ${CMAKE_SOURCE_DIR}/src/host/web/WebMain.cpp)

set(MOFUTA_WEB_FLAGS -fexceptions)
add_library(mofuta_core STATIC ${MOFUTA_SOURCES})
target_compile_options(mofuta_core PUBLIC ${MOFUTA_WEB_FLAGS})
target_include_directories(mofuta_core PUBLIC ${CMAKE_SOURCE_DIR}/src ${MOFUTA_WEB_HEADERS}
                           ${MOFUTA_WEB_DEPS}/include/SDL2 ${MOFUTA_WEB_DEPS}/include)
target_compile_definitions(mofuta_core PUBLIC MOFUTA_VERSION_NAME="${PROJECT_VERSION}"
                           MOFUTA_GAME_SERVER_URL="")

set(MOFUTA_WEB_LIBRARIES)
foreach(library SDL2_ttf freetype SDL2_image png16 jpeg z SDL2_mixer SDL2)
    list(APPEND MOFUTA_WEB_LIBRARIES ${MOFUTA_WEB_DEPS}/lib/lib${library}.a)
endforeach()

add_executable(mofuta ${CMAKE_SOURCE_DIR}/src/host/web/WebMain.cpp)
target_link_libraries(mofuta PRIVATE mofuta_core ${MOFUTA_WEB_LIBRARIES})
set(MOFUTA_WEB_LIBRARY_JS ${CMAKE_SOURCE_DIR}/src/host/web/library_mofuta.js)
target_link_options(mofuta PRIVATE
    -fexceptions -sDISABLE_EXCEPTION_CATCHING=0
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
    -sFORCE_FILESYSTEM=1 -lidbfs.js
    --js-library ${MOFUTA_WEB_LIBRARY_JS}
    -sEXPORTED_FUNCTIONS=_main,_malloc,_free
    -sEXPORTED_RUNTIME_METHODS=ccall,cwrap,FS,IDBFS,UTF8ToString,stringToUTF8,lengthBytesUTF8,addRunDependency,removeRunDependency
    -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=2
    -sENVIRONMENT=web)
set_target_properties(mofuta PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${MOFUTA_WEB_SITE}
                      LINK_DEPENDS ${MOFUTA_WEB_LIBRARY_JS})
