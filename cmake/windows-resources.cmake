# The resources of each Windows exe: the program's icon (resources/dremolan.ico,
# every size), a manifest and the version information, in Turkish.
#
#   dremolan_windows_resources(<target> DESCRIPTION <text> MANIFEST_DESCRIPTION <text>
#                              [MANIFEST_EXTRA <file>])
#
# DESCRIPTION is the version information's FileDescription; the exe's name
# gives InternalName and OriginalFilename. MANIFEST_EXTRA is a part of a
# manifest added to the common one (resources/exe.manifest.in).

# The copyright as it stands in the Debian package's copyright file, the one
# place that says it: "Copyright <year> <holder>. ..."
file(STRINGS ${PROJECT_SOURCE_DIR}/resources/debian/copyright copyright_line REGEX "^Copyright ")
if(NOT copyright_line MATCHES "^Copyright ([0-9]+) ([^.]+)\\.")
  message(FATAL_ERROR "resources/debian/copyright has no line \"Copyright <year> <holder>.\"")
endif()
set(DREMOLAN_COPYRIGHT_YEAR ${CMAKE_MATCH_1})
set(DREMOLAN_COPYRIGHT_HOLDER ${CMAKE_MATCH_2})
set(DREMOLAN_COPYRIGHT "© ${DREMOLAN_COPYRIGHT_YEAR} ${DREMOLAN_COPYRIGHT_HOLDER}. Tüm hakları saklıdır.")
set(DREMOLAN_ICON_FILE ${PROJECT_SOURCE_DIR}/resources/dremolan.ico)

function(dremolan_windows_resources target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "DESCRIPTION;MANIFEST_DESCRIPTION;MANIFEST_EXTRA" "")
  get_target_property(name ${target} OUTPUT_NAME)
  if(NOT name)
    set(name ${target})
  endif()
  set(description ${arg_DESCRIPTION})
  set(manifest_description ${arg_MANIFEST_DESCRIPTION})
  string(REPLACE "-" "." assembly "Dremolan.${name}")
  set(manifest_extra "")
  if(arg_MANIFEST_EXTRA)
    file(READ ${arg_MANIFEST_EXTRA} manifest_extra)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${arg_MANIFEST_EXTRA})
  endif()
  set(manifest ${CMAKE_CURRENT_BINARY_DIR}/${name}.manifest)
  configure_file(${PROJECT_SOURCE_DIR}/resources/exe.manifest.in ${manifest} @ONLY)
  configure_file(${PROJECT_SOURCE_DIR}/resources/exe.rc.in ${CMAKE_CURRENT_BINARY_DIR}/${name}.rc @ONLY)
  target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${name}.rc)
  # windres reads the icon and the manifest; a change to either rebuilds.
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${name}.rc PROPERTIES
                              OBJECT_DEPENDS "${DREMOLAN_ICON_FILE};${manifest}")
endfunction()

# The window's exe, and what is linked as it is (its tests, its benchmark).
function(dremolan_window_resources target)
  dremolan_windows_resources(${target}
    DESCRIPTION "Dremolan: basınçlı havanın boru hattındaki basınç kaybı"
    MANIFEST_DESCRIPTION "Dremolan: pressure loss of compressed air in a pipe"
    MANIFEST_EXTRA ${PROJECT_SOURCE_DIR}/resources/window.manifest.xml)
endfunction()
