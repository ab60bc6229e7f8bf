// A program that imports two functions Windows XP does not have, for the
// import check to refuse.

#include <windows.h>

int main() {
  wchar_t separator[8];
  const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8);
  return static_cast<int>(GetTickCount64() % 2) + length;
}
