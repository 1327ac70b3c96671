# The card phrases read aloud with wave files: one WAV per rank, suit and special word, spoken
# by the espeak-ng program at build time.

find_program(TARVOLIN_ESPEAK_NG_PROGRAM espeak-ng)
if(NOT TARVOLIN_ESPEAK_NG_PROGRAM)
  message(FATAL_ERROR
    "The espeak-ng program is needed to build the card phrases (ACE.WAV ... WILDCARD.WAV) "
    "but was not found. Install the Debian package 'espeak-ng' (scripts/setup.sh does), "
    "or point TARVOLIN_ESPEAK_NG_PROGRAM at it.")
endif()

# File name, then the words it says.
set(tarvolin_phrases
  ACE.WAV "ace"
  TWO.WAV "two"
  THREE.WAV "three"
  FOUR.WAV "four"
  FIVE.WAV "five"
  SIX.WAV "six"
  SEVEN.WAV "seven"
  EIGHT.WAV "eight"
  NINE.WAV "nine"
  TEN.WAV "ten"
  JACK.WAV "jack"
  QUEEN.WAV "queen"
  KING.WAV "king"
  SPADES.WAV "of spades"
  DIAMONDS.WAV "of diamonds"
  CLUBS.WAV "of clubs"
  HEARTS.WAV "of hearts"
  JOKER.WAV "joker"
  WILDCARD.WAV "wild card!")

set(tarvolin_phrase_files)
list(LENGTH tarvolin_phrases tarvolin_phrase_count)
math(EXPR tarvolin_phrase_last "${tarvolin_phrase_count} - 1")
foreach(i RANGE 0 ${tarvolin_phrase_last} 2)
  math(EXPR j "${i} + 1")
  list(GET tarvolin_phrases ${i} name)
  list(GET tarvolin_phrases ${j} words)
  set(out ${TARVOLIN_DATA_BUILD_DIR}/${name})
  # The words go as one argument of their own: no shell sees them. Without the pause that ends
  # a sentence, so a card's two phrases follow each other as one reading.
  add_custom_command(OUTPUT ${out}
    COMMAND ${TARVOLIN_ESPEAK_NG_PROGRAM} -z -v en -s 150 -w ${out} ${words}
    DEPENDS ${CMAKE_CURRENT_LIST_FILE}
    COMMENT "Speaking ${name}"
    VERBATIM)
  list(APPEND tarvolin_phrase_files ${out})
endforeach()

add_custom_target(tarvolin_phrases ALL DEPENDS ${tarvolin_phrase_files})
install(FILES ${tarvolin_phrase_files} DESTINATION ${CMAKE_INSTALL_DATADIR}/tarvolin)
