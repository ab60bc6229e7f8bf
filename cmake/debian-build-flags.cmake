# Debian's hardening flags, all of them, as dpkg-buildflags hands them to a
# package that asks for them (hardening=+all): stack protector, format
# checks, _FORTIFY_SOURCE, and a read-only relocation table bound at start
# (-z relro -z now). Optimisation,
# debug information and file-name mapping stay the build type's and ours.
# Without dpkg-buildflags (Debian's dpkg-dev) the build goes on without them.
find_program(DREMOLAN_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT DREMOLAN_DPKG_BUILDFLAGS)
  message(STATUS "dpkg-buildflags not found: built without Debian's hardening flags (dpkg-dev)")
  return()
endif()
foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                          ${DREMOLAN_DPKG_BUILDFLAGS} --get ${kind}
                  OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  list(FILTER flags EXCLUDE REGEX "^(-g.*|-O.*|-ffile-prefix-map=.*|-fdebug-prefix-map=.*)$")
  set(debian_${kind} ${flags})
endforeach()
# _FORTIFY_SOURCE needs an optimised build, and says so in a warning.
foreach(flag ${debian_CPPFLAGS})
  add_compile_options($<$<NOT:$<CONFIG:Debug>>:${flag}>)
endforeach()
add_compile_options(${debian_CXXFLAGS})
add_link_options(${debian_LDFLAGS})
