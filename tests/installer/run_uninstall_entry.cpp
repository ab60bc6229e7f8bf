// Runs a command of the program's uninstall entry as Windows' own settings
// and deployment tools do: reads it from the registry, starts it with
// CreateProcess, waits for that process to end and ends with its exit code.
//
//   run_uninstall_entry KEY VALUE    (say Dremolan QuietUninstallString)

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: run_uninstall_entry KEY VALUE\n");
    return 2;
  }
  const std::string key =
      std::string("Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\") + argv[1];
  // The installer is 32-bit and writes the registry's 32-bit view, which
  // is what this 32-bit program sees.
  HKEY entry = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, KEY_QUERY_VALUE, &entry) != ERROR_SUCCESS) {
    std::fprintf(stderr, "run_uninstall_entry: no key HKLM\\%s\n", key.c_str());
    return 2;
  }
  std::vector<char> command(4096);
  DWORD type = 0;
  DWORD size = static_cast<DWORD>(command.size() - 1);
  const LONG read = RegQueryValueExA(entry, argv[2], nullptr, &type,
                                     reinterpret_cast<BYTE*>(command.data()), &size);
  RegCloseKey(entry);
  if (read != ERROR_SUCCESS || type != REG_SZ) {
    std::fprintf(stderr, "run_uninstall_entry: no text %s in HKLM\\%s\n", argv[2], key.c_str());
    return 2;
  }
  std::printf("running %s\n", command.data());
  std::fflush(stdout);

  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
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
