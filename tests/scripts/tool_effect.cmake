# tarvolin-tool effect renders a transition with the game's card pictures.
add_test(NAME tool.effect_card_and_back
         COMMAND tarvolin-tool effect 3 --size 36x50 --card 53 --back 7
                 --frames ${CMAKE_CURRENT_BINARY_DIR}/effect_frames)
set_tests_properties(tool.effect_card_and_back PROPERTIES
                     PASS_REGULAR_EXPRESSION "3 \"[^\"]+\": card 53 over back 7 at 36x50, [1-9][0-9]* frames")
add_test(NAME tool.effect_bad_card
         COMMAND tarvolin-tool effect 3 --card 55 --frames ${CMAKE_CURRENT_BINARY_DIR}/effect_frames)
set_tests_properties(tool.effect_bad_card PROPERTIES WILL_FAIL TRUE)
add_test(NAME tool.effect_bad_back
         COMMAND tarvolin-tool effect 3 --back 0 --frames ${CMAKE_CURRENT_BINARY_DIR}/effect_frames)
set_tests_properties(tool.effect_bad_back PROPERTIES WILL_FAIL TRUE)
