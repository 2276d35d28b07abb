# `cmake --install` lays Palomir out as a desktop program; `cpack -G DEB` packs that layout.
# The executables find the data through PALOMIR_DATA_FROM_BIN, relative to their folder.
set(PALOMIR_APP_ID org.example.palomir)
# Installing and packing take the executables as built; they never rebuild the tree (the
# package test runs beside the other tests, which read the DATA copy the build refreshes).
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

# What the package ships is built with the hardening Debian builds its packages with: stack
# protector, fortified libc calls, full RELRO with immediate binding, position-independent
# executables. The sanitizer and fuzz builds keep their own instrumentation instead.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang" AND NOT PALOMIR_SANITIZE AND NOT PALOMIR_FUZZ)
  include(CheckPIESupported)
  check_pie_supported()
  foreach(shipped palomir_core palomir_gui palomir palomir-skin)
    target_compile_options(${shipped} PRIVATE -fstack-protector-strong $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
  endforeach()
  set_target_properties(palomir palomir-skin PROPERTIES POSITION_INDEPENDENT_CODE ON)
  target_link_options(palomir PRIVATE -Wl,-z,relro,-z,now)
  target_link_options(palomir-skin PRIVATE -Wl,-z,relro,-z,now)
endif()

install(TARGETS palomir palomir-skin RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/DATA/ DESTINATION ${PALOMIR_INSTALL_DATADIR})
install(FILES ${CMAKE_SOURCE_DIR}/dist/${PALOMIR_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/dist/${PALOMIR_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/dist/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# What Debian asks of a package beside the program: the copyright file and the changelog in
# its doc folder, manual pages made from --help, and the companion's bash completion made from
# its option table; compressed as Debian compresses them (gzip -9n: no name, no time).
set(PALOMIR_DIST_OUT ${CMAKE_BINARY_DIR}/dist)
find_program(PALOMIR_GZIP gzip REQUIRED)
add_custom_command(OUTPUT ${PALOMIR_DIST_OUT}/palomir.1.gz ${PALOMIR_DIST_OUT}/palomir-skin.1.gz
                          ${PALOMIR_DIST_OUT}/changelog.gz ${PALOMIR_DIST_OUT}/palomir-skin.bash
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PALOMIR_DIST_OUT}
  COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:palomir> -DNAME=palomir -DVERSION=${PROJECT_VERSION}
          "-DSUMMARY=skin editor for the graphical shell of a Nintendo DS cartridge" "-DSEE_ALSO=palomir-skin(1)"
          -DOUTPUT=${PALOMIR_DIST_OUT}/palomir.1 -P ${CMAKE_SOURCE_DIR}/cmake/ManPage.cmake
  COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:palomir-skin> -DNAME=palomir-skin -DVERSION=${PROJECT_VERSION}
          "-DSUMMARY=check, convert, edit and render skins from the command line" "-DSEE_ALSO=palomir(1)"
          -DOUTPUT=${PALOMIR_DIST_OUT}/palomir-skin.1 -P ${CMAKE_SOURCE_DIR}/cmake/ManPage.cmake
  COMMAND ${PALOMIR_GZIP} -9nf ${PALOMIR_DIST_OUT}/palomir.1 ${PALOMIR_DIST_OUT}/palomir-skin.1
  COMMAND ${PALOMIR_GZIP} -9nc ${CMAKE_SOURCE_DIR}/dist/debian/changelog > ${PALOMIR_DIST_OUT}/changelog.gz
  COMMAND $<TARGET_FILE:palomir-skin> --bash-completion > ${PALOMIR_DIST_OUT}/palomir-skin.bash
  DEPENDS palomir palomir-skin ${CMAKE_SOURCE_DIR}/cmake/ManPage.cmake ${CMAKE_SOURCE_DIR}/dist/debian/changelog
  COMMENT "Making the manual pages, the changelog and the bash completion"
  VERBATIM)
add_custom_target(palomir_dist ALL DEPENDS ${PALOMIR_DIST_OUT}/palomir.1.gz ${PALOMIR_DIST_OUT}/palomir-skin.1.gz
                                           ${PALOMIR_DIST_OUT}/changelog.gz ${PALOMIR_DIST_OUT}/palomir-skin.bash)
set(PALOMIR_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/palomir)
install(FILES ${CMAKE_SOURCE_DIR}/dist/debian/copyright ${PALOMIR_DIST_OUT}/changelog.gz DESTINATION ${PALOMIR_DOCDIR})
install(FILES ${PALOMIR_DIST_OUT}/palomir.1.gz ${PALOMIR_DIST_OUT}/palomir-skin.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PALOMIR_DIST_OUT}/palomir-skin.bash DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
        RENAME palomir-skin)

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
