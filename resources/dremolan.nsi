; The Windows installer of the 32-bit program, which runs on every Windows.
; It installs into Program Files, puts a shortcut into the Start menu of
; all users, registers an uninstall entry and installs and uninstalls
; silently with /S. A newer version installs over an older one: the same
; folder, the same entry.
;
; The quiet uninstall that the entry names waits until it is done and leaves
; nothing behind. An NSIS uninstaller started as it is copies itself into
; TEMP, starts the copy and returns at once, and the copy stays there until
; the next restart. Run with _?= it works in place, but cannot remove its
; own exe, and so not the folder either. So the entry runs it through the
; system's cmd.exe: in place and waited for, then its exe and the folder go.
;
; makensis is given the rest:
;   /DVERSION=1.2.3   the program's version
;   /DPUBLISHER=...   who publishes it
;   /DPROGRAM=...     the stripped 32-bit dremolan.exe
;   /DCONSOLE=...     the stripped 32-bit dremolan-hesap.exe, the console calculator
;   /DICON=...        the program's icon (.ico)
;   /DOUTFILE=...     the installer to write
; and for the installer test /DUNCOMPRESSED.
; Nothing in the installer depends on when or where it is built: no file
; times, no date.

Unicode true
; With /DUNCOMPRESSED (the installer test's) its texts can be read.
!ifdef UNCOMPRESSED
  SetCompress off
!else
  SetCompressor /SOLID lzma
!endif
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

; The version information, in Turkish (1055) as the exes' is: the one
; block that Properties > Details reads.
!define TURKISH 1055
VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=${TURKISH} "ProductName" "Dremolan"
VIAddVersionKey /LANG=${TURKISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${TURKISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${TURKISH} "CompanyName" "${PUBLISHER}"
; The copyright of resources/debian/copyright, as in the program's exes
; (cmake/windows-resources.cmake); /DCOPYRIGHT_YEAR and /DCOPYRIGHT_HOLDER.
VIAddVersionKey /LANG=${TURKISH} "LegalCopyright" "© ${COPYRIGHT_YEAR} ${COPYRIGHT_HOLDER}. Tüm hakları saklıdır."
VIAddVersionKey /LANG=${TURKISH} "FileDescription" "Dremolan ${VERSION} kurulumu"
VIAddVersionKey /LANG=${TURKISH} "OriginalFilename" "dremolan-${VERSION}-windows-x86-setup.exe"

!include "MUI2.nsh"
!include "FileFunc.nsh"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\dremolan.exe"
; Texts of our own where NSIS's Turkish ones are wrong.
!define MUI_FINISHPAGE_TITLE "$(FinishTitle)"
!define MUI_FINISHPAGE_TEXT "$(FinishText)"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!define MUI_PAGE_HEADER_SUBTEXT "$(UninstallingText)"
!define MUI_INSTFILESPAGE_FINISHHEADER_TEXT "$(UninstalledTitle)"
!insertmacro MUI_UNPAGE_INSTFILES
; The user's language where it is one of these, Turkish otherwise.
!insertmacro MUI_LANGUAGE "Turkish"
!insertmacro MUI_LANGUAGE "English"

LangString FinishTitle ${LANG_TURKISH} "Dremolan kurulumu tamamlandı"
LangString FinishTitle ${LANG_ENGLISH} "Completing the Dremolan setup"
LangString FinishText ${LANG_TURKISH} "Dremolan ${VERSION} bilgisayarınıza kuruldu.$\r$\n$\r$\nKurulumu kapatmak için Bitir düğmesine tıklayın."
LangString FinishText ${LANG_ENGLISH} "Dremolan ${VERSION} has been installed on your computer.$\r$\n$\r$\nClick Finish to close the setup."
LangString UninstallingText ${LANG_TURKISH} "Lütfen Dremolan kaldırılırken bekleyin."
LangString UninstallingText ${LANG_ENGLISH} "Please wait while Dremolan is being uninstalled."
LangString UninstalledTitle ${LANG_TURKISH} "Kaldırma tamamlandı"
LangString UninstalledTitle ${LANG_ENGLISH} "Uninstallation complete"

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
  ; _?= takes the rest of the line as the folder, unquoted; start /wait
  ; waits for a program with a window, which cmd.exe alone need not.
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" \
    '"$SYSDIR\cmd.exe" /d /s /c "start "" /wait "$INSTDIR\uninstall.exe" /S _?=$INSTDIR&& del /f /q "$INSTDIR\uninstall.exe"&& rmdir "$INSTDIR""'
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
