// The Win32 window at another DPI: everything rescaled from twips and
// points when the window moves to a monitor of another DPI, and back.

#include "win32_window_test.h"

namespace conformance {
namespace {

// Moved to a monitor of another DPI, the window rescales everything from
// twips and points, and back again; the delta lines follow.
TEST_F(Win32Test, RescalesWhenTheDpiChanges) {
  for (int dpi : {144, 192, 120, SystemDpi()}) {
    SCOPED_TRACE(dpi);
    RECT suggested{40, 30, 40 + MulDiv(440, dpi, 96), 30 + MulDiv(380, dpi, 96)};
    SendMessageW(driver.form().window(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                 reinterpret_cast<LPARAM>(&suggested));
    driver.Pump();
    RECT outer{};
    GetWindowRect(driver.form().window(), &outer);
    EXPECT_EQ(outer.left, 40);
    EXPECT_EQ(outer.top, 30);
    EXPECT_EQ(driver.LayoutDpi(), dpi);
    ExpectControlsWhereTheDefinitionPutsThem(driver);
    driver.ExpectCaptionsFit();
    RedrawWindow(driver.form().window(), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    driver.Pump();
    HWND frame = driver.Handle(Control::Frame1);
    HDC dc = GetDC(frame);
    EXPECT_EQ(GetPixel(dc, driver.form().Pixels(245), driver.form().Pixels(375)), RGB(0, 0, 0));
    ReleaseDC(frame, dc);
  }
}

}  // namespace
}  // namespace conformance
