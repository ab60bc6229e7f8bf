// What the uninstaller leaves to a helper: a running exe cannot remove its
// own file, nor so the folder that holds it. The uninstaller puts this
// program into TEMP, opened for deletion on close with the handle
// inherited, and starts it:
//
//   remove_after_exit PROCESS FOLDER
//
// PROCESS is the number of a handle to the uninstaller's process that this
// program inherits. It waits for that process to end, deletes
// FOLDER\uninstall.exe and then FOLDER itself if nothing else is left in
// it, and ends; the system then deletes this program's file. It has no
// window and no console, and reads its arguments in UTF-16, so any
// folder's name arrives whole.

#include <windows.h>

#include <cstdlib>
#include <cwchar>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  // The arguments as the C runtime's start-up split them.
  const int argc = __argc;
  wchar_t** argv = __wargv;
  if (argv == nullptr || argc != 3) return 2;
  const auto uninstaller =
      reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(std::wcstoul(argv[1], nullptr, 10)));
  WaitForSingleObject(uninstaller, INFINITE);
  CloseHandle(uninstaller);
  const wchar_t* folder = argv[2];
  static const wchar_t name[] = L"\\uninstall.exe";
  const size_t length = std::wcslen(folder);
  auto* exe = static_cast<wchar_t*>(
      HeapAlloc(GetProcessHeap(), 0, (length + sizeof name / sizeof *name) * sizeof(wchar_t)));
  if (exe == nullptr) return 2;
  std::wmemcpy(exe, folder, length);
  std::wmemcpy(exe + length, name, sizeof name / sizeof *name);
  // The system may hold an ended process's file for a moment longer.
  for (int attempt = 0; attempt < 50; ++attempt) {
    if (DeleteFileW(exe) || GetLastError() == ERROR_FILE_NOT_FOUND) break;
    Sleep(100);
  }
  return RemoveDirectoryW(folder) ? 0 : 1;
}
