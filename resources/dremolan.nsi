; The Windows installer of the 32-bit program, which runs on every Windows.
; It installs for all users (into Program Files, administrator rights
; needed) or for the current user alone (into the user's own programs
; folder, %LOCALAPPDATA%\Programs, without administrator rights): a page
; asks an administrator which, /AllUsers and /CurrentUser choose it on the
; command line, and a user without the rights gets the second. It puts a
; shortcut into the Start menu, registers an uninstall entry (HKLM or HKCU)
; and installs and uninstalls silently with /S. A newer version installs
; over an older one: the same folder, the same entry; an older one over a
; newer is refused.
;
; A failed install says so with a non-zero exit status (2) and leaves
; nothing behind: each file goes in under a temporary name first and takes
; its own name once every one of them is written; the shortcut and the
; entry follow, each step checked, and a failure at any of them takes back
; what this run put in place.
;
; The uninstall entry's commands run the uninstaller in place (_?=, taken
; by NSIS as the rest of the line, unquoted), without a shell between, so
; no character of the folder's name means anything to anyone: the command
; returns when it is done, with its status. An uninstaller cannot remove
; its own exe while it runs, so it hands that and the folder to a small
; helper in TEMP (remove_after_exit.cpp), which waits for it to end; the
; helper's file is opened for deletion on close, the handle inherited by
; the helper itself, and so goes away when the helper ends in turn.
;
; makensis is given the rest:
;   /DVERSION=1.2.3   the program's version
;   /DPUBLISHER=...   who publishes it
;   /DPROGRAM=...     the stripped 32-bit dremolan.exe
;   /DCONSOLE=...     the stripped 32-bit dremolan-hesap.exe, the console calculator
;   /DREMOVER=...     remove_after_exit.exe, the uninstaller's helper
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

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Dremolan"

Name "Dremolan ${VERSION}"
OutFile "${OUTFILE}"
; No InstallDir: the install mode gives the folder, unless /D= names one.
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

; The install modes: for all users where the rights allow it, the page to
; choose, /AllUsers and /CurrentUser.
!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_INSTDIR "Dremolan"
; An upgrade goes where the installed version is.
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INSTALLMODE_FUNCTION KeepCommandLineFolder
!define MULTIUSER_INIT_FUNCTIONQUIT QuitFailed
!include "MultiUser.nsh"
!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "WordFunc.nsh"
!include "LogicLib.nsh"
!include "WinVer.nsh"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
; Cancel asks first.
!define MUI_ABORTWARNING
!define MUI_UNABORTWARNING
; The box to start the program is left unticked, and what it starts runs
; as the user, not with the installer's rights (StartProgram).
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_NOTCHECKED
!define MUI_FINISHPAGE_RUN_FUNCTION StartProgram
; Texts of our own where NSIS's Turkish ones are wrong.
!define MUI_FINISHPAGE_TITLE "$(FinishTitle)"
!define MUI_FINISHPAGE_TEXT "$(FinishText)"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!define MUI_PAGE_HEADER_SUBTEXT "$(UninstallingText)"
!define MUI_INSTFILESPAGE_FINISHHEADER_TEXT "$(UninstalledTitle)"
!insertmacro MUI_UNPAGE_INSTFILES
; The user's language where it is one of these, Turkish otherwise. Turkish
; texts NSIS lacks or has wrong, given before its own are read.
!define MULTIUSER_TEXT_INSTALLMODE_TITLE "Kimin için kurulacağını seçin"
!define MULTIUSER_TEXT_INSTALLMODE_SUBTITLE "Dremolan yalnızca sizin için mi, bu bilgisayarı kullanan herkes için mi kurulsun?"
!define MULTIUSER_INNERTEXT_INSTALLMODE_TOP "Dremolan'ı yalnızca kendiniz için ya da bu bilgisayarın bütün kullanıcıları için kurabilirsiniz. Yalnızca sizin için kurulan Dremolan yönetici hakkı olmadan kaldırılabilir. $(^ClickNext)"
!define MULTIUSER_INNERTEXT_INSTALLMODE_ALLUSERS "Bu bilgisayarı kullanan herkes için kur"
!define MULTIUSER_INNERTEXT_INSTALLMODE_CURRENTUSER "Yalnızca benim için kur"
!define MUI_UNTEXT_ABORTWARNING "Dremolan'ın kaldırılmasından vazgeçmek istediğinize emin misiniz?"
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
LangString NewerInstalled ${LANG_TURKISH} "Bu bilgisayarda Dremolan'ın daha yeni bir sürümü ($0) kurulu. Dremolan ${VERSION} onun yerine kurulamaz; bu sürümü kurmak için önce onu kaldırın."
LangString NewerInstalled ${LANG_ENGLISH} "A newer version of Dremolan ($0) is installed on this computer. Dremolan ${VERSION} cannot replace it; uninstall it first to install this version."
LangString ProgramRunning ${LANG_TURKISH} "Dremolan çalışıyor ($0 kullanımda). Dremolan'ı kapatın ve Yeniden Dene'ye tıklayın."
LangString ProgramRunning ${LANG_ENGLISH} "Dremolan is running ($0 is in use). Close Dremolan and click Retry."
LangString CannotWrite ${LANG_TURKISH} "$0 yazılamadı. Dremolan kurulamadı; bilgisayarınızda hiçbir şey değişmedi."
LangString CannotWrite ${LANG_ENGLISH} "Cannot write $0. Dremolan was not installed; nothing on your computer was changed."
LangString CannotRemove ${LANG_TURKISH} "$0 silinemedi. Dremolan kaldırılamadı."
LangString CannotRemove ${LANG_ENGLISH} "Cannot delete $0. Dremolan was not uninstalled."

!define SHORTCUT "$SMPROGRAMS\Dremolan.lnk"
!define SHORTCUT_DESCRIPTION "Basınçlı havanın borudaki basınç kaybını hesaplar"
; The files it installs; while one is written, its name has STAGED before it.
!define PROGRAM_EXE "dremolan.exe"
!define CONSOLE_EXE "dremolan-hesap.exe"
!define UNINSTALLER_EXE "uninstall.exe"
!define STAGED "~yeni-"

Var CommandLineFolder
Var NewEntry
Var NewFiles
Var UninstallerFolder

; /D= wins over the folder the install mode would choose.
Function KeepCommandLineFolder
  ${If} $CommandLineFolder != ""
    StrCpy $INSTDIR $CommandLineFolder
  ${EndIf}
FunctionEnd

; What a failed start says to whoever ran the installer.
Function QuitFailed
  SetErrorLevel 2
  Quit
FunctionEnd

; A newer version already installed in this mode is not replaced.
Function CheckNoNewerInstalled
  ReadRegStr $0 SHCTX "${UNINSTALL_KEY}" "DisplayVersion"
  ${If} $0 != ""
    ${VersionCompare} $0 "${VERSION}" $1
    ${If} $1 == 1
      MessageBox MB_OK|MB_ICONSTOP "$(NewerInstalled)" /SD IDOK
      Call QuitFailed
    ${EndIf}
  ${EndIf}
FunctionEnd

; Waits until none of the program's exes in $INSTDIR is running: an exe
; that runs cannot be opened for writing. Asks the user to close it and
; retry; silently, or when the user cancels, fails with FAILURE.
!macro DEFINE_ENSURE_CLOSED PREFIX FAILURE
  Function ${PREFIX}EnsureClosed
    retry:
    ${ForEach} $1 0 1 + 1
      ${If} $1 == 0
        StrCpy $0 "$INSTDIR\${PROGRAM_EXE}"
      ${Else}
        StrCpy $0 "$INSTDIR\${CONSOLE_EXE}"
      ${EndIf}
      ${If} ${FileExists} $0
        ClearErrors
        FileOpen $2 $0 a
        ${If} ${Errors}
          MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(ProgramRunning)" /SD IDCANCEL IDRETRY retry
          DetailPrint "$(ProgramRunning)"
          Call ${PREFIX}${FAILURE}
        ${EndIf}
        FileClose $2
      ${EndIf}
    ${Next}
  FunctionEnd
!macroend

Function .onInit
  ; Empty unless /D= gave it.
  StrCpy $CommandLineFolder $INSTDIR
  !insertmacro MULTIUSER_INIT
  Call CheckNoNewerInstalled
FunctionEnd

; Takes back what this run put in place, says why ($0 the file), and ends
; the install with status 2. An upgrade keeps the installed version's
; files and entry; the new files under their temporary names go.
Function InstallFailed
  Delete "$INSTDIR\${STAGED}${PROGRAM_EXE}"
  Delete "$INSTDIR\${STAGED}${CONSOLE_EXE}"
  Delete "$INSTDIR\${STAGED}${UNINSTALLER_EXE}"
  ${If} $NewEntry == 1
    Delete "${SHORTCUT}"
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"
  ${EndIf}
  ${If} $NewFiles == 1
    Delete "$INSTDIR\${PROGRAM_EXE}"
    Delete "$INSTDIR\${CONSOLE_EXE}"
    Delete "$INSTDIR\${UNINSTALLER_EXE}"
  ${EndIf}
  ; Only if empty: never a file that is not ours.
  RMDir "$INSTDIR"
  DetailPrint "$(CannotWrite)"
  MessageBox MB_OK|MB_ICONSTOP "$(CannotWrite)" /SD IDOK
  SetErrorLevel 2
  Abort
FunctionEnd
!insertmacro DEFINE_ENSURE_CLOSED "" InstallFailed

; Gives the file under its temporary name its own, in place of the old one.
!macro PUT_IN_PLACE NAME
  StrCpy $0 "$INSTDIR\${NAME}"
  ClearErrors
  Delete "$INSTDIR\${NAME}"
  Rename "$INSTDIR\${STAGED}${NAME}" "$INSTDIR\${NAME}"
  ${If} ${Errors}
    Call InstallFailed
  ${EndIf}
!macroend

Section
  ; The mode may have changed on its page.
  Call CheckNoNewerInstalled
  ; What a failure takes back: an entry and shortcut only where none was,
  ; the files only where no program was.
  StrCpy $NewEntry 0
  ReadRegStr $0 SHCTX "${UNINSTALL_KEY}" "DisplayName"
  ${If} $0 == ""
    StrCpy $NewEntry 1
  ${EndIf}
  StrCpy $NewFiles 1
  ${If} ${FileExists} "$INSTDIR\${PROGRAM_EXE}"
    StrCpy $NewFiles 0
  ${EndIf}
  Call EnsureClosed

  StrCpy $0 "$INSTDIR"
  ClearErrors
  CreateDirectory "$INSTDIR"
  ${IfNot} ${FileExists} "$INSTDIR\*.*"
    Call InstallFailed
  ${EndIf}
  SetOutPath "$INSTDIR"
  StrCpy $0 "$INSTDIR\${PROGRAM_EXE}"
  File "/oname=${STAGED}${PROGRAM_EXE}" "${PROGRAM}"
  ${If} ${Errors}
    Call InstallFailed
  ${EndIf}
  StrCpy $0 "$INSTDIR\${CONSOLE_EXE}"
  File "/oname=${STAGED}${CONSOLE_EXE}" "${CONSOLE}"
  ${If} ${Errors}
    Call InstallFailed
  ${EndIf}
  StrCpy $0 "$INSTDIR\${UNINSTALLER_EXE}"
  WriteUninstaller "$INSTDIR\${STAGED}${UNINSTALLER_EXE}"
  ${If} ${Errors}
    Call InstallFailed
  ${EndIf}
  !insertmacro PUT_IN_PLACE "${PROGRAM_EXE}"
  !insertmacro PUT_IN_PLACE "${CONSOLE_EXE}"
  !insertmacro PUT_IN_PLACE "${UNINSTALLER_EXE}"

  ; Every file is in place: now the shortcut and the entry.
  StrCpy $0 "${SHORTCUT}"
  ClearErrors
  CreateShortcut "${SHORTCUT}" "$INSTDIR\${PROGRAM_EXE}" "" "$INSTDIR\${PROGRAM_EXE}" 0 \
    SW_SHOWNORMAL "" "${SHORTCUT_DESCRIPTION}"
  ${If} ${Errors}
    Call InstallFailed
  ${EndIf}
  ${If} $MultiUser.InstallMode == AllUsers
    StrCpy $0 "HKLM\${UNINSTALL_KEY}"
  ${Else}
    StrCpy $0 "HKCU\${UNINSTALL_KEY}"
  ${EndIf}
  ${GetSize} "$INSTDIR" "/S=0K" $1 $2 $3
  ClearErrors
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "Dremolan"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${PROGRAM_EXE},0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  ; In place and waited for (_?= takes the rest of the line as the folder):
  ; a plain command line, for CreateProcess as much as for a shell.
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER_EXE}" _?=$INSTDIR'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER_EXE}" /S _?=$INSTDIR'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $1
  ${If} ${Errors}
    Call InstallFailed
  ${EndIf}
SectionEnd

; The Finish page's box: an installer running with administrator rights
; asks the desktop's Explorer to start the program, which then runs as the
; user who is logged in, like any program started from the Start menu.
Function StartProgram
  ${If} $MultiUser.Privileges == Admin
  ${AndIf} ${AtLeastWinVista}
    Exec '"$WINDIR\explorer.exe" "$INSTDIR\${PROGRAM_EXE}"'
  ${Else}
    Exec '"$INSTDIR\${PROGRAM_EXE}"'
  ${EndIf}
FunctionEnd

; The uninstaller.

Function un.UninstallFailed
  DetailPrint "$(CannotRemove)"
  MessageBox MB_OK|MB_ICONSTOP "$(CannotRemove)" /SD IDOK
  SetErrorLevel 2
  Abort
FunctionEnd
!insertmacro DEFINE_ENSURE_CLOSED "un." UninstallFailed

; Starts the helper in TEMP that removes this exe and the folder once this
; process has ended. The helper's file is opened for deletion on close and
; the handle inherited by the helper: the system deletes the file when the
; helper ends. Where that fails, both go at the next restart.
Function un.HandOverRemoval
  System::Call 'kernel32::GetCurrentProcessId() i .r1'
  StrCpy $2 "$TEMP\dremolan-kaldir-$1.exe"
  ; This process, by a handle the helper inherits and waits on
  ; (SYNCHRONIZE, inheritable).
  System::Call 'kernel32::GetCurrentProcess() p .R0'
  System::Call 'kernel32::DuplicateHandle(p R0, p R0, p R0, *p .R1, i 0x00100000, i 1, i 0) i .R2'
  ${If} $R2 = 0
    Goto at_restart
  ${EndIf}
  ClearErrors
  File "/oname=$2" "${REMOVER}"
  ${If} ${Errors}
    Goto at_restart
  ${EndIf}
  ; SECURITY_ATTRIBUTES with bInheritHandle; GENERIC_READ, FILE_SHARE_READ,
  ; OPEN_EXISTING, FILE_FLAG_DELETE_ON_CLOSE.
  System::Call '*(i 12, p 0, i 1) p .r3'
  System::Call 'kernel32::CreateFileW(w r2, i 0x80000000, i 1, p r3, i 3, i 0x04000000, p 0) p .r4'
  System::Free $3
  ${If} $4 = -1
    Delete "$2"
    Goto at_restart
  ${EndIf}
  ; STARTUPINFOW (68 bytes) and PROCESS_INFORMATION (16 bytes), zeroed.
  System::Call '*(i 68, i, i, i, i, i, i, i, i, i, i, i, i, i, i, i, i) p .r5'
  System::Call '*(p, p, i, i) p .r6'
  StrCpy $8 '"$2" $R1 "$INSTDIR"'
  System::Call 'kernel32::CreateProcessW(p 0, w r8, p 0, p 0, i 1, i 0, p 0, w "$TEMP", p r5, p r6) i .r7'
  ${If} $7 <> 0
    System::Call '*$6(p .r8, p .r9)'
    System::Call 'kernel32::CloseHandle(p r8)'
    System::Call 'kernel32::CloseHandle(p r9)'
  ${EndIf}
  System::Free $5
  System::Free $6
  ; This process's own handle stays open until it ends.
  ${If} $7 <> 0
    Return
  ${EndIf}
  System::Call 'kernel32::CloseHandle(p r4)'
  at_restart:
  Delete /REBOOTOK "$INSTDIR\${UNINSTALLER_EXE}"
  RMDir /REBOOTOK "$INSTDIR"
FunctionEnd

Function un.onInit
  ; The mode is the one of the entry that names this folder.
  StrCpy $UninstallerFolder $INSTDIR
  !insertmacro MULTIUSER_UNINIT
  ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
  ReadRegStr $1 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 == $UninstallerFolder
    Call un.MultiUser.InstallMode.CurrentUser
  ${ElseIf} $1 == $UninstallerFolder
    Call un.MultiUser.InstallMode.AllUsers
  ${EndIf}
  StrCpy $INSTDIR $UninstallerFolder
FunctionEnd

Section "Uninstall"
  Call un.EnsureClosed
  ${ForEach} $1 0 2 + 1
    ${If} $1 == 0
      StrCpy $0 "${SHORTCUT}"
    ${ElseIf} $1 == 1
      StrCpy $0 "$INSTDIR\${PROGRAM_EXE}"
    ${Else}
      StrCpy $0 "$INSTDIR\${CONSOLE_EXE}"
    ${EndIf}
    ClearErrors
    Delete $0
    ${If} ${Errors}
      Call un.UninstallFailed
    ${EndIf}
  ${Next}
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd

Function un.onUninstSuccess
  Call un.HandOverRemoval
FunctionEnd
