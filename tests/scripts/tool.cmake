# The command-line companion answers and fails as documented.
add_test(NAME tool.analyse_joker_royal
         COMMAND tarvolin-tool analyse --game 7 JS QS KS AS JK1)
set_tests_properties(tool.analyse_joker_royal PROPERTIES
  PASS_REGULAR_EXPRESSION "^9\tHAND_ROYAL_WILD\trow 3\troyal flush - wild\t200\t400\t600\t800\t1000")
add_test(NAME tool.analyse_codes
         COMMAND tarvolin-tool analyse --game 1 10 11 12 13 1)
set_tests_properties(tool.analyse_codes PROPERTIES PASS_REGULAR_EXPRESSION "^11\tHAND_ROYAL_NATURAL")
add_test(NAME tool.analyse_bad_card COMMAND tarvolin-tool analyse AS KS QS JS 1X)
set_tests_properties(tool.analyse_bad_card PROPERTIES WILL_FAIL TRUE)
add_test(NAME tool.analyse_bad_game COMMAND tarvolin-tool analyse --game 0 AS KS QS JS TS)
set_tests_properties(tool.analyse_bad_game PROPERTIES WILL_FAIL TRUE)
add_test(NAME tool.paytable COMMAND tarvolin-tool paytable --game 3)
set_tests_properties(tool.paytable PROPERTIES PASS_REGULAR_EXPRESSION "Two Pairs +\\$2 +\\$4 +\\$6 +\\$8 +\\$10")
# Hands on standard input: any separators, blank lines skipped, the line of a bad hand named.
add_test(NAME tool.analyse_stdin
         COMMAND sh -c "printf 'js,qs ks\\tas jk1\\r\\n\\n10 11 12 13 1\\n' | \"$0\" analyse --game 7"
                 $<TARGET_FILE:tarvolin-tool>)
set_tests_properties(tool.analyse_stdin PROPERTIES
  PASS_REGULAR_EXPRESSION "^9\tHAND_ROYAL_WILD\t[^\n]*\n11\tHAND_ROYAL_NATURAL\t[^\n]*\t4000\n$")
add_test(NAME tool.analyse_stdin_bad_line
         COMMAND sh -c "printf 'AS KS QS JS TS\\n\\nAS KS QS JS JS\\n' | \"$0\" analyse 2>&1; echo \"exit $?\""
                 $<TARGET_FILE:tarvolin-tool>)
set_tests_properties(tool.analyse_stdin_bad_line PROPERTIES
  PASS_REGULAR_EXPRESSION "line 3: the same card twice: 'JS'\n.*exit 2")
# The audit command prints ten card codes a round, one round a line.
# (CMake's regular expressions have no counted repeats, so the ten codes are spelt out.)
set(code "[1-9][0-9]?")
set(round "${code} ${code} ${code} ${code} ${code} ${code} ${code} ${code} ${code} ${code}\n")
add_test(NAME tool.deals COMMAND tarvolin-tool deals --game 8 --count 2)
set_tests_properties(tool.deals PROPERTIES PASS_REGULAR_EXPRESSION "^${round}${round}$")
add_test(NAME tool.deals_bad_count COMMAND tarvolin-tool deals --game 1 --count -3)
set_tests_properties(tool.deals_bad_count PROPERTIES WILL_FAIL TRUE)
