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
# At ratio 2 the pictures have twice the pixels each way and the effect keeps its logical steps:
# the venetian blind of 8 slats takes its 13 frames, as at ratio 1.
add_test(NAME tool.effect_at_ratio_2
         COMMAND tarvolin-tool effect 26 --size 72x100 --size-factor 2 --ratio 2
                 --frames ${CMAKE_CURRENT_BINARY_DIR}/effect_frames_ratio_2)
set_tests_properties(tool.effect_at_ratio_2 PROPERTIES
                     PASS_REGULAR_EXPRESSION "26 \"[^\"]+\": card 13 over back 1 at 72x100 \\(ratio 2\\), 13 frames")
add_test(NAME tool.effect_bad_ratio
         COMMAND tarvolin-tool effect 3 --ratio 0.5 --frames ${CMAKE_CURRENT_BINARY_DIR}/effect_frames)
set_tests_properties(tool.effect_bad_ratio PROPERTIES WILL_FAIL TRUE)
