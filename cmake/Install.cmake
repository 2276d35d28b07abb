# `cmake --install` lays Palomir out as a desktop program; `cpack -G DEB` packs that layout.
# The executables find the data through PALOMIR_DATA_FROM_BIN, relative to their folder.
set(PALOMIR_APP_ID org.example.palomir)
# Installing and packing take the executables as built; they never rebuild the tree (the
# package test runs beside the other tests, which read the DATA copy the build refreshes).
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

install(TARGETS palomir palomir-skin RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/DATA/ DESTINATION ${PALOMIR_INSTALL_DATADIR})
install(FILES ${CMAKE_SOURCE_DIR}/dist/${PALOMIR_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/dist/${PALOMIR_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/dist/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME palomir)
set(CPACK_PACKAGE_VENDOR "Palomir")
set(CPACK_PACKAGE_CONTACT "Palomir <palomir@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "skin editor for the graphical shell of a Nintendo DS cartridge")
set(CPACK_PACKAGE_DESCRIPTION
  "Palomir composes a skin (a folder of bitmaps, two sounds and a skin.ini)
page by page on a pixel-exact mock-up of the handheld's two screens and
saves it into a collection, onto the microSD card, or anywhere.
palomir-skin is its command-line companion.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://palomir.example.org/")
# The libraries' packages, computed from the executables by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
include(CPack)
