#include "window/form1_definition.h"

#include "dremolan/version.h"
#include "request/failure_messages.h"
#include "resources/icon.h"

namespace window {
namespace {

using runtime::Alignment;
using runtime::Border;
using runtime::ControlDefinition;
using runtime::ControlKind;
using runtime::FontDefinition;
using runtime::LineDefinition;

constexpr int kTurkishCharset = 162;
constexpr std::string_view kFace = "MS Sans Serif";
constexpr FontDefinition kFormFont{kFace, 8.25, false, kTurkishCharset};
constexpr FontDefinition kEqualsFont{kFace, 9.75, false, kTurkishCharset};
constexpr FontDefinition kResultFont{kFace, 8.25, true, kTurkishCharset};

// The classic face is missing from many systems, or has no Turkish letters
// there; the system's own pick would often be a much wider face, and the
// captions would wrap or be cut. These are made to its measures and cover
// the Turkish letters: Windows' own two first, then the scalable face of
// the same family of designs that Debian's fonts-freefont-ttf brings (with
// it every caption fits at 96 dpi and above), then the faces made to
// Arial's measures.
const runtime::FaceStandIns kFaceStandIns{
    kFace, {"Microsoft Sans Serif", "Tahoma", "FreeSans", "Arimo", "Liberation Sans", "Arial"}};

// Only characters of the Turkish code page, which every Windows font
// draws: no Greek delta, no superscript digits but ³.
constexpr const char* kFormulaToolTip =
    "Basınç kaybı (bar) = 1,6·10^8 · (Q / 60)^1,85 · L / (d^5 · p)\n"
    "Q: serbest hava debisi (m³/dk)\n"
    "L: boru uzunluğu (m)\n"
    "d: boru iç çapı (mm)\n"
    "p: giriş basıncı (bar), girildiği gibi, efektif basınç olarak\n"
    "Basınç kaybı 0,1 barı aşarsa koyu kırmızı, aşmazsa koyu camgöbeği gösterilir.\n"
    "Ondalık ayırıcı olarak nokta yazın: 7.5";

// Base of the other helpers: sets the five fields that vary from control to control and leaves the
// rest as default construction gives them. Callers add exceptions, such as a font or border, to
// the returned copy.
ControlDefinition Captioned(std::string_view name, ControlKind kind, std::string_view caption,
                            runtime::TwipsRect rect, int tab_index) {
  ControlDefinition c;
  c.name = name;
  c.kind = kind;
  c.caption = caption;
  c.rect = rect;
  c.tab_index = tab_index;
  return c;
}

// Text boxes and combo boxes start empty.
ControlDefinition Entry(std::string_view name, ControlKind kind, runtime::TwipsRect rect,
                        int tab_index) {
  return Captioned(name, kind, "", rect, tab_index);
}

ControlDefinition Label(std::string_view name, std::string_view caption, runtime::TwipsRect rect,
                        int tab_index) {
  return Captioned(name, ControlKind::Label, caption, rect, tab_index);
}

// The link is stored as an id, not a name, so it follows the entry if the enum and the control
// list are reordered together.
ControlDefinition LabelFor(Control entry, std::string_view name, std::string_view caption,
                           runtime::TwipsRect rect, int tab_index) {
  ControlDefinition c = Label(name, caption, rect, tab_index);
  c.names_entry = Id(entry);
  return c;
}

ControlDefinition UnitOf(Control entry, std::string_view name, std::string_view caption,
                         runtime::TwipsRect rect, int tab_index) {
  ControlDefinition c = Label(name, caption, rect, tab_index);
  c.unit_of = Id(entry);
  return c;
}

// Takes and returns the control by value, so it can wrap a helper call inside the list. The
// rectangles of wrapped controls count from the frame's corner, not the window's: Label11 starts
// at 1560 and ends at 1935, within the frame's width of 2055.
ControlDefinition InFrame(ControlDefinition c) {
  c.container = Id(Control::Frame1);
  return c;
}

runtime::ErrorMessages ErrorMessages() {
  runtime::ErrorMessages messages;
  static_cast<conversions::ErrorWords&>(messages) = request::kFailureWords;
  messages.button = "Tamam";
  return messages;
}

runtime::FormDefinition Build() {
  runtime::FormDefinition form;
  form.name = "Form1";
  form.caption = "Dremolan";
  form.client_width = 6405;
  form.client_height = 2505;
  form.font = kFormFont;
  form.font_stand_ins = {kFaceStandIns};
  form.icon_png = resources::kIconPng;
  form.desktop_entry = DREMOLAN_APP_ID;

  ControlDefinition equals = InFrame(Label("Label9", "P  =", {360, 225, 375, 255}, 13));
  equals.font = kEqualsFont;
  ControlDefinition result = InFrame(Label("Label10", "", {720, 240, 735, 300}, 14));
  result.font = kResultFont;
  result.border = Border::FixedSingle;
  result.alignment = Alignment::Left;
  // White under both result colours, in every colour scheme: dark cyan
  // stands at 4.8:1 on it, dark red at 11:1.
  result.back_color = conversions::PaletteColor(conversions::PaletteEntry::White);
  result.output = true;
  const ControlDefinition frame =
      Captioned("Frame1", ControlKind::Frame, "Basınç Kaybı", {4080, 240, 2055, 700}, 12);
  const ControlDefinition button =
      Captioned("Command1", ControlKind::CommandButton, "Hesapla", {4560, 1200, 1575, 375}, 16);
  ControlDefinition credit =
      Label("Label12", "Dremolan " DREMOLAN_VERSION, {4440, 2160, 1695, 255}, 17);
  credit.tool_tip = kFormulaToolTip;

  form.controls = {
      Entry("Text1", ControlKind::TextBox, {2040, 360, 735, 375}, 0),
      Entry("Text2", ControlKind::TextBox, {2040, 840, 735, 375}, 1),
      Entry("Combo1", ControlKind::ComboBox, {2040, 1320, 1935, 315}, 2),
      Entry("Combo2", ControlKind::ComboBox, {2040, 1800, 975, 315}, 3),
      LabelFor(Control::Text1, "Label1", "Serbest Hava Debisi :", {240, 360, 1575, 375}, 4),
      LabelFor(Control::Text2, "Label2", "Boru Uzunluğu :", {240, 840, 1575, 255}, 5),
      LabelFor(Control::Combo1, "Label3", "Boru İç Çapı :", {240, 1320, 1695, 255}, 6),
      LabelFor(Control::Combo2, "Label4", "Giriş Basıncı :", {240, 1800, 1695, 255}, 7),
      UnitOf(Control::Text1, "Label5", "m3/dk", {2880, 480, 615, 255}, 8),
      UnitOf(Control::Text2, "Label6", "m", {2880, 960, 495, 255}, 9),
      UnitOf(Control::Combo1, "Label7", "mm", {4080, 1320, 375, 255}, 10),
      UnitOf(Control::Combo2, "Label8", "bar (efektif)", {3120, 1800, 855, 255}, 11),
      frame,
      equals,
      result,
      InFrame(Label("Label11", "bar", {1560, 240, 375, 255}, 15)),
      button,
      credit,
  };

  // The outline of a capital delta to the left of "P  =".
  form.lines = {
      LineDefinition{"Line1", Id(Control::Frame1), {240, 240}, {320, 380}},
      LineDefinition{"Line2", Id(Control::Frame1), {245, 240}, {165, 380}},
      LineDefinition{"Line3", Id(Control::Frame1), {165, 375}, {325, 375}},
  };

  form.list_button_word = "listesi";
  form.error_messages = ErrorMessages();
  return form;
}

}  // namespace

const runtime::FormDefinition& Form1Definition() {
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // for callers that hold it.
  static const runtime::FormDefinition definition = Build();
  return definition;
}

}  // namespace window
