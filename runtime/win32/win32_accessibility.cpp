#include "runtime/win32/win32_accessibility.h"

#include <algorithm>

#include "runtime/form_rules.h"

namespace runtime::win32 {
namespace {

// oleacc's identifiers, defined here so that no GUID library is linked for
// three of them.
constexpr CLSID kAccPropServices = {
    0xb5f8350b, 0x0548, 0x48b1, {0xa6, 0xee, 0x88, 0xbd, 0x00, 0xb4, 0xa5, 0xe7}};
constexpr IID kIAccPropServices = {
    0x6e26e776, 0x04f0, 0x495d, {0x80, 0xe4, 0x33, 0x30, 0x35, 0x2e, 0x31, 0x69}};
constexpr MSAAPROPID kDescriptionProperty = {
    0x4d48dfe4, 0xbd3f, 0x491f, {0xa6, 0x48, 0x49, 0x2d, 0x6f, 0x20, 0xc5, 0x88}};

}  // namespace

std::vector<ControlId> NamingCreationOrder(const FormDefinition& definition) {
  std::vector<ControlId> order = CreationOrder(definition);
  for (std::size_t i = 0; i < definition.controls.size(); ++i) {
    const std::optional<ControlId> entry = definition.controls[i].names_entry;
    if (!entry) continue;
    const ControlId label{i};
    order.erase(std::find(order.begin(), order.end(), label));
    order.insert(std::find(order.begin(), order.end(), *entry), label);
  }
  return order;
}

AccessibleDescriptions::~AccessibleDescriptions() {
  if (services_ != nullptr) services_->Release();
  if (com_initialized_) CoUninitialize();
}

void AccessibleDescriptions::Set(HWND control, const wchar_t* words) {
  if (!set_up_) {
    set_up_ = true;
    com_initialized_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    if (com_initialized_) {
      CoCreateInstance(kAccPropServices, nullptr, CLSCTX_INPROC_SERVER, kIAccPropServices,
                       reinterpret_cast<void**>(&services_));
    }
  }
  // Screen readers read a static control's text as its name; the words go
  // into its description.
  if (services_ != nullptr) {
    services_->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                              kDescriptionProperty, words);
  }
}

}  // namespace runtime::win32
