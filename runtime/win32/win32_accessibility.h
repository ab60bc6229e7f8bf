#pragma once

// What assistive technology reads of the controls beyond what Windows tells
// it by itself. Windows names an entry by the caption of the static control
// just before it in z-order, and the form runtime's creation order puts each
// label that names an entry right before it (its unit right after). The
// rest goes through oleacc's dynamic annotation, a COM service that is set
// up when it is first needed, not before: descriptions (the grade words,
// each entry's unit), and the output label as a polite live region whose
// name carries the words announced.
//
// Nothing here is newer than Windows XP's oleacc and user32: a system that
// knows no live region ignores the setting and the event.

#include <windows.h>
#include <oleacc.h>

namespace runtime::win32 {

class Annotations {
 public:
  Annotations() = default;
  ~Annotations();
  Annotations(const Annotations&) = delete;
  Annotations& operator=(const Annotations&) = delete;

  // Gives control words as its accessible description, besides the name
  // its caption gives it. Where the system offers no annotation nothing
  // happens, here and below.
  void Describe(HWND control, const wchar_t* words);
  // Words as control's accessible name in place of its caption, and
  // control a polite live region: UI Automation's LiveSetting.
  void NameLiveRegion(HWND control, const wchar_t* words);

 private:
  IAccPropServices* Services();

  IAccPropServices* services_ = nullptr;
  bool com_initialized_ = false;
  bool set_up_ = false;
};

// Tells assistive technology that the live region control changed, so that
// a screen reader speaks its name wherever the focus is.
void RaiseLiveRegionChanged(HWND control);

}  // namespace runtime::win32
