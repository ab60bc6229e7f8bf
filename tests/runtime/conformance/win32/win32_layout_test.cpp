// What the Win32 window adds to the shared layout cases: its layout DPI is
// the system's, every caption fits in its own font, the one tool tip, and
// the Turkish letters in the window's font.

#include "win32_window_test.h"

#include <commctrl.h>

#include <cstdio>

#include "runtime/win32/win32_text.h"

namespace conformance {
namespace {

using runtime::win32::Narrow;
using runtime::win32::Widen;

TEST_F(Win32Test, LaysOutAtTheSystemDpiWithEveryCaptionFitting) {
  EXPECT_EQ(driver.LayoutDpi(), SystemDpi());
  driver.ExpectCaptionsFit();
}

TEST_F(Win32Test, TheCreditLineHasTheOnlyToolTip) {
  HWND tips = driver.ToolTips();
  ASSERT_NE(tips, nullptr);
  EXPECT_EQ(SendMessageW(tips, TTM_GETTOOLCOUNT, 0, 0), 1);
}

// The face Windows picks for the window's font and the Turkish character
// set has the Turkish letters, whatever the user's code page.
TEST_F(Win32Test, FontHoldsTheTurkishLetters) {
  HWND label = driver.Handle(Control::Label2);  // "Boru Uzunluğu :"
  HDC dc = GetDC(label);
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)));
  wchar_t face[LF_FACESIZE] = {};
  GetTextFaceW(dc, LF_FACESIZE, face);
  std::printf("the window's font is drawn with %s\n", Narrow(face).c_str());
  EXPECT_EQ(GetTextCharset(dc), TURKISH_CHARSET);
  const std::wstring letters = Widen("ğĞıİşŞçÇöÖüÜ");
  std::vector<WORD> glyphs(letters.size());
  const DWORD found = GetGlyphIndicesW(dc, letters.c_str(), static_cast<int>(letters.size()),
                                       glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS);
  EXPECT_EQ(found, letters.size());
  for (std::size_t i = 0; i < glyphs.size(); ++i) EXPECT_NE(glyphs[i], 0xFFFF) << i;
  SelectObject(dc, old);
  ReleaseDC(label, dc);
}

}  // namespace
}  // namespace conformance
