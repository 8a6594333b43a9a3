# Build speed: ccache, and unity builds of the files listed in
# cmake/UnityGroups.cmake.
#
# Most of a translation unit's time goes into reading Qt's headers (about 6 s
# of CPU for a widget source with GCC 12, before any code is made). A unity
# build compiles a batch of sources as one file, reading the headers once per
# batch: eight component sources took 75 s of CPU one by one and 19 s as one
# batch. Precompiled headers were measured too: a header image of the widget
# headers costs 18 s and 170 MB per target and saves about 3 s per file, less
# than the batches, so they are not used.
#
# Batches are listed by hand (UNITY_BUILD_MODE GROUP), never formed from
# whatever files a folder holds: a new file compiles on its own, and only a file
# someone adds to a batch can meet another file's unnamed namespace.

option(QUORVANE_UNITY "Compile the batches of cmake/UnityGroups.cmake as one file each (unity build)" ON)

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_CXX_COMPILER_LAUNCHER "${CCACHE_PROGRAM}")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/UnityGroups.cmake)

# quorvane_unity(<target>): the target's sources listed in a batch compile
# together; every other source compiles on its own.
function(quorvane_unity target)
  if(NOT QUORVANE_UNITY)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(absolute "")
  foreach(source IN LISTS sources)
    get_filename_component(path "${source}" ABSOLUTE BASE_DIR "${source_dir}")
    list(APPEND absolute "${path}")
  endforeach()
  set(index 0)
  set(grouped FALSE)
  foreach(group IN LISTS QUORVANE_UNITY_GROUPS)
    math(EXPR index "${index} + 1")
    string(REPLACE "," ";" files "${group}")
    foreach(file IN LISTS files)
      set(path "${PROJECT_SOURCE_DIR}/${file}")
      if(path IN_LIST absolute)
        set_source_files_properties("${path}" TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP "batch${index}")
        set(grouped TRUE)
      endif()
    endforeach()
  endforeach()
  if(grouped)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    # GCC takes the batched sources for headers and warns that a test fixture
    # in an unnamed namespace is the base of a class with external linkage,
    # which is what every TEST_F of such a fixture makes.
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  endif()
endfunction()
