# Imports only point down the layers: every `#include "folder/..."` in
# src/<folder> must name a folder that <folder> may use, and the layers below
# the widgets include no widget, GUI or printing headers of Qt. Any folder of
# src/ missing from the table below is refused, so a new folder gets its place
# in the layers when it is made.
#
#   cmake -DSOURCE_DIR=<src> [-DTESTS_DIR=<tests>] [-DSTAMP=<file>] -P CheckLayers.cmake
#
# The build runs it whenever a source changes; STAMP is written on success.

cmake_policy(VERSION 3.25)

# The Design Report schemas stand alone; the data store holds them.
set(layer_ddr ddr)
set(layer_model model ddr)
set(layer_parsers model parsers)
set(layer_analysis model ddr analysis)
set(layer_sample model parsers sample)
set(layer_server model server)
set(layer_ai model ddr analysis server ai)
set(layer_state model analysis server ai state)
set(layer_components model analysis components)
set(layer_views model ddr analysis server ai state components views)
set(layer_help model components help)
set(layer_app model parsers sample analysis ddr server ai state components views help app)

# Qt modules these layers never reach (QtCore, and QtNetwork for server and ai).
set(no_widgets model parsers analysis sample ddr server ai state)
set(no_network model parsers analysis sample ddr state)

if(NOT SOURCE_DIR)
  get_filename_component(SOURCE_DIR "${CMAKE_CURRENT_LIST_DIR}/../src" ABSOLUTE)
endif()

set(faults "")
file(GLOB folders LIST_DIRECTORIES true RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*")
foreach(folder IN LISTS folders)
  if(NOT IS_DIRECTORY "${SOURCE_DIR}/${folder}")
    continue()
  endif()
  if(NOT DEFINED layer_${folder})
    string(APPEND faults "\n  src/${folder}/ has no place in the layers (cmake/CheckLayers.cmake)")
    continue()
  endif()
  file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
  foreach(file IN LISTS files)
    file(STRINGS "${SOURCE_DIR}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line IN LISTS includes)
      if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]*)\"")
        set(target "${CMAKE_MATCH_1}")
        if(target MATCHES "^\\.\\./|/\\.\\./")
          string(APPEND faults "\n  src/${file}: ${target} (name the folder, not a path upwards)")
        elseif(target MATCHES "^([A-Za-z0-9_]+)/")
          set(used "${CMAKE_MATCH_1}")
          if(IS_DIRECTORY "${SOURCE_DIR}/${used}" AND NOT used IN_LIST layer_${folder})
            list(JOIN layer_${folder} ", " allowed)
            string(APPEND faults "\n  src/${file}: ${target} (${folder} may use: ${allowed})")
          endif()
        endif()
      elseif(line MATCHES "#[ \t]*include[ \t]*<(QWidget|QApplication)>" AND folder IN_LIST no_widgets)
        string(APPEND faults "\n  src/${file}: ${CMAKE_MATCH_1} (${folder} links no widgets)")
      elseif(line MATCHES "#[ \t]*include[ \t]*<(Qt[A-Za-z]+)/")
        set(module "${CMAKE_MATCH_1}")
        if(folder IN_LIST no_widgets AND module MATCHES "^Qt(Widgets|Gui|PrintSupport|Svg|SvgWidgets|OpenGL)$")
          string(APPEND faults "\n  src/${file}: ${module} (${folder} links no widgets)")
        elseif(folder IN_LIST no_network AND module STREQUAL "QtNetwork")
          string(APPEND faults "\n  src/${file}: ${module} (${folder} links no network)")
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()

# Each test folder mirrors a src/ folder and is linked as that layer's library
# is, so its includes follow the same table, except that every test may read
# logs with the core (all of it is one library) and the help tests run the help
# window in the application. Shared test support is open to every folder.
if(TESTS_DIR)
  set(layer_help ${layer_app})
  foreach(folder IN ITEMS model parsers sample analysis ddr server ai state components views help app)
    list(APPEND layer_${folder} model parsers sample analysis ddr)
    list(REMOVE_DUPLICATES layer_${folder})
  endforeach()
  file(GLOB folders LIST_DIRECTORIES true RELATIVE "${TESTS_DIR}" "${TESTS_DIR}/*")
  foreach(folder IN LISTS folders)
    if(NOT IS_DIRECTORY "${TESTS_DIR}/${folder}" OR NOT DEFINED layer_${folder})
      continue()
    endif()
    file(GLOB_RECURSE files RELATIVE "${TESTS_DIR}" "${TESTS_DIR}/${folder}/*.h" "${TESTS_DIR}/${folder}/*.cpp")
    foreach(file IN LISTS files)
      file(STRINGS "${TESTS_DIR}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
      foreach(line IN LISTS includes)
        if(line MATCHES "#[ \t]*include[ \t]*\"([A-Za-z0-9_]+)/")
          set(used "${CMAKE_MATCH_1}")
          if(IS_DIRECTORY "${SOURCE_DIR}/${used}" AND NOT used IN_LIST layer_${folder})
            list(JOIN layer_${folder} ", " allowed)
            string(APPEND faults "\n  tests/${file}: ${used}/ (tests of ${folder} may use: ${allowed}, support)")
          endif()
        endif()
      endforeach()
    endforeach()
  endforeach()
endif()

if(faults)
  message(FATAL_ERROR "These includes point up a layer (imports only point down):${faults}")
endif()
if(STAMP)
  file(TOUCH "${STAMP}")
endif()
