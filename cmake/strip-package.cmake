# Run by cpack after it has installed the package's files and before it
# packs them: strips every ELF file of symbols and of the .comment and .note
# sections, as Debian's dh_strip does.
file(GLOB_RECURSE files LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(file ${files})
  file(READ ${file} magic LIMIT 4 HEX)
  if(magic STREQUAL "7f454c46")
    execute_process(COMMAND strip --remove-section=.comment --remove-section=.note --strip-unneeded ${file}
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
