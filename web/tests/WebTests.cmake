# The web page that tools/build-web built in VUVU_WEB_TESTS (its build folder) and VUVU_WEB_DIST:
# the engine module under node and the page in Chromium, and its core in WebKit, each against the
# Linux naming-cli of this build.
find_program(VUVU_NODE node REQUIRED)
add_test(NAME web_engine_module
  COMMAND ${VUVU_NODE} --no-experimental-fetch ${CMAKE_CURRENT_LIST_DIR}/engine_test.js $<TARGET_FILE:naming-cli>
          ${VUVU_WEB_TESTS}/web/vuvuvive-engine.js ${CMAKE_CURRENT_LIST_DIR}/action_lists.tsv)
set_tests_properties(web_engine_module PROPERTIES TIMEOUT 300)

# The page in headless Chromium; its screenshots beside the window's.
add_test(NAME web_page_chromium
  COMMAND /usr/bin/python3 ${CMAKE_CURRENT_LIST_DIR}/page_test.py $<TARGET_FILE:naming-cli> ${VUVU_WEB_DIST}
          ${PROJECT_VERSION} ${CMAKE_CURRENT_LIST_DIR}/action_lists.tsv ${CMAKE_BINARY_DIR}/screenshots)
set_tests_properties(web_page_chromium PROPERTIES TIMEOUT 900)

# The 起名 view of the single file in headless Chromium, with the network off, against naming-cli;
# its screenshots go beside the window's.
add_test(NAME web_chooser_page
  COMMAND /usr/bin/python3 ${CMAKE_CURRENT_LIST_DIR}/chooser_test.py $<TARGET_FILE:naming-cli>
          ${VUVU_WEB_DIST}/vuvuvive-${PROJECT_VERSION}.html ${CMAKE_BINARY_DIR}/screenshots)
set_tests_properties(web_chooser_page PROPERTIES TIMEOUT 900)

# The address's reading and writing and the card's layout, under node.
add_test(NAME web_address_and_card COMMAND ${VUVU_NODE} ${CMAKE_CURRENT_LIST_DIR}/address_card_test.js)

# The served folder as an installable app that works offline, the addresses and the cards, in
# headless Chromium against a server of its own on 127.0.0.1; the cards' PNGs and screenshots go
# beside the window's. A new version is written with the module of VUVU_WEB_TESTS.
add_test(NAME web_share_and_install
  COMMAND /usr/bin/python3 ${CMAKE_CURRENT_LIST_DIR}/share_test.py $<TARGET_FILE:naming-cli> ${VUVU_WEB_DIST}
          ${PROJECT_VERSION} ${VUVU_WEB_TESTS}/web ${CMAKE_BINARY_DIR}/screenshots)
set_tests_properties(web_share_and_install PROPERTIES TIMEOUT 900)

# What a family trusts the page with: storage refused or full, imports, huge input, refusals in
# Chinese, why no name, birth input as typed, the keyboard, axe-core (tools/axe-check, the
# axe-check set of tools/install-deps), the legend, the columns, the print sheets.
add_test(NAME web_page_trust
  COMMAND /usr/bin/python3 ${CMAKE_CURRENT_LIST_DIR}/trust_test.py $<TARGET_FILE:naming-cli>
          ${VUVU_WEB_DIST}/vuvuvive-${PROJECT_VERSION}.html ${PROJECT_SOURCE_DIR})
set_tests_properties(web_page_trust PROPERTIES TIMEOUT 900)

# The shortlist file as 导出 writes it and as an import reads any text, by property tests under
# node (fast-check, from the property-check set of tools/install-deps), the rows from this module.
add_test(NAME web_shortlist_properties
  COMMAND bash ${PROJECT_SOURCE_DIR}/tests/fuzz/property_test.sh ${PROJECT_SOURCE_DIR}
          ${CMAKE_BINARY_DIR}/property-check-shortlist ${PROJECT_SOURCE_DIR}/tests/fuzz/shortlist_properties.js
          ${VUVU_WEB_TESTS}/web/vuvuvive-engine.js 1000)
set_tests_properties(web_shortlist_properties PROPERTIES TIMEOUT 300)

# The page's address read from any text and written back, by property tests under node (each
# property test unpacks fast-check into a folder of its own, so that two can run at once).
add_test(NAME web_address_properties
  COMMAND bash ${PROJECT_SOURCE_DIR}/tests/fuzz/property_test.sh ${PROJECT_SOURCE_DIR}
          ${CMAKE_BINARY_DIR}/property-check-address ${PROJECT_SOURCE_DIR}/tests/fuzz/address_properties.js 1000)
set_tests_properties(web_address_properties PROPERTIES TIMEOUT 300)

# The page's core once more in WebKit, the engine of every browser on an iPhone and of the in-app
# browsers built on it: WebKitGTK's MiniBrowser driven by WebKitWebDriver, each test file in an
# Xvfb display of its own (page_driver; the web set of tools/install-deps). 测名 against
# naming-cli, the chooser against names, the shortlist, 简/繁, the addresses and the cards; what
# WebKit's driver cannot do (the DevTools Protocol's measures and emulation, the console's log) is
# said as skipped. Screenshots webkit-*.png beside Chromium's.
add_test(NAME web_page_webkit
  COMMAND /usr/bin/python3 ${CMAKE_CURRENT_LIST_DIR}/page_test.py $<TARGET_FILE:naming-cli> ${VUVU_WEB_DIST}
          ${PROJECT_VERSION} ${CMAKE_CURRENT_LIST_DIR}/action_lists.tsv ${CMAKE_BINARY_DIR}/screenshots)
add_test(NAME web_chooser_page_webkit
  COMMAND /usr/bin/python3 ${CMAKE_CURRENT_LIST_DIR}/chooser_test.py $<TARGET_FILE:naming-cli>
          ${VUVU_WEB_DIST}/vuvuvive-${PROJECT_VERSION}.html ${CMAKE_BINARY_DIR}/screenshots
          -k test_rows_and_count_are_those_of_names -k test_the_shortlist_survives_a_reload_exports_and_imports
          -k test_a_chosen_name_has_the_judge_views_analysis_and_drawing -k test_the_address_chooses_the_view
          -k test_hant_ -k test_screenshots)
add_test(NAME web_share_webkit
  COMMAND /usr/bin/python3 ${CMAKE_CURRENT_LIST_DIR}/share_test.py $<TARGET_FILE:naming-cli> ${VUVU_WEB_DIST}
          ${PROJECT_VERSION} ${VUVU_WEB_TESTS}/web ${CMAKE_BINARY_DIR}/screenshots Addresses Cards)
set_tests_properties(web_page_webkit web_chooser_page_webkit web_share_webkit
  PROPERTIES ENVIRONMENT VUVU_BROWSER=webkit TIMEOUT 900)

# What another file, an address or a host cannot do to the page: copies of the single file and
# folders of one origin served on 127.0.0.1, in headless Chromium; screenshots beside the window's.
add_test(NAME web_page_hardening
  COMMAND /usr/bin/python3 ${CMAKE_CURRENT_LIST_DIR}/hardening_test.py $<TARGET_FILE:naming-cli> ${VUVU_WEB_DIST}
          ${PROJECT_VERSION} ${VUVU_WEB_TESTS}/web ${CMAKE_BINARY_DIR}/screenshots)
set_tests_properties(web_page_hardening PROPERTIES TIMEOUT 600)
