// The floor for the Windows program's start: a window of the calculator's
// size, with its resources (icon, manifest, version), that draws one line
// of text. The Wine start-up benchmark (bench/wine_start) measures it beside
// the program. Each option adds one step of the program's own set-up before
// the window is made, so that the benchmark can tell what each costs, and
// loads the DLL the step needs for it: without options it imports only
// kernel32, user32 and gdi32.
//
//   bare_win32 [--common-controls] [--com] [--accessibility] [--font]
//
//   --common-controls  InitCommonControlsEx with the program's classes
//   --com              CoInitializeEx, a single-threaded apartment
//   --accessibility    the accessibility services' object (oleacc), made
//                      as the program makes it for its first description
//   --font             the text drawn in the program's face, the Turkish
//                      "MS Sans Serif" of 8 points, not the system's font
//                      (Wine sets up its fonts at a process's first face)

#include <windows.h>
#include <commctrl.h>
#include <initguid.h>
#include <oleacc.h>

#include <cstring>
#include <cwchar>

namespace {

// The calculator's client area, 6405 by 2505 twips, at 96 dpi.
constexpr int kClientWidth = 427;
constexpr int kClientHeight = 167;

HFONT font = nullptr;  // the system's font unless --font

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window, &paint);
      RECT client;
      GetClientRect(window, &client);
      HGDIOBJ old = font != nullptr ? SelectObject(dc, font) : nullptr;
      DrawTextW(dc, L"Dremolan", -1, &client, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
      if (old != nullptr) SelectObject(dc, old);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, message, wparam, lparam);
  }
}

// A function of a DLL, which is loaded for it.
template <typename Function>
Function Load(const wchar_t* dll, const char* name) {
  return reinterpret_cast<Function>(
      reinterpret_cast<void (*)()>(GetProcAddress(LoadLibraryW(dll), name)));
}

bool Has(int argc, char** argv, const char* option) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], option) == 0) return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (Has(argc, argv, "--common-controls")) {
    INITCOMMONCONTROLSEX common{sizeof common, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
    Load<BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*)>(L"comctl32.dll",
                                                     "InitCommonControlsEx")(&common);
  }
  if (Has(argc, argv, "--com")) {
    Load<HRESULT(WINAPI*)(void*, DWORD)>(L"ole32.dll", "CoInitializeEx")(nullptr,
                                                                         COINIT_APARTMENTTHREADED);
  }
  IAccPropServices* services = nullptr;
  if (Has(argc, argv, "--accessibility")) {
    using CreateInstance = HRESULT(WINAPI*)(REFCLSID, IUnknown*, DWORD, REFIID, void**);
    Load<CreateInstance>(L"ole32.dll", "CoCreateInstance")(
        CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
        reinterpret_cast<void**>(&services));
  }

  if (Has(argc, argv, "--font")) {
    LOGFONTW face{};
    face.lfHeight = -MulDiv(8, 96, 72);
    face.lfCharSet = TURKISH_CHARSET;
    std::wcscpy(face.lfFaceName, L"MS Sans Serif");
    font = CreateFontIndirectW(&face);
  }

  HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof window_class;
  window_class.lpfnWndProc = WindowProc;
  window_class.hInstance = instance;
  window_class.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
  window_class.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // the arrow
  window_class.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  window_class.lpszClassName = L"BareWin32";
  RegisterClassExW(&window_class);

  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
  RECT frame{0, 0, kClientWidth, kClientHeight};
  AdjustWindowRect(&frame, style, FALSE);
  HWND window = CreateWindowExW(0, L"BareWin32", L"Dremolan", style, CW_USEDEFAULT, CW_USEDEFAULT,
                                frame.right - frame.left, frame.bottom - frame.top, nullptr,
                                nullptr, instance, nullptr);
  ShowWindow(window, SW_SHOWNORMAL);
  UpdateWindow(window);

  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  if (services != nullptr) services->Release();
  if (font != nullptr) DeleteObject(font);
  return 0;
}
