; The Windows installer of the 32-bit program, which runs on every Windows.
; It installs into Program Files, puts a shortcut into the Start menu of
; all users, registers an uninstall entry and installs and uninstalls
; silently with /S. A newer version installs over an older one: the same
; folder, the same entry.
;
; makensis is given the rest:
;   /DVERSION=1.2.3   the program's version
;   /DPUBLISHER=...   who publishes it
;   /DPROGRAM=...     the stripped 32-bit dremolan.exe
;   /DCONSOLE=...     the stripped 32-bit dremolan-hesap.exe, the console calculator
;   /DICON=...        the program's icon (.ico)
;   /DOUTFILE=...     the installer to write
; Nothing in the installer depends on when or where it is built: no file
; times, no date.

Unicode true
SetCompressor /SOLID lzma
SetDateSave off
ManifestDPIAware true
RequestExecutionLevel admin

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Dremolan"

Name "Dremolan ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES\Dremolan"
; An upgrade goes where the installed version is.
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "Dremolan ${VERSION}"

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=0 "ProductName" "Dremolan"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=0 "LegalCopyright" "${PUBLISHER}"
VIAddVersionKey /LANG=0 "FileDescription" "Dremolan ${VERSION} kurulumu"

!include "MUI2.nsh"
!include "FileFunc.nsh"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\dremolan.exe"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; The user's language where it is one of these, Turkish otherwise.
!insertmacro MUI_LANGUAGE "Turkish"
!insertmacro MUI_LANGUAGE "English"

Section
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  File "/oname=dremolan.exe" "${PROGRAM}"
  File "/oname=dremolan-hesap.exe" "${CONSOLE}"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\Dremolan.lnk" "$INSTDIR\dremolan.exe" "" "$INSTDIR\dremolan.exe" 0

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Dremolan"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\dremolan.exe,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
  SetShellVarContext all
  Delete "$SMPROGRAMS\Dremolan.lnk"
  Delete "$INSTDIR\dremolan.exe"
  Delete "$INSTDIR\dremolan-hesap.exe"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
