# The Windows programs under Wine, as tests of the Linux build: included by tests/ when
# VUVU_WINE_TESTS names a Windows build with its tests (tools/build-windows --tests DIR).
# One Wine session (prefix and Xvfb display under that build folder) serves them all, one at a
# time.
set(win ${VUVU_WINE_TESTS})
set(wine_tests_dir ${PROJECT_SOURCE_DIR}/platform/win32/tests)
set(session ${win}/wine-session)
set(run ${wine_tests_dir}/wine-session.sh run ${session})

add_test(NAME wine_session_start COMMAND ${wine_tests_dir}/wine-session.sh start ${session})
add_test(NAME wine_session_stop COMMAND ${wine_tests_dir}/wine-session.sh stop ${session})
set_tests_properties(wine_session_start PROPERTIES FIXTURES_SETUP wine TIMEOUT 300)
set_tests_properties(wine_session_stop PROPERTIES FIXTURES_CLEANUP wine TIMEOUT 60)

add_test(NAME wine_chardata_tests COMMAND ${run} wine ${win}/tests/chardata_tests.exe)
add_test(NAME wine_engine_tests COMMAND ${run} wine ${win}/tests/engine_tests.exe)
add_test(NAME wine_robustness_tests COMMAND ${run} wine ${win}/tests/robustness_tests.exe)
add_test(NAME wine_calendar_tests COMMAND ${run} wine ${win}/tests/calendar_tests.exe)
add_test(NAME wine_platform_tests COMMAND ${run} wine ${win}/win32-tests/win32_platform_tests.exe)
add_test(NAME wine_stress_random_actions COMMAND ${run} wine ${win}/tests/stress_tests.exe)
add_test(NAME wine_naming_cli_parity
  COMMAND ${run} ${wine_tests_dir}/parity.sh cli $<TARGET_FILE:naming-cli> ${win}/cli/naming-cli.exe
          ${wine_tests_dir}/action_lists.tsv)
add_test(NAME wine_dialog_parity
  COMMAND ${run} ${wine_tests_dir}/parity.sh dialog $<TARGET_FILE:naming-cli> ${win}/win32-tests/dialog-driver.exe
          ${wine_tests_dir}/action_lists.tsv)
add_test(NAME wine_screenshots
  COMMAND ${run} ${wine_tests_dir}/screenshot.sh ${win}/app/vuvuvive.exe ${win}/win32-tests/dialog-driver.exe
          ${CMAKE_BINARY_DIR}/screenshots)
# naming-bench's targets without a window, built for Windows: it runs and its verdict lines are
# well formed (timings under Wine and beside the other tests mean nothing; tools/bench-windows
# measures).
add_test(NAME wine_naming_bench_runs
  COMMAND ${run} bash ${PROJECT_SOURCE_DIR}/tests/bench_runs.sh wine ${win}/bench/naming-bench.exe)
add_test(NAME wine_installer COMMAND ${run} ${wine_tests_dir}/installer.sh ${win}/dist/vuvuvive-${PROJECT_VERSION}-setup.exe)
# The zip holds the web page beside the programs (no Wine needed to look).
add_test(NAME windows_zip_holds_the_page
  COMMAND ${CMAKE_COMMAND} -E tar tf ${win}/dist/vuvuvive-${PROJECT_VERSION}-win64.zip)
set_tests_properties(windows_zip_holds_the_page PROPERTIES
  PASS_REGULAR_EXPRESSION "vuvuvive-${PROJECT_VERSION}-win64/vuvuvive-web.html")

set_tests_properties(wine_chardata_tests wine_engine_tests wine_robustness_tests wine_calendar_tests wine_platform_tests wine_stress_random_actions wine_naming_cli_parity
  wine_dialog_parity wine_screenshots wine_naming_bench_runs wine_installer
  PROPERTIES FIXTURES_REQUIRED wine RESOURCE_LOCK wine TIMEOUT 400 ENVIRONMENT "VUVU_STRESS_ACTIONS=40000")
