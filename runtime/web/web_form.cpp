#include "runtime/web/web_form.h"

#include <cstdlib>
#include <utility>

#include "runtime/control_kinds.h"
#include "runtime/form_rules.h"
#include "runtime/web/web_json.h"

namespace {

using runtime::web::JsonObject;

// The page's side, in web_dom.js. Texts pass as UTF-8; a text coming back
// is allocated by the page and freed here. The form and each control pass
// as one JSON object, its enums by name.
extern "C" {
void web_create_form(const char* form_json);
void web_create_control(const char* control_json);
void web_add_line(int container, double x1, double y1, double x2, double y2);
char* web_text(int index);
void web_add_items(const char* items, int size);
void web_set_caption(int index, const char* caption);
void web_set_fore_color(int index, int red, int green, int blue);
void web_set_description(int index, const char* description);
char* web_decimal_separator();
void web_show_error(const char* title, const char* message, const char* button);
void web_announce(const char* words);
void web_show(int first_focus);
void web_set_tab_order(const char* indexes_json);
}

std::string TakeText(char* text) {
  std::string copy = text != nullptr ? text : "";
  std::free(text);
  return copy;
}

std::string CssColor(conversions::Rgb color) {
  return "rgb(" + std::to_string(color.red) + ", " + std::to_string(color.green) + ", " +
         std::to_string(color.blue) + ")";
}

int Index(runtime::ControlId control) { return static_cast<int>(control.index); }

std::string_view Name(runtime::Alignment alignment) {
  switch (alignment) {
    case runtime::Alignment::Left:
      return "Left";
    case runtime::Alignment::Right:
      return "Right";
    case runtime::Alignment::Center:
      return "Center";
  }
  return "";
}

std::string_view Name(runtime::Border border) {
  return border == runtime::Border::FixedSingle ? "FixedSingle" : "None";
}

JsonObject FontJson(const runtime::FontDefinition& font) {
  JsonObject json;
  json.Text("face", font.face).Number("points", font.points).Flag("bold", font.bold);
  return json;
}

// Lengths in CSS pixels, which are 1/96 inch.
double Px(int twips) { return runtime::TwipsToPixels(twips); }

std::string FormJson(const runtime::FormDefinition& form) {
  // Each face with its stand-ins, for the page's font lists.
  JsonObject stand_ins;
  for (const runtime::FaceStandIns& faces : form.font_stand_ins) {
    stand_ins.Texts(faces.face, faces.stand_ins);
  }
  JsonObject json;
  json.Text("name", form.name)
      .Text("caption", form.caption)
      .Number("width", Px(form.client_width))
      .Number("height", Px(form.client_height))
      .Object("font", FontJson(form.font))
      .Object("fontStandIns", stand_ins);
  return json.Json();
}

std::string ControlJson(const runtime::FormDefinition& form, runtime::ControlId id) {
  const runtime::ControlDefinition& c = form.controls[id.index];
  JsonObject json;
  json.Number("index", Index(id))
      .Text("kind", runtime::KindTraits(c.kind).name)
      .Text("name", c.name)
      .Text("caption", c.caption);
  if (c.container) json.Number("container", Index(*c.container));
  json.Number("left", Px(c.rect.left))
      .Number("top", Px(c.rect.top))
      .Number("width", Px(c.rect.width))
      .Number("height", Px(c.rect.height))
      .Object("font", FontJson(c.font ? *c.font : form.font))
      .Text("border", Name(c.border))
      .Text("alignment", Name(c.alignment))
      .Text("toolTip", c.tool_tip);
  if (c.back_color) json.Text("backColor", CssColor(*c.back_color));
  if (c.names_entry) json.Text("namesEntry", form.controls[c.names_entry->index].name);
  if (c.unit_of) json.Number("unitOf", Index(*c.unit_of));
  if (c.output) json.Flag("output", true);
  if (c.kind == runtime::ControlKind::ComboBox) {
    // The button that opens the list, named after its entry.
    json.Text("listButton",
              std::string(runtime::EntryName(form, id)) + " " + std::string(form.list_button_word));
  }
  return json.Json();
}

// The controls that take the focus in the order of the page's elements,
// which Tab follows: each container's in the order they are made, a
// container's inside it, where it stands.
void AddInPageOrder(const runtime::FormDefinition& form,
                    const std::vector<runtime::ControlId>& made,
                    std::optional<runtime::ControlId> container,
                    std::vector<runtime::ControlId>& order) {
  for (runtime::ControlId id : made) {
    const runtime::ControlDefinition& c = form.controls[id.index];
    if (c.container != container) continue;
    if (runtime::TakesFocus(c.kind)) order.push_back(id);
    if (runtime::IsContainer(c.kind)) AddInPageOrder(form, made, id, order);
  }
}

}  // namespace

namespace runtime::web {

WebForm::WebForm(const FormDefinition& definition, FormEvents events, ErrorReporter report)
    : FormBase(definition, std::move(events), std::move(report)) {
  web_create_form(FormJson(definition).c_str());
  // Containers first, then by tab index: elements go into the page in that
  // order, each entry between its caption and its unit, as a screen reader
  // reads the page.
  Build();
}

void WebForm::CreateControl(ControlId control) {
  web_create_control(ControlJson(definition(), control).c_str());
}

void WebForm::NameEntry(ControlId, ControlId) {}

void WebForm::DescribeUnit(ControlId, std::string_view) {}

void WebForm::DrawLines(ControlId container, std::vector<LineDefinition> lines) {
  for (const LineDefinition& line : lines) {
    web_add_line(Index(container), Px(line.from.x), Px(line.from.y), Px(line.to.x), Px(line.to.y));
  }
}

void WebForm::SetTabOrder(const std::vector<ControlId>& order) {
  std::vector<ControlId> in_page;
  AddInPageOrder(definition(), CreationOrder(definition()), std::nullopt, in_page);
  if (in_page == order) return;
  std::string json = "[";
  for (ControlId id : order) json += (json.size() > 1 ? "," : "") + std::to_string(Index(id));
  web_set_tab_order((json + "]").c_str());
}

void WebForm::Show(std::optional<ControlId> first) {
  AddPendingItems();
  web_show(first ? Index(*first) : -1);
}

void WebForm::ShowError(const UncaughtError& error) {
  web_show_error(std::string(definition().caption).c_str(), error.message.c_str(),
                 std::string(definition().error_messages.button).c_str());
}

void WebForm::Clicked(std::size_t index) {
  Click(ControlId{index});
  AddPendingItems();
}

std::string WebForm::DecimalSeparator() const {
  if (!decimal_separator_) decimal_separator_ = TakeText(web_decimal_separator());
  return *decimal_separator_;
}

void WebForm::AddPendingItems() {
  if (!pending_items_.empty())
    web_add_items(pending_items_.data(), static_cast<int>(pending_items_.size()));
  pending_items_.clear();
}

std::string WebForm::ControlText(ControlId control) const {
  return TakeText(web_text(Index(control)));
}

void WebForm::AppendItem(ControlId control, std::string_view item) {
  pending_items_.append(std::to_string(Index(control))).push_back('\0');
  // An item ends at a zero byte, as it did as a C string.
  pending_items_.append(item.substr(0, item.find('\0'))).push_back('\0');
}

void WebForm::ShowCaption(ControlId control, std::string_view caption) {
  web_set_caption(Index(control), std::string(caption).c_str());
}

void WebForm::ShowForeColor(ControlId control, conversions::Rgb color) {
  web_set_fore_color(Index(control), color.red, color.green, color.blue);
}

void WebForm::Speak(std::string_view words) { web_announce(std::string(words).c_str()); }

void WebForm::ShowDescription(ControlId control, std::string_view description) {
  web_set_description(Index(control), std::string(description).c_str());
}

}  // namespace runtime::web
