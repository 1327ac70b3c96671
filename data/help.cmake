# The help book: the HTML topics of docs/help, copied beside the other shipped files so that a
# build can be run in place, and installed with them.
file(GLOB tarvolin_help_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/docs/help/*.html)
set(tarvolin_help_outputs)
foreach(f ${tarvolin_help_files})
  get_filename_component(name ${f} NAME)
  set(out ${TARVOLIN_DATA_BUILD_DIR}/help/${name})
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${TARVOLIN_DATA_BUILD_DIR}/help
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${f} ${out}
    DEPENDS ${f}
    COMMENT "Help topic ${name}"
    VERBATIM)
  list(APPEND tarvolin_help_outputs ${out})
endforeach()
add_custom_target(tarvolin_help ALL DEPENDS ${tarvolin_help_outputs})
# Relative, so that --prefix and DESTDIR are honoured; the program looks in the folder of the
# prefix it was configured with (TARVOLIN_DATA_INSTALL_DIR).
install(FILES ${tarvolin_help_files} DESTINATION ${CMAKE_INSTALL_DATADIR}/tarvolin/help)
