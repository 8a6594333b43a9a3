# Sources used by the tools and by the tests alike, compiled once per build
# into small static libraries (a static library links only the objects a
# program uses). Included from tools/ and tests/, whichever comes first.
include_guard(GLOBAL)

# The JSON forms logdump and ddrdump print and the tests compare against.
add_library(quorvane_dump_json STATIC
  ${CMAKE_CURRENT_LIST_DIR}/logdump/EntryJson.cpp
  ${CMAKE_CURRENT_LIST_DIR}/logdump/AnomalyJson.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ddrdump/DDRJson.cpp)
target_include_directories(quorvane_dump_json PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(quorvane_dump_json PUBLIC quorvane_core PRIVATE quorvane_options)

# serverdump's JSON form of an Admin API snapshot.
add_library(quorvane_snapshot_json STATIC ${CMAKE_CURRENT_LIST_DIR}/serverdump/SnapshotJson.cpp)
target_include_directories(quorvane_snapshot_json PUBLIC ${CMAKE_CURRENT_LIST_DIR}/serverdump)
target_link_libraries(quorvane_snapshot_json PUBLIC quorvane_server quorvane_dump_json PRIVATE quorvane_options)

# A scripted HTTP server on 127.0.0.1 and the model emulator built on it.
add_library(quorvane_loopback_http STATIC
  ${PROJECT_SOURCE_DIR}/tests/support/LocalHttpServer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/llm-emulator/ModelEmulator.cpp)
target_include_directories(quorvane_loopback_http PUBLIC
  ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_LIST_DIR}/llm-emulator)
target_link_libraries(quorvane_loopback_http PUBLIC Qt6::Network PRIVATE quorvane_options)

# The screen inspector: walks every screen of a real window and records each
# text-bearing widget (screen_bench --inspect and the layout tests).
if(TARGET quorvane_app)
  add_library(quorvane_screen_inspector STATIC
    ${PROJECT_SOURCE_DIR}/bench/screenwalk/BenchApplication.cpp
    ${PROJECT_SOURCE_DIR}/bench/screenwalk/BenchApplication.h
    ${PROJECT_SOURCE_DIR}/bench/screenwalk/IncidentPaths.cpp
    ${PROJECT_SOURCE_DIR}/bench/screenwalk/IncidentPaths.h
    ${PROJECT_SOURCE_DIR}/bench/screenwalk/PresetClicks.cpp
    ${PROJECT_SOURCE_DIR}/bench/screenwalk/PresetClicks.h
    ${PROJECT_SOURCE_DIR}/bench/screenwalk/PrintChecks.cpp
    ${PROJECT_SOURCE_DIR}/bench/screenwalk/PrintChecks.h
    ${PROJECT_SOURCE_DIR}/bench/screenwalk/ScreenPaths.cpp
    ${PROJECT_SOURCE_DIR}/bench/screenwalk/ScreenPaths.h
    ${PROJECT_SOURCE_DIR}/bench/screenwalk/ScreenWalk.cpp
    ${PROJECT_SOURCE_DIR}/bench/screenwalk/ScreenWalk.h
    ${PROJECT_SOURCE_DIR}/bench/screenwalk/TableSearchTyping.cpp
    ${PROJECT_SOURCE_DIR}/bench/screenwalk/TableSearchTyping.h)
  target_include_directories(quorvane_screen_inspector PUBLIC ${PROJECT_SOURCE_DIR}/bench)
  target_link_libraries(quorvane_screen_inspector PUBLIC quorvane_app PRIVATE quorvane_options)
endif()
