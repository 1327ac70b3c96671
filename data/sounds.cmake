# The default event sounds: a small generator of our own writes them at build time.
set(tarvolin_sound_files
  fivekind.mid flush.mid fourkind.mid fullhous.mid exit.mid welcome.mid onepair.mid
  royalflu.mid straight.mid strflush.mid three.mid twopair.mid lost.mid won.mid welcom8.wav)
set(tarvolin_sound_outputs)
foreach(f ${tarvolin_sound_files})
  list(APPEND tarvolin_sound_outputs ${TARVOLIN_DATA_BUILD_DIR}/${f})
endforeach()

add_executable(tarvolin_make_sounds ${CMAKE_SOURCE_DIR}/data/sounds/make_sounds.cpp)
add_custom_command(
  OUTPUT ${tarvolin_sound_outputs}
  COMMAND tarvolin_make_sounds ${TARVOLIN_DATA_BUILD_DIR}
  DEPENDS tarvolin_make_sounds
  COMMENT "Writing the default event sounds")
add_custom_target(tarvolin_sounds ALL DEPENDS ${tarvolin_sound_outputs})
install(FILES ${tarvolin_sound_outputs} DESTINATION ${CMAKE_INSTALL_DATADIR}/tarvolin)
