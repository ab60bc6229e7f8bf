# The Debian package of the calculator, built with cpack from an installed
# tree: `cpack --config build/CPackConfig.cmake`.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dremolan)
set(CPACK_PACKAGE_VENDOR "${DREMOLAN_PUBLISHER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "pressure loss of compressed air in a pipe")
set(CPACK_PACKAGE_DESCRIPTION
    "A small desktop calculator, with a Turkish interface, for the pressure loss\n\
of compressed air along a straight pipe: free-air flow, pipe length, inner\n\
diameter and inlet gauge pressure in, the loss in bar out. dremolan-hesap\n\
gives the same answer on the command line, for the whole pipe catalogue at\n\
once, or for each row of a CSV file.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Stripped of symbols and of the sections nothing reads at run time (the
# compilers' notes), after cpack has installed the files.
set(CPACK_STRIP_FILES OFF)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/strip-package.cmake)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Dremolan maintainers <maintainers@dremolan.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# Libraries from the binary itself, and the face the window is drawn with.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-freefont-ttf")

# What Debian asks of every package: its copyright and its changelog, in
# share/doc/<package>/, the changelog compressed as Debian keeps it. The
# package is native (we make the program and the package, and the version
# has no Debian revision), so its changelog is changelog.gz, not
# changelog.Debian.gz.
include(GNUInstallDirs)
set(doc ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_PACKAGE_NAME})
set(changelog ${PROJECT_BINARY_DIR}/changelog.gz)
add_custom_command(
  OUTPUT ${changelog}
  COMMAND sh -c "gzip -9n <\"$1\" >\"$2\"" sh ${PROJECT_SOURCE_DIR}/resources/debian/changelog ${changelog}
  DEPENDS ${PROJECT_SOURCE_DIR}/resources/debian/changelog
  COMMENT "Compressing the Debian changelog"
  VERBATIM)
add_custom_target(debian_changelog ALL DEPENDS ${changelog})
install(FILES ${PROJECT_SOURCE_DIR}/resources/debian/copyright ${changelog} DESTINATION ${doc})

include(CPack)
