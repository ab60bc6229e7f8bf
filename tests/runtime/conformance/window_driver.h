#pragma once

// What the conformance cases ask of a backend's live calculator window: a
// driver types, pastes, picks and presses as a user does, and reads back
// what the window shows. Each backend's test program links the same cases
// with a driver of its own (qt/qt_driver.h, win32/win32_driver.h) and makes
// it in MakeDriver.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "calc/pressure_loss.h"
#include "runtime/conversions/palette.h"
#include "runtime/form.h"
#include "tests/window/request_cases.h"
#include "window/form1_definition.h"

namespace conformance {

using window::Control;
// The request table the handlers' tests, the page's and each window's run.
using window_test::kDarkCyanRgb;
using window_test::kDarkRedRgb;
using window_test::kRequestCases;
using window_test::RequestCase;

enum class Key { Tab, BackTab, Down, Return, Enter, Space, F4 };

// A rectangle in a backend's layout pixels (see LayoutDpi).
struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const Rect& other) const {
    return left == other.left && top == other.top && width == other.width && height == other.height;
  }
};

inline void PrintTo(const Rect& r, std::ostream* os) {
  *os << '(' << r.left << ", " << r.top << ", " << r.width << " x " << r.height << ')';
}

// The device pixels of a control as drawn, its border included: border says
// how many pixels wide the border is at this scale.
struct Image {
  int width = 0;
  int height = 0;
  int border = 1;
  std::vector<conversions::Rgb> pixels;  // by rows

  conversions::Rgb At(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  }
  bool OnBorder(int x, int y) const {
    return x < border || y < border || x >= width - border || y >= height - border;
  }
};

// What a driver is made with: the colour scheme the window opens in,
// whether it listens as assistive technology does, and whether the window
// shows its errors in its own message box, which the driver answers by
// pressing its button as a user does (Errors() then stays empty;
// ErrorBoxesAnswered() counts the boxes).
struct DriverOptions {
  bool dark_theme = false;
  bool hear_announcements = false;
  bool show_error_boxes = false;
};

class WindowDriver {
 public:
  virtual ~WindowDriver() = default;

  // The form as its handlers see it, their calculation state and the errors
  // that left them.
  virtual runtime::Form& Form() = 0;
  virtual calc::CalculationState& State() = 0;
  virtual const std::vector<runtime::UncaughtError>& Errors() = 0;

  // The window.
  virtual std::string Title() = 0;
  virtual bool IsOpen() = 0;
  // The dots per inch the window is drawn at.
  virtual int Dpi() = 0;
  // The dots per inch of the pixels RectOf, ClientSize and FontHeight give:
  // Dpi() where the backend lays its controls out in device pixels, 96
  // where the toolkit scales device-independent pixels when it draws.
  virtual int LayoutDpi() = 0;
  virtual Rect ClientSize() = 0;
  // A control's rectangle relative to the form's client area.
  virtual Rect RectOf(Control control) = 0;
  virtual bool IsVisible(Control control) = 0;
  // What a label, frame or button shows, or the text in an entry.
  virtual std::string Caption(Control control) = 0;
  // The height of a control's font (its em) in layout pixels, and its weight.
  virtual int FontHeight(Control control) = 0;
  virtual bool IsBold(Control control) = 0;
  virtual bool HasBorder(Control control) = 0;
  virtual bool IsDefaultButton(Control control) = 0;
  virtual std::vector<std::string> Items(Control list) = 0;
  // The index of a list's selected item, -1 for none.
  virtual int Selected(Control list) = 0;
  // What an entry's edit field holds.
  virtual std::string EntryText(Control entry) = 0;
  // The control with the keyboard focus, none when it is elsewhere.
  virtual std::optional<Control> Focus() = 0;
  // A control's tool tip, "" when it has none.
  virtual std::string ToolTip(Control control) = 0;
  // A label's caption as it is drawn: whole, or elided.
  virtual std::string DrawnText(Control label) = 0;
  virtual conversions::Rgb ForeColor(Control label) = 0;
  virtual Image Grab(Control control) = 0;
  // How many announcements assistive technology has been given since the
  // window opened; only when made with hear_announcements.
  virtual int Announcements() = 0;
  // How many error boxes the driver has answered; only when made with
  // show_error_boxes.
  virtual int ErrorBoxesAnswered() = 0;

  // The user.
  // Gives an entry the focus, selects what it holds and types text (UTF-8)
  // in its place.
  virtual void TypeInto(Control entry, const std::string& text) = 0;
  // Types into whatever has the focus.
  virtual void Type(const std::string& text) = 0;
  // Gives an entry the focus, selects what it holds and pastes text in its
  // place, as Ctrl+V does.
  virtual void Paste(Control entry, const std::string& text) = 0;
  // A key pressed and let go where the focus is.
  virtual void Press(Key key) = 0;
  // A click of the mouse on a control.
  virtual void Click(Control control) = 0;
  virtual void SetFocus(Control control) = 0;
  // Opens a list with F4, moves down to its item index and takes it with
  // Enter.
  virtual void Pick(Control list, int index) = 0;
  // Another window activated, then the window again, as when the user
  // switches to another program and back.
  virtual void SwitchAwayAndBack() = 0;

  // What the cases say most often.
  void TypeRequest(const window_test::RequestCase& c) {
    TypeRequest(c.flow, c.length, c.diameter, c.pressure);
  }
  // The four entries in reading order: flow, length, diameter, pressure.
  void TypeRequest(const std::string& flow, const std::string& length, const std::string& diameter,
                   const std::string& pressure) {
    TypeInto(Control::Text1, flow);
    TypeInto(Control::Text2, length);
    TypeInto(Control::Combo1, diameter);
    TypeInto(Control::Combo2, pressure);
  }
  void PressCalculate() { Click(Control::Command1); }
  std::string ResultText() { return Caption(Control::Label10); }
  conversions::Rgb ResultColor() { return ForeColor(Control::Label10); }
  // A number of the table as the window writes it, with the locale's
  // separator in place of the period.
  std::string Shown(std::string text) {
    const std::size_t point = text.find('.');
    if (point != std::string::npos) text.replace(point, 1, Form().DecimalSeparator());
    return text;
  }
};

// The backend's driver, over a window just opened and shown.
std::unique_ptr<WindowDriver> MakeDriver(const DriverOptions& options = {});

// A fresh window for each case.
class WindowCase : public testing::Test {
 protected:
  explicit WindowCase(const DriverOptions& options = {}) : driver_(MakeDriver(options)) {}
  WindowDriver& w() { return *driver_; }

 private:
  std::unique_ptr<WindowDriver> driver_;
};

// Checks that every control stands where the definition puts it, at the
// window's layout DPI, in the font the definition gives it; for the cases
// and for a backend's own tests at other DPIs.
void ExpectControlsWhereTheDefinitionPutsThem(WindowDriver& driver);

// WCAG's contrast ratio of two colours.
double Contrast(conversions::Rgb a, conversions::Rgb b);

}  // namespace conformance

namespace runtime {
inline void PrintTo(const conversions::Rgb& c, std::ostream* os) {
  *os << "rgb(" << int{c.red} << ", " << int{c.green} << ", " << int{c.blue} << ')';
}
}  // namespace runtime
