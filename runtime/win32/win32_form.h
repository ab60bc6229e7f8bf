#pragma once

// The raw Win32 backend of the form runtime. It implements:
//   - building the window from a FormDefinition, checked first: EDIT for
//     text boxes, drop-down COMBOBOX for combo boxes, STATIC for labels (a
//     border where the definition asks for one, the text colour through
//     WM_CTLCOLORSTATIC), a BS_GROUPBOX button for frames with their
//     controls placed through every container they stand in and their
//     lines painted on them, BUTTON for command buttons, and comctl32 tool
//     tips (win32_widgets, win32_tool_tips);
//   - the client area, positions and fonts scaled from twips and points at
//     the DPI of the window's monitor, again whenever it changes
//     (WM_DPICHANGED; the program declares itself per-monitor aware)
//     (win32_geometry, win32_fonts);
//   - on the shared FormBase, which checks the definition, raises Load once
//     and dispatches clicks: Click by mouse and keyboard, Tab in the focus
//     order through IsDialogMessage (which follows the z-order the focus
//     order puts the controls in), Enter in an entry pressing nothing;
//   - labels with a border or a background of their own drawn by the window
//     (WM_DRAWITEM): the fixed background, the text colour, a caption too
//     wide for the box elided with an ellipsis; the border in the system's
//     frame colour;
//   - each entry named by the caption of the label that names it, with its
//     unit as its accessible description; SetDescription as a tool tip and
//     as the control's accessible description; Announce as the name of the
//     form's output label, a polite live region, and the live-region event
//     (win32_accessibility);
//   - the focus kept as a dialog manager keeps it: the control that had it
//     when the window was deactivated (another window activated, the error
//     box opened) has it again when the window is activated;
//   - the Form operations, the user's decimal separator from the locale,
//     and errors that leave a handler shown in a message box while the
//     window goes on.
// Tests drive it through the window handles it exposes and PumpMessages.

#include <windows.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/form_base.h"
#include "runtime/form_definition.h"
#include "runtime/form_rules.h"
#include "runtime/win32/win32_accessibility.h"

namespace runtime::win32 {

class Win32Form final : public FormBase {
 public:
  Win32Form(const FormDefinition& definition, FormEvents events, ErrorReporter report = {});
  ~Win32Form() override;

  HWND window() const { return window_; }
  HWND control(ControlId id) const { return controls_.at(id.index).hwnd; }
  // The pixel size of a twips length at the window's DPI.
  int Pixels(int twips) const;
  // Rescales the window to a new DPI, placed where the system suggests, as
  // on WM_DPICHANGED.
  void ChangeDpi(int dpi, const RECT& suggested);
  // The colour a label is drawn in, as SetForeColor left it.
  COLORREF ForeColor(ControlId id) const;
  // The caption of a label with a box of its own as it is drawn: whole, or
  // elided with an ellipsis when it is wider than the box.
  std::wstring ShownText(ControlId id) const;

  // From the user's locale settings.
  std::string DecimalSeparator() const override { return decimal_separator_; }

  // Delivers the messages waiting for this thread, as the message loop does,
  // and returns false once the window has been closed.
  bool PumpMessages();
  // The message loop of the program: until the window is closed.
  int Run();

 private:
  // Control ids start above IDOK and IDCANCEL, which IsDialogMessage sends
  // for Enter and Escape.
  static constexpr int kFirstControlId = 100;

  // What the window keeps of each control.
  struct Control {
    HWND hwnd = nullptr;
    HFONT font = nullptr;                // its own, where the definition gives one
    std::optional<COLORREF> fore_color;  // as SetForeColor left it
    HBRUSH back_brush = nullptr;         // a background of its own
    std::wstring tool_tip;               // the definition's, or the description
    bool has_tool_tip = false;
  };

  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT ColorStatic(HDC dc, HWND hwnd) const;
  void CreateWindowOfForm();
  // Frames beneath the controls placed on them, and the definition's tool
  // tips.
  void FinishControls();
  void SetToolTipText(ControlId id, std::wstring text);

  // A child of the window, placed and given its font by Scale.
  void CreateControl(ControlId control) override;
  // Windows names an entry by the label made right before it, which the
  // creation order puts there: nothing to do.
  void NameEntry(ControlId label, ControlId entry) override;
  // Kept for Show, after the first frame: the descriptions start COM.
  void DescribeUnit(ControlId entry, std::string_view unit) override;
  // Painted over a frame; lines on other controls are not drawn.
  void DrawLines(ControlId container, std::vector<LineDefinition> lines) override;
  // Moves the controls in z-order, which IsDialogMessage follows.
  void SetTabOrder(const std::vector<ControlId>& order) override;
  // Shown and painted, then the units described and the focus given.
  void Show(std::optional<ControlId> first) override;
  // A message box.
  void ShowError(const UncaughtError& error) override;
  // An unsorted combo appends.
  void AppendItem(ControlId combo, std::string_view item) override;
  // The window text, from UTF-16.
  std::string ControlText(ControlId control) const override;
  // Redrawn at once.
  void ShowCaption(ControlId label, std::string_view caption) override;
  // Drawn through WM_CTLCOLORSTATIC or WM_DRAWITEM.
  void ShowForeColor(ControlId label, conversions::Rgb color) override;
  // A tool tip, and the accessible description by annotation.
  void ShowDescription(ControlId control, std::string_view description) override;
  // The words as the output's name, then the live-region event.
  void Speak(std::string_view words) override;

  std::vector<std::string_view> StandIns(const FontDefinition& font) const;
  // Positions, sizes and fonts of the controls at the current DPI.
  void Scale();
  // Sizes the window so that its client area is the definition's at the
  // current DPI.
  void SizeToClient(int left, int top);
  bool Dispatch(MSG& message);
  // The control with the focus, kept on deactivation, and given it again.
  void KeepFocus();
  bool RestoreFocus();

  HWND window_ = nullptr;
  HWND tool_tips_ = nullptr;
  std::vector<Control> controls_;  // by control index
  HFONT form_font_ = nullptr;
  Annotations annotations_;
  // Each entry with its unit, described when the window is shown.
  std::vector<std::pair<ControlId, std::wstring>> units_;
  std::string decimal_separator_;
  int dpi_ = kReferenceDpi;
  // The control that had the focus when the window was last deactivated.
  HWND kept_focus_ = nullptr;
  bool closed_ = false;
};

}  // namespace runtime::win32
