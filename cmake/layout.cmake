# The folders of src/ and the arrows between them.
#
# tarvolin_check_layout(folder:target ...) follows each target's links to the other targets of
# the list. A cycle stops the configuration (CMake itself would link cyclic static libraries
# without a word). The folders each folder may include from, its own and those it links to
# directly or through others, are written to layout_arrows.cmake, which every build and the
# layout.includes test check the includes against.

function(_tarvolin_layout_visit target path)
  list(FIND path ${target} seen)
  if(NOT seen EQUAL -1)
    list(APPEND path ${target})
    list(JOIN path " -> " cycle)
    message(FATAL_ERROR "The libraries link in a cycle: ${cycle}")
  endif()
  list(APPEND path ${target})
  set(reach ${target})
  get_target_property(links ${target} LINK_LIBRARIES)
  foreach(link ${links})
    if(link IN_LIST _tarvolin_layout_targets)
      _tarvolin_layout_visit(${link} "${path}")
      list(APPEND reach ${_tarvolin_layout_reach})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES reach)
  set(_tarvolin_layout_reach ${reach} PARENT_SCOPE)
endfunction()

function(tarvolin_check_layout)
  set(_tarvolin_layout_targets)
  foreach(pair ${ARGN})
    string(REPLACE ":" ";" pair ${pair})
    list(GET pair 0 folder)
    list(GET pair 1 target)
    list(APPEND _tarvolin_layout_targets ${target})
    set(folder_of_${target} ${folder})
  endforeach()
  set(arrows "")
  foreach(target ${_tarvolin_layout_targets})
    _tarvolin_layout_visit(${target} "")
    set(folders)
    foreach(t ${_tarvolin_layout_reach})
      list(APPEND folders ${folder_of_${t}})
    endforeach()
    string(APPEND arrows "set(allowed_${folder_of_${target}} ${folders})\n")
    list(APPEND all_folders ${folder_of_${target}})
  endforeach()
  string(APPEND arrows "set(folders ${all_folders})\n")
  file(WRITE ${CMAKE_BINARY_DIR}/layout_arrows.cmake "${arrows}")
  # Every build checks the includes against the arrows (a fraction of a second), so an include
  # that goes the wrong way fails the build, not only the tests.
  add_custom_target(tarvolin_layout ALL
    COMMAND ${CMAKE_COMMAND} -DARROWS=${CMAKE_BINARY_DIR}/layout_arrows.cmake
            -DSRC=${CMAKE_SOURCE_DIR}/src -P ${CMAKE_SOURCE_DIR}/cmake/check_includes.cmake
    COMMENT "Checking the includes against the arrows between the libraries"
    VERBATIM)
endfunction()
