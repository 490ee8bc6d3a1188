# The Windows form of the programs defined in app/ and cli/: included by the top
# CMakeLists.txt after them.
set(win32_dir ${PROJECT_SOURCE_DIR}/platform/win32)

string(REPLACE "." "," VUVU_VERSION_COMMAS "${PROJECT_VERSION}")
string(REPLACE "." ", " VUVU_VERSION_TEXT "${PROJECT_VERSION}")
set(VUVU_VERSION_QUAD "${PROJECT_VERSION}")
set(VUVU_ICO ${CMAKE_BINARY_DIR}/generated/vuvuvive.ico)
set(VUVU_MANIFEST ${CMAKE_BINARY_DIR}/generated/vuvuvive.manifest)
configure_file(${PROJECT_SOURCE_DIR}/res/windows/vuvuvive.manifest ${VUVU_MANIFEST} @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/res/windows/vuvuvive.rc.in ${CMAKE_BINARY_DIR}/generated/vuvuvive.rc @ONLY)

# naming-cli's main runs under the console entry, which hands it UTF-8 arguments.
target_compile_definitions(naming-cli PRIVATE main=ConsoleProgramMain)
target_sources(naming-cli PRIVATE $<TARGET_OBJECTS:vuvu_console_main>)

if(VUVU_BUILD_GUI)
  set(icon_images)
  foreach(image 16-16 16-256 32-16 32-256 48-256)
    list(APPEND icon_images ${PROJECT_SOURCE_DIR}/res/icons/vuvuvive-${image}.png)
  endforeach()
  add_custom_command(
    OUTPUT ${VUVU_ICO}
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/make_ico.py ${VUVU_ICO} ${icon_images}
    DEPENDS ${PROJECT_SOURCE_DIR}/tools/make_ico.py ${icon_images}
    COMMENT "Writing the icon group"
    VERBATIM)
  add_custom_target(vuvu_windows_icon DEPENDS ${VUVU_ICO})
  add_dependencies(vuvuvive vuvu_windows_icon)
  set_source_files_properties(${CMAKE_BINARY_DIR}/generated/vuvuvive.rc DIRECTORY ${PROJECT_SOURCE_DIR}/app
    PROPERTIES OBJECT_DEPENDS "${VUVU_ICO};${VUVU_MANIFEST}")
  target_sources(vuvuvive PRIVATE ${CMAKE_BINARY_DIR}/generated/vuvuvive.rc)
  target_include_directories(vuvuvive PRIVATE ${PROJECT_SOURCE_DIR}/res)
  set_target_properties(vuvuvive PROPERTIES WIN32_EXECUTABLE ON)
endif()

if(VUVU_BUILD_TESTS)
  add_subdirectory(${win32_dir}/tests ${CMAKE_BINARY_DIR}/win32-tests)
endif()
