// A program that imports by name comctl32's subclass functions, which the
// comctl32.dll 5.82 of Windows XP exports by ordinal only, for the import
// check to refuse.

#include <windows.h>
#include <commctrl.h>

namespace {

LRESULT CALLBACK Pass(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR, DWORD_PTR) {
  return DefSubclassProc(hwnd, message, wparam, lparam);
}

}  // namespace

int main() {
  HWND window = GetDesktopWindow();
  return SetWindowSubclass(window, Pass, 1, 0) + RemoveWindowSubclass(window, Pass, 1);
}
