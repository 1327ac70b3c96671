# The real program, played on a virtual screen from the first start to the exit. It needs Xvfb,
# xdotool and ImageMagick's import; without them the test fails and names what is missing.
add_test(NAME e2e.play_save_exit
         COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/run_e2e.sh ${CMAKE_BINARY_DIR})
set_tests_properties(e2e.play_save_exit PROPERTIES
  TIMEOUT 120
  LABELS e2e
  # The program waits in real time and paints its effects busily: give it room on a small machine.
  PROCESSORS 2)
