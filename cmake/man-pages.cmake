# Manual pages, compressed as Debian keeps them and installed into their
# section:
#
#   dremolan_add_man_page(man/dremolan.1.in)
#   dremolan_add_man_page(man/dremolan.tr.1.in LANGUAGE tr)
#
# takes the page's source (relative to the calling folder), fills in
# @PROJECT_VERSION@ and @DREMOLAN_RELEASE_DATE@, and installs
# share/man/man1/dremolan.1.gz; the section is the last part of the name.
# A page in another language than English names it with LANGUAGE, and its
# file name has the language before the section: it is installed under that
# language's folder by the program's own name, as
# share/man/tr/man1/dremolan.1.gz.
# One line for each page the package installs.
function(dremolan_add_man_page source)
  cmake_parse_arguments(PARSE_ARGV 1 page "" "LANGUAGE" "")
  if(page_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "dremolan_add_man_page: unknown arguments ${page_UNPARSED_ARGUMENTS}")
  endif()
  include(GNUInstallDirs)
  get_filename_component(page ${source} NAME)
  string(REGEX REPLACE "\\.in$" "" page ${page})
  string(REGEX MATCH "[0-9]+$" section ${page})
  set(folder ${CMAKE_CURRENT_BINARY_DIR})
  set(destination ${CMAKE_INSTALL_MANDIR}/man${section})
  set(target man_page_${page})
  set(shown ${page})
  if(page_LANGUAGE)
    string(REGEX REPLACE "\\.${page_LANGUAGE}\\.${section}$" ".${section}" installed ${page})
    if(installed STREQUAL page)
      message(FATAL_ERROR "dremolan_add_man_page: ${source} has no .${page_LANGUAGE} "
                          "before its section")
    endif()
    set(page ${installed})
    set(folder ${folder}/${page_LANGUAGE})
    set(destination ${CMAKE_INSTALL_MANDIR}/${page_LANGUAGE}/man${section})
    set(target man_page_${page_LANGUAGE}_${page})
    set(shown ${page_LANGUAGE}/${page})
  endif()
  set(filled ${folder}/${page})
  configure_file(${source} ${filled} @ONLY)
  add_custom_command(
    OUTPUT ${filled}.gz
    COMMAND sh -c "gzip -9n <\"$1\" >\"$2\"" sh ${filled} ${filled}.gz
    DEPENDS ${filled}
    COMMENT "Compressing the manual page ${shown}"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${filled}.gz)
  install(FILES ${filled}.gz DESTINATION ${destination})
endfunction()
