# The Windows installer of the 32-bit program, made with Debian's makensis
# from resources/dremolan.nsi: dremolan-<version>-windows-x86-setup.exe in
# the build folder.
find_program(DREMOLAN_MAKENSIS makensis)
if(NOT DREMOLAN_MAKENSIS)
  message(STATUS "makensis not found: no Windows installer (Debian package nsis)")
  return()
endif()
set(DREMOLAN_INSTALLER_SCRIPT ${PROJECT_SOURCE_DIR}/resources/dremolan.nsi)
set(DREMOLAN_INSTALLER ${PROJECT_BINARY_DIR}/dremolan-${PROJECT_VERSION}-windows-x86-setup.exe)
set(DREMOLAN_ICON ${DREMOLAN_ICON_FILE})
# What the uninstaller leaves to a helper in TEMP: its own exe and the
# folder, once it has ended. No window, no console, no DLL but Windows' own.
add_executable(remove_after_exit WIN32 ${PROJECT_SOURCE_DIR}/resources/remove_after_exit.cpp)
target_compile_options(remove_after_exit PRIVATE -municode)
target_link_options(remove_after_exit PRIVATE -municode -static $<$<CONFIG:Release>:-s>)
add_custom_command(
  OUTPUT ${DREMOLAN_INSTALLER}
  COMMAND ${DREMOLAN_MAKENSIS} -V2 -DVERSION=${PROJECT_VERSION} -DPUBLISHER=${DREMOLAN_PUBLISHER}
          -DCOPYRIGHT_YEAR=${DREMOLAN_COPYRIGHT_YEAR} -DCOPYRIGHT_HOLDER=${DREMOLAN_COPYRIGHT_HOLDER}
          -DPROGRAM=$<TARGET_FILE:dremolan> -DCONSOLE=$<TARGET_FILE:dremolan-hesap>
          -DREMOVER=$<TARGET_FILE:remove_after_exit>
          -DICON=${DREMOLAN_ICON} -DOUTFILE=${DREMOLAN_INSTALLER}
          ${DREMOLAN_INSTALLER_SCRIPT}
  DEPENDS dremolan dremolan-hesap remove_after_exit ${DREMOLAN_INSTALLER_SCRIPT} ${DREMOLAN_ICON}
  COMMENT "Making the Windows installer"
  VERBATIM)
add_custom_target(installer ALL DEPENDS ${DREMOLAN_INSTALLER})
