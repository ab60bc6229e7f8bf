#include "runtime/win32/win32_accessibility.h"

namespace runtime::win32 {
namespace {

// oleacc's and UI Automation's identifiers, defined here so that no GUID
// library is linked for a few of them.
constexpr CLSID kAccPropServices = {
    0xb5f8350b, 0x0548, 0x48b1, {0xa6, 0xee, 0x88, 0xbd, 0x00, 0xb4, 0xa5, 0xe7}};
constexpr IID kIAccPropServices = {
    0x6e26e776, 0x04f0, 0x495d, {0x80, 0xe4, 0x33, 0x30, 0x35, 0x2e, 0x31, 0x69}};
constexpr MSAAPROPID kDescriptionProperty = {
    0x4d48dfe4, 0xbd3f, 0x491f, {0xa6, 0x48, 0x49, 0x2d, 0x6f, 0x20, 0xc5, 0x88}};
constexpr MSAAPROPID kNameProperty = {
    0x608d3df8, 0x8128, 0x4aa7, {0xa4, 0x28, 0xf5, 0x5e, 0x49, 0x26, 0x72, 0x91}};
constexpr MSAAPROPID kLiveSettingProperty = {
    0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr LONG kPolite = 1;  // LiveSetting's Polite
// EVENT_OBJECT_LIVEREGIONCHANGED, which headers for older systems lack.
constexpr DWORD kLiveRegionChanged = 0x8019;

}  // namespace

Annotations::~Annotations() {
  if (services_ != nullptr) services_->Release();
  if (com_initialized_) CoUninitialize();
}

IAccPropServices* Annotations::Services() {
  if (!set_up_) {
    set_up_ = true;
    com_initialized_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    if (com_initialized_) {
      CoCreateInstance(kAccPropServices, nullptr, CLSCTX_INPROC_SERVER, kIAccPropServices,
                       reinterpret_cast<void**>(&services_));
    }
  }
  return services_;
}

void Annotations::Describe(HWND control, const wchar_t* words) {
  // Screen readers read a static control's text as its name; the words go
  // into its description.
  if (IAccPropServices* services = Services()) {
    services->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                             kDescriptionProperty, words);
  }
}

void Annotations::NameLiveRegion(HWND control, const wchar_t* words) {
  IAccPropServices* services = Services();
  if (services == nullptr) return;
  services->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, kNameProperty,
                           words);
  VARIANT polite{};
  polite.vt = VT_I4;
  polite.lVal = kPolite;
  services->SetHwndProp(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                        kLiveSettingProperty, polite);
}

void RaiseLiveRegionChanged(HWND control) {
  NotifyWinEvent(kLiveRegionChanged, control, OBJID_CLIENT, CHILDID_SELF);
}

}  // namespace runtime::win32
