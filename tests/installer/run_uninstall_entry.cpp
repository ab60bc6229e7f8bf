// Runs a command of the program's uninstall entry as Windows' own settings
// and deployment tools do: reads it from the registry, starts it with
// CreateProcess, waits for that process to end and ends with its exit code.
// With --command it runs the command line given instead, as one text, so
// that a program gets it exactly as written (the installer's /D= wants its
// folder unquoted, which Wine's own start would quote).
//
//   run_uninstall_entry HKLM|HKCU KEY VALUE    (say HKLM Dremolan QuietUninstallString)
//   run_uninstall_entry --command "COMMAND LINE"
//
// Everything is read and passed on in UTF-16, so a folder's Turkish letters
// arrive whole.

#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

// The command of value NAME in the uninstall entry KEY, or empty.
std::wstring EntryCommand(HKEY root, const wchar_t* key_name, const wchar_t* name) {
  const std::wstring key =
      std::wstring(L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\") + key_name;
  // The installer is 32-bit and writes the registry's 32-bit view, which
  // is what this 32-bit program sees.
  HKEY entry = nullptr;
  if (RegOpenKeyExW(root, key.c_str(), 0, KEY_QUERY_VALUE, &entry) != ERROR_SUCCESS) {
    std::fwprintf(stderr, L"run_uninstall_entry: no key %ls\n", key.c_str());
    return L"";
  }
  std::vector<wchar_t> command(4096);
  DWORD type = 0;
  DWORD size = static_cast<DWORD>((command.size() - 1) * sizeof(wchar_t));
  const LONG read =
      RegQueryValueExW(entry, name, nullptr, &type, reinterpret_cast<BYTE*>(command.data()), &size);
  RegCloseKey(entry);
  if (read != ERROR_SUCCESS || type != REG_SZ) {
    std::fwprintf(stderr, L"run_uninstall_entry: no text %ls in %ls\n", name, key.c_str());
    return L"";
  }
  return command.data();
}

}  // namespace

int main() {
  int argc = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  std::wstring command;
  if (argv != nullptr && argc == 3 && std::wcscmp(argv[1], L"--command") == 0) {
    command = argv[2];
  } else if (argv != nullptr && argc == 4 &&
             (std::wcscmp(argv[1], L"HKLM") == 0 || std::wcscmp(argv[1], L"HKCU") == 0)) {
    const HKEY root = std::wcscmp(argv[1], L"HKLM") == 0 ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
    command = EntryCommand(root, argv[2], argv[3]);
    if (command.empty()) return 2;
  } else {
    std::fprintf(stderr,
                 "usage: run_uninstall_entry HKLM|HKCU KEY VALUE\n"
                 "       run_uninstall_entry --command \"COMMAND LINE\"\n");
    return 2;
  }
  // Said in UTF-8, which Wine passes on as it is.
  std::string said(
      WideCharToMultiByte(CP_UTF8, 0, command.c_str(), -1, nullptr, 0, nullptr, nullptr), '\0');
  WideCharToMultiByte(CP_UTF8, 0, command.c_str(), -1, said.data(), static_cast<int>(said.size()),
                      nullptr, nullptr);
  std::printf("running %s\n", said.c_str());
  std::fflush(stdout);

  std::vector<wchar_t> line(command.begin(), command.end());
  line.push_back(L'\0');
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process)) {
    std::fprintf(stderr, "run_uninstall_entry: cannot start it, error %lu\n", GetLastError());
    return 2;
  }
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD status = 2;
  GetExitCodeProcess(process.hProcess, &status);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return static_cast<int>(status);
}
