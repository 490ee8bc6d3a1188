; The Windows installer of vuvuvive: for the current user only, without administrator rights.
;   makensis -DVERSION=<version> -DSTAGE=<folder of the files> -DOUTFILE=<setup.exe> -DICON=<.ico> installer.nsi
; It installs the files of STAGE, Start-menu shortcuts to the window and the web page, and an uninstaller, and registers the
; uninstaller with Windows (under HKCU); the uninstaller removes exactly these again.
; A 64-bit installer, as the programs are.
Target amd64-unicode
ManifestDPIAware true
RequestExecutionLevel user
SetCompressor /SOLID lzma

!include "MUI2.nsh"

!define APPNAME "vuvuvive"
!define DISPLAYNAME "vuvuvive 五格取名"
!define PAGENAME "起名 (vuvuvive)"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${APPNAME}"

Name "${DISPLAYNAME}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${APPNAME}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
VIProductVersion "${VERSION}"
VIAddVersionKey /LANG=2052 "ProductName" "${DISPLAYNAME}"
VIAddVersionKey /LANG=2052 "FileDescription" "${DISPLAYNAME} 安装程序"
VIAddVersionKey /LANG=2052 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=2052 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=2052 "LegalCopyright" "版权所有 2026 vuvuvive 的开发者"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "SimpChinese"

Function .onInit
  SetShellVarContext current
FunctionEnd

Function un.onInit
  SetShellVarContext current
FunctionEnd

Section "vuvuvive"
  SetOutPath "$INSTDIR"
  File "${STAGE}\vuvuvive.exe"
  File "${STAGE}\naming-cli.exe"
  File "${STAGE}\README.txt"
  File "${STAGE}\vuvuvive-web.html"
  !if /FileExists "${STAGE}\LICENSE.txt"
    File "${STAGE}\LICENSE.txt"
  !endif
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortCut "$SMPROGRAMS\${DISPLAYNAME}.lnk" "$INSTDIR\vuvuvive.exe"
  ; The page opens in the user's browser, on its chooser.
  CreateShortCut "$SMPROGRAMS\${PAGENAME}.lnk" "$INSTDIR\vuvuvive-web.html"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${DISPLAYNAME}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\vuvuvive.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "vuvuvive"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  Delete "$SMPROGRAMS\${DISPLAYNAME}.lnk"
  Delete "$SMPROGRAMS\${PAGENAME}.lnk"
  Delete "$INSTDIR\vuvuvive-web.html"
  Delete "$INSTDIR\vuvuvive.exe"
  Delete "$INSTDIR\naming-cli.exe"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\uninstall.exe"
  ; Only an empty folder goes: nothing that the user put there is lost.
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
