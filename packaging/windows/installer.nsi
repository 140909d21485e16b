; SPDX-License-Identifier: GPL-3.0-or-later
;
; The trainer's installer for 64-bit Windows, made on Linux with Debian's makensis by
; scripts/windows.sh:
;   makensis -INPUTCHARSET UTF8 -DVERSION=<version> -DSTAGE=<installed folder> -DICON=<program.ico>
;            -DREMOVE=<remove list.nsh> -DOUTFILE=<installer.exe> installer.nsi
; where the remove list holds a Delete line for every file of the installed folder and an
; RMDir line for every folder in it, deepest first.
; It copies the folder that `cmake --install` filled into Program Files, adds a Start-menu
; shortcut, a desktop shortcut and an uninstaller entry in Programs and Features, and runs
; silently with /S (the uninstaller too).

!ifndef VERSION | STAGE | ICON | REMOVE | OUTFILE
  !error "VERSION, STAGE, ICON, REMOVE and OUTFILE must be given with -D"
!endif

!define PROGRAM "spelling-trainer.exe"
!define NAME_RU "Тренажёр правописания"
!define NAME_EN "Spelling Trainer"
!define PUBLISHER "Spelling Trainer developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\SpellingTrainer"

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin

Name "${NAME_RU}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${NAME_EN}"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
Icon "${ICON}"
UninstallIcon "${ICON}"
BrandingText "${NAME_RU} ${VERSION}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1049 "ProductName" "${NAME_RU}"
VIAddVersionKey /LANG=1049 "FileDescription" "${NAME_RU}: установка"
VIAddVersionKey /LANG=1049 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1049 "LegalCopyright" "GNU GPL 3.0 or later"

!include "MUI2.nsh"
!include "x64.nsh"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\${PROGRAM}"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${STAGE}\LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Russian"

Function .onInit
  ${IfNot} ${RunningX64}
    MessageBox MB_ICONSTOP "Программе нужна 64-разрядная Windows."
    Abort
  ${EndIf}
  SetRegView 64
  ; Shortcuts for every user of the computer.
  SetShellVarContext all
FunctionEnd

Function un.onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Section "Install"
  SetOutPath "$INSTDIR"
  File /r "${STAGE}\*.*"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateShortCut "$SMPROGRAMS\${NAME_RU}.lnk" "$INSTDIR\${PROGRAM}" "" "$INSTDIR\${PROGRAM}" 0
  CreateShortCut "$DESKTOP\${NAME_RU}.lnk" "$INSTDIR\${PROGRAM}" "" "$INSTDIR\${PROGRAM}" 0

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${NAME_RU} (${NAME_EN})"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${PROGRAM},0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  Delete "$SMPROGRAMS\${NAME_RU}.lnk"
  Delete "$DESKTOP\${NAME_RU}.lnk"
  ; Only what the installer put there.
  !include "${REMOVE}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
