#pragma once

// The calculator window built by the Win32 backend and driven in-process
// under Wine: messages as the keyboard and the mouse send them, through the
// same loop with IsDialogMessage as the program's, with errors collected
// instead of shown in a message box (or shown, and answered). The conformance cases use it as their
// driver; the Win32 backend's own tests reach its window handles.

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/win32/win32_form.h"
#include "window_driver.h"

namespace conformance {

// The system's DPI, which the window takes under Wine.
int SystemDpi();

class Win32Driver : public WindowDriver {
 public:
  explicit Win32Driver(const DriverOptions& options = {});
  ~Win32Driver() override;

  runtime::win32::Win32Form& form() { return *form_; }
  // Delivers what waits for the window, as its message loop does.
  void Pump();
  HWND Handle(Control control) const { return form_->control(window::Id(control)); }
  // The edit field that takes the keys: a combo's own, or the text box.
  HWND EditOf(Control control) const;
  // The tool-tip window of the form's controls.
  HWND ToolTips() const;
  // Every caption of a label, frame or button fits its control in the
  // control's own font, without wrapping for one-line captions.
  void ExpectCaptionsFit();
  // The windows the live-region events came from, with hear_announcements.
  const std::vector<HWND>& LiveRegionEvents();

  runtime::Form& Form() override { return *form_; }
  calc::CalculationState& State() override { return state_; }
  const std::vector<runtime::UncaughtError>& Errors() override { return errors_; }
  std::string Title() override;
  bool IsOpen() override { return IsWindow(form_->window()); }
  int Dpi() override { return SystemDpi(); }
  int LayoutDpi() override { return form_->Pixels(1440); }
  Rect ClientSize() override;
  Rect RectOf(Control control) override;
  bool IsVisible(Control control) override { return IsWindowVisible(Handle(control)); }
  std::string Caption(Control control) override { return form_->Text(window::Id(control)); }
  int FontHeight(Control control) override;
  bool IsBold(Control control) override;
  bool HasBorder(Control control) override;
  bool IsDefaultButton(Control control) override;
  std::vector<std::string> Items(Control list) override;
  int Selected(Control list) override;
  std::string EntryText(Control entry) override;
  std::optional<Control> Focus() override;
  std::string ToolTip(Control control) override;
  std::string DrawnText(Control label) override;
  conversions::Rgb ForeColor(Control label) override;
  Image Grab(Control control) override;
  int Announcements() override { return static_cast<int>(LiveRegionEvents().size()); }
  int ErrorBoxesAnswered() override;
  void TypeInto(Control entry, const std::string& text) override;
  void Type(const std::string& text) override;
  void Paste(Control entry, const std::string& text) override;
  void Press(Key key) override;
  void Click(Control control) override;
  void SetFocus(Control control) override;
  void Pick(Control list, int index) override;
  void SwitchAwayAndBack() override;

 private:
  class SystemColors;
  void PressVirtualKey(UINT key, LPARAM extended = 0);

  DriverOptions options_;
  std::unique_ptr<SystemColors> colors_;
  HWINEVENTHOOK hook_ = nullptr;
  HHOOK box_hook_ = nullptr;
  calc::CalculationState state_;
  std::vector<runtime::UncaughtError> errors_;
  std::unique_ptr<runtime::win32::Win32Form> form_;
};

}  // namespace conformance
