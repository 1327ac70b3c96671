# tarvolin-tool advise and return: the figures and the refusals.
add_test(NAME tool.advise_royal_draw
         COMMAND tarvolin-tool advise --game 1 QS KS AS 5D 5C)
set_tests_properties(tool.advise_royal_draw PROPERTIES
  PASS_REGULAR_EXPRESSION "^QS KS AS\t7\\.183164\n5D 5C\t4\\.118409\n")
add_test(NAME tool.advise_jackpot_breaks_the_straight_flush
         COMMAND tarvolin-tool advise --game 1 --jackpot 12000 9S TS JS QS KS)
set_tests_properties(tool.advise_jackpot_breaks_the_straight_flush PROPERTIES
  PASS_REGULAR_EXPRESSION "^TS JS QS KS\t263\\.297872\n9S TS JS QS KS\t250\\.000000\n")
# Every one of the 32 holds once, each line "cards<TAB>dollars with six decimals".
add_test(NAME tool.advise_all_holds
         COMMAND sh -c "\"$1\" advise --game 7 --bet 2 --double-draw JK1 2C 5D 9S KH | sort -u | grep -Ec '^[^\t]+\t[0-9]+\\.[0-9]{6}$' | grep -qx 32"
                 sh $<TARGET_FILE:tarvolin-tool>)
add_test(NAME tool.advise_second_draw
         COMMAND tarvolin-tool advise --game 4 --dead 2D,2C 2S 5H 5C 9D KS)
set_tests_properties(tool.advise_second_draw PROPERTIES PASS_REGULAR_EXPRESSION "\n-\t")
add_test(NAME tool.return_jacks
         COMMAND tarvolin-tool return --game 1 --break-even)
set_tests_properties(tool.return_jacks PROPERTIES
  PASS_REGULAR_EXPRESSION "^99\\.543904\nbreak-even jackpot [0-9]+\\.[0-9][0-9]\n$")
# Bad arguments: exit code 2 and a one-line message.
foreach(bad "advise --game 1 JK1 KS AS 5D 5C" "advise --game 1 AS KS QS JS" "advise --game 1 --bet 6 AS KS QS JS TS"
            "advise --game 1 --dead AS AS KS QS JS TS" "return --game 9" "return --game 1 --jackpot -1"
            "return --bet 3" "return --game 1 --bogus")
  string(REPLACE " " "_" bad_name "${bad}")
  add_test(NAME tool.strategy_refuses_${bad_name}
           COMMAND sh -c "\"$1\" ${bad} 2>&1 >/dev/null | wc -l | grep -qx 1; s=$?; \"$1\" ${bad} >/dev/null 2>&1; test $? -eq 2 && test $s -eq 0"
                   sh $<TARGET_FILE:tarvolin-tool>)
endforeach()
