# Manual pages, compressed as Debian keeps them and installed into their
# section:
#
#   dremolan_add_man_page(man/dremolan.1.in)
#
# takes the page's source (relative to the calling folder), fills in
# @PROJECT_VERSION@ and @DREMOLAN_RELEASE_DATE@, and installs
# share/man/man1/dremolan.1.gz; the section is the last part of the name.
# One line for each program the package installs.
function(dremolan_add_man_page source)
  get_filename_component(page ${source} NAME)
  string(REGEX REPLACE "\\.in$" "" page ${page})
  string(REGEX MATCH "[0-9]+$" section ${page})
  set(filled ${CMAKE_CURRENT_BINARY_DIR}/${page})
  configure_file(${source} ${filled} @ONLY)
  add_custom_command(
    OUTPUT ${filled}.gz
    COMMAND sh -c "gzip -9n <\"$1\" >\"$2\"" sh ${filled} ${filled}.gz
    DEPENDS ${filled}
    COMMENT "Compressing the manual page ${page}"
    VERBATIM)
  add_custom_target(man_page_${page} ALL DEPENDS ${filled}.gz)
  include(GNUInstallDirs)
  install(FILES ${filled}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
endfunction()
