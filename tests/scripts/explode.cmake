# The exploding effect on the real screen: a dialog of the real program opened on a virtual
# screen with 2000 steps, grabbed while it explodes. Needs Xvfb, xdotool and ImageMagick.
add_test(NAME e2e.explode_on_screen
         COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/explode_on_screen.sh ${CMAKE_BINARY_DIR})
set_tests_properties(e2e.explode_on_screen PROPERTIES
  TIMEOUT 60
  LABELS e2e
  PASS_REGULAR_EXPRESSION "explode: passed"
  PROCESSORS 2)
