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
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Dremolan maintainers <maintainers@dremolan.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# Libraries from the binary itself, and the face the window is drawn with.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-freefont-ttf")
include(CPack)
