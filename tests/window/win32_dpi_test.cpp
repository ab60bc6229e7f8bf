// The Win32 window at another DPI: everything rescaled from twips and
// points when the window moves to a monitor of another DPI, and back.

#include "win32_window_fixture.h"

namespace window_test {
namespace {

// Moved to a monitor of another DPI, the window rescales everything from
// twips and points, and back again; the delta lines follow.
TEST_F(Win32WindowTest, RescalesWhenTheDpiChanges) {
  for (int dpi : {144, 192, 120, SystemDpi()}) {
    SCOPED_TRACE(dpi);
    RECT suggested{40, 30, 40 + MulDiv(440, dpi, 96), 30 + MulDiv(380, dpi, 96)};
    SendMessageW(form_->window(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                 reinterpret_cast<LPARAM>(&suggested));
    Pump();
    RECT outer{};
    GetWindowRect(form_->window(), &outer);
    EXPECT_EQ(outer.left, 40);
    EXPECT_EQ(outer.top, 30);
    ExpectGeometryAt(dpi);
    ExpectCaptionsFit();
    RedrawWindow(form_->window(), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    Pump();
    HWND frame = Handle(Control::Frame1);
    HDC dc = GetDC(frame);
    EXPECT_EQ(GetPixel(dc, form_->Pixels(245), form_->Pixels(375)), RGB(0, 0, 0));
    ReleaseDC(frame, dc);
  }
}

}  // namespace
}  // namespace window_test
