// The Win32 window against its definition: size, geometry, captions, fonts,
// focus, tab order, the lists, the tool tip, the delta lines and what
// assistive technology is told.

#include <cstdio>
#include <cstdlib>

#include "win32_window_fixture.h"

namespace window_test {
namespace {

// At the DPI Windows gives (96, or 144 when ctest sets the prefix so).
TEST_F(Win32WindowTest, ControlsStandWhereTheDefinitionPutsThem) {
  const auto& definition = window::Form1Definition();
  const int dpi = SystemDpi();
  // EXPECTED_DPI is optional. When it is unset the comparison is left out and the rest of the test
  // runs at whatever DPI the system reports.
  const char* expected_dpi = std::getenv("EXPECTED_DPI");
  if (expected_dpi != nullptr) {
    EXPECT_EQ(dpi, std::atoi(expected_dpi));
  }
  ExpectGeometryAt(dpi);
  ExpectCaptionsFit();
  RECT client{};
  GetClientRect(form_->window(), &client);
  // MulDiv rounds to the nearest pixel, so at 144 dpi the 6405 twips come to 640.5 and the client
  // area has to be 641 wide.
  EXPECT_EQ(client.right, MulDiv(6405, dpi, 1440));  // 427 at 96 dpi
  wchar_t title[64] = {};
  GetWindowTextW(form_->window(), title, 64);
  EXPECT_EQ(Narrow(title), "Dremolan");

  for (std::size_t i = 0; i < definition.controls.size(); ++i) {
    const auto& c = definition.controls[i];
    SCOPED_TRACE(std::string(c.name));
    // Text boxes and combo boxes are left out because their text is what the user enters, not a
    // caption.
    if (c.kind != runtime::ControlKind::ComboBox && c.kind != runtime::ControlKind::TextBox) {
      // The cast from the loop index works because the values of Control follow the order of the
      // definition's controls.
      EXPECT_EQ(TextOf(Control(i)), std::string(c.caption));
    }
    EXPECT_TRUE(IsWindowVisible(form_->control({i})));
  }
}

// Relies on SetUp having started the form and pumped its messages, with nothing typed yet.
TEST_F(Win32WindowTest, StartsEmptyWithTheFocusInTheFlowEntry) {
  EXPECT_TRUE(HasFocus(Control::Text1));
  for (Control c :
       {Control::Text1, Control::Text2, Control::Combo1, Control::Combo2, Control::Label10}) {
    EXPECT_EQ(TextOf(c), "");
  }
  // CB_ERR is how a combo box says that no item is selected, which an empty edit field alone would
  // not prove.
  EXPECT_EQ(SendMessageW(Handle(Control::Combo1), CB_GETCURSEL, 0, 0), CB_ERR);
  EXPECT_EQ(SendMessageW(Handle(Control::Combo2), CB_GETCURSEL, 0, 0), CB_ERR);
  EXPECT_NE(GetWindowLongW(Handle(Control::Label10), GWL_STYLE) & WS_BORDER, 0);
  EXPECT_EQ(GetWindowLongW(Handle(Control::Command1), GWL_STYLE) & BS_DEFPUSHBUTTON, 0);
}

// Starts from the initial focus in Text1, so the fifth Tab has to wrap round to it.
TEST_F(Win32WindowTest, TabGoesThroughTheEntriesAndTheButtonAndBack) {
  for (Control next :
       {Control::Text2, Control::Combo1, Control::Combo2, Control::Command1, Control::Text1}) {
    Key(VK_TAB);
    EXPECT_TRUE(HasFocus(next)) << static_cast<int>(next);
  }
}

TEST_F(Win32WindowTest, ListsHoldTheCatalogueAndThePressures) {
  // CB_GETLBTEXT is not told the size of the buffer, so an item must stay shorter than 64
  // characters, its terminator included.
  auto item = [this](Control combo, int index) {
    wchar_t text[64] = {};
    SendMessageW(Handle(combo), CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text));
    return Narrow(text);
  };
  // The count is asserted, not just expected, because the lines below read items up to index 13.
  ASSERT_EQ(SendMessageW(Handle(Control::Combo1), CB_GETCOUNT, 0, 0), 14);
  EXPECT_EQ(item(Control::Combo1, 0), "6.2  (1/8\", DN 6)");
  EXPECT_EQ(item(Control::Combo1, 8), "53.0  (2\", DN 50)");
  EXPECT_EQ(item(Control::Combo1, 13), "155.4  (6\", DN 150)");
  ASSERT_EQ(SendMessageW(Handle(Control::Combo2), CB_GETCOUNT, 0, 0), 27);
  EXPECT_EQ(item(Control::Combo2, 0), " 3");
  EXPECT_EQ(item(Control::Combo2, 26), " 16");
}

TEST_F(Win32WindowTest, CreditLineHasTheFormulaAsToolTip) {
  HWND tips = ToolTips();
  ASSERT_NE(tips, nullptr);
  // Just one tool is registered at the start, so the result box has no tool tip before a
  // calculation.
  EXPECT_EQ(SendMessageW(tips, TTM_GETTOOLCOUNT, 0, 0), 1);
  const std::string text = ToolTipOf(Control::Label12);
  EXPECT_NE(text.find("efektif"), std::string::npos) << text;
}

TEST_F(Win32WindowTest, FrameShowsTheDeltaLines) {
  // The middle of the delta's base line, inside the frame.
  RedrawWindow(form_->window(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  Pump();
  HDC dc = GetDC(Handle(Control::Frame1));
  const COLORREF on_line = GetPixel(dc, form_->Pixels(245), form_->Pixels(375));
  // Three pixels above the line must not be black, which rules out a frame that is black all over.
  const COLORREF beside = GetPixel(dc, form_->Pixels(245), form_->Pixels(375) - 3);
  ReleaseDC(Handle(Control::Frame1), dc);
  EXPECT_EQ(on_line, RGB(0, 0, 0)) << std::hex << on_line;
  EXPECT_NE(beside, RGB(0, 0, 0));
}

// The face Windows picks for the window's font and the Turkish character
// set has the Turkish letters, whatever the user's code page.
TEST_F(Win32WindowTest, FontHoldsTheTurkishLetters) {
  HWND label = Handle(Control::Label2);  // "Boru Uzunluğu :"
  HDC dc = GetDC(label);
  // A DC from GetDC starts with a stock font, so the label's own font is selected before its face,
  // character set and glyphs are asked for.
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
  // With GGI_MARK_NONEXISTING_GLYPHS a letter the font lacks comes back as 0xFFFF; the returned
  // count would not show it.
  for (std::size_t i = 0; i < glyphs.size(); ++i) EXPECT_NE(glyphs[i], 0xFFFF) << i;
  SelectObject(dc, old);
  ReleaseDC(label, dc);
}

}  // namespace
}  // namespace window_test
