# What the installed program and its Debian package say about themselves, each written once here.
# tools/package builds the .deb from an install of this tree (packaging/make-deb).
include(GNUInstallDirs)

set(VUVU_APP_ID "io.github.vuvuvive" CACHE STRING
    "The component id: names the desktop entry, the metainfo and the icon")
set(VUVU_MAINTAINER "vuvuvive developers <vuvuvive@users.noreply.github.com>" CACHE STRING
    "The Debian package's maintainer, a name and an address")
set(VUVU_HOMEPAGE "https://github.com/vuvuvive" CACHE STRING "The project's web page")
set(VUVU_DEB_REVISION 1)
set(VUVU_DEB_VERSION "${PROJECT_VERSION}-${VUVU_DEB_REVISION}")
# Where an install puts the web page (tools/build-web builds it), for the desktop entry that opens
# it and the window's message when there is no display.
set(VUVU_WEB_INSTALL_DIR "${CMAKE_INSTALL_DATADIR}/vuvuvive/web")
set(VUVU_WEB_PAGE "${CMAKE_INSTALL_FULL_DATADIR}/vuvuvive/web/index.html")

# The man pages carry the version in their title line.
foreach(page naming-cli vuvuvive)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/man/${page}.1.in ${CMAKE_BINARY_DIR}/packaging/man/${page}.1 @ONLY)
endforeach()
install(FILES ${CMAKE_BINARY_DIR}/packaging/man/naming-cli.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
if(VUVU_BUILD_GUI)
  install(FILES ${CMAKE_BINARY_DIR}/packaging/man/vuvuvive.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

# The package's control and changelog, for make-deb.
configure_file(${PROJECT_SOURCE_DIR}/packaging/debian/control.in
               ${CMAKE_BINARY_DIR}/packaging/debian/control @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/debian/changelog.in
               ${CMAKE_BINARY_DIR}/packaging/debian/changelog @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/debian/copyright.in
               ${CMAKE_BINARY_DIR}/packaging/debian/copyright @ONLY)
