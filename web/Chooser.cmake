# The chooser's part of the page's module (included by the top CMakeLists.txt, for the module and the native tests alike): the names search and
# the rows of naming-cli names, whose row library (cli/) it links rather than copies.
add_library(vuvu_chooser STATIC ${CMAKE_CURRENT_LIST_DIR}/NameList.cpp ${CMAKE_CURRENT_LIST_DIR}/ChosenName.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GridDrawing.cpp ${CMAKE_CURRENT_LIST_DIR}/ChosenBirth.cpp)
target_include_directories(vuvu_chooser PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(vuvu_chooser PUBLIC vuvu_name_commands vuvu_headless)
vuvu_gbk_texts(vuvu_chooser)
