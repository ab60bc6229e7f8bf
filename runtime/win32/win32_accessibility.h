#pragma once

// What assistive technology reads of the controls beyond what Windows tells
// it by itself. Windows names an entry by the caption of the static control
// just before it in z-order, so each label that names an entry is created
// right before it. A description goes on through oleacc's dynamic
// annotation, a COM service that is set up when the first description is
// given, not before.

#include <windows.h>
#include <oleacc.h>

#include <vector>

#include "runtime/form_definition.h"

namespace runtime::win32 {

// The order to create the controls in: the form runtime's, with each label
// that names an entry moved to just before that entry. The controls that
// take the focus keep their order among themselves, and so the tab order.
std::vector<ControlId> NamingCreationOrder(const FormDefinition& definition);

class AccessibleDescriptions {
 public:
  AccessibleDescriptions() = default;
  ~AccessibleDescriptions();
  AccessibleDescriptions(const AccessibleDescriptions&) = delete;
  AccessibleDescriptions& operator=(const AccessibleDescriptions&) = delete;

  // Gives control words as its accessible description, besides the name
  // its caption gives it. Where the system offers no annotation nothing
  // happens.
  void Set(HWND control, const wchar_t* words);

 private:
  IAccPropServices* services_ = nullptr;
  bool com_initialized_ = false;
  bool set_up_ = false;
};

}  // namespace runtime::win32
