#include "runtime/web/web_form.h"

#include "runtime/form_rules.h"

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

// The page's side, in web_dom.js. Texts pass as UTF-8; a text coming back
// is allocated by the page and freed here.
extern "C" {
void web_create_form(const char* name, const char* caption, double width, double height,
                     const char* font_face, double font_points, int font_bold, const char* icon_png_base64);
void web_create_control(int index, int kind, const char* name, const char* caption, int container,
                        double left, double top, double width, double height, const char* font_face,
                        double font_points, int font_bold, int border, int alignment,
                        const char* back_color, const char* tool_tip, const char* names_entry,
                        int unit_of, int output, const char* list_button);
void web_add_line(int container, double x1, double y1, double x2, double y2);
char* web_text(int index);
void web_add_item(int index, const char* item);
void web_set_caption(int index, const char* caption);
void web_set_fore_color(int index, int red, int green, int blue);
void web_set_description(int index, const char* description);
char* web_decimal_separator();
void web_show_error(const char* title, const char* message);
void web_announce(const char* words);
void web_show(int first_focus);
}

constexpr double kTwipsPerPixel = 15.0;

double Px(int twips) { return twips / kTwipsPerPixel; }

std::string TakeText(char* text) {
  std::string copy = text != nullptr ? text : "";
  std::free(text);
  return copy;
}

std::string Base64(std::string_view bytes) {
  static const char kAlphabet[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  std::size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    const unsigned n = (static_cast<unsigned char>(bytes[i]) << 16) |
                       (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                       static_cast<unsigned char>(bytes[i + 2]);
    for (int shift : {18, 12, 6, 0}) out += kAlphabet[(n >> shift) & 63];
  }
  if (i < bytes.size()) {
    unsigned n = static_cast<unsigned char>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) n |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    out += kAlphabet[(n >> 18) & 63];
    out += kAlphabet[(n >> 12) & 63];
    out += i + 1 < bytes.size() ? kAlphabet[(n >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

std::string CssColor(runtime::Rgb color) {
  return "rgb(" + std::to_string(color.red) + ", " + std::to_string(color.green) + ", " +
         std::to_string(color.blue) + ")";
}

int Index(runtime::ControlId control) { return static_cast<int>(control.index); }

}  // namespace

namespace runtime::web {

WebForm::WebForm(const FormDefinition& definition, FormEvents events)
    : definition_(definition), events_(std::move(events)) {
  decimal_separator_ = TakeText(web_decimal_separator());
  const std::string name(definition.name);
  const std::string caption(definition.caption);
  const std::string face(definition.font.face);
  web_create_form(name.c_str(), caption.c_str(), Px(definition.client_width), Px(definition.client_height),
                  face.c_str(), definition.font.points, definition.font.bold, Base64(definition.icon_png).c_str());

  // Elements go into the page in the core's creation order: by tab index,
  // which the browser's Tab follows, with each entry's caption and unit on
  // either side of it, as a screen reader reads the page.
  for (ControlId id : CreationOrder(definition)) {
    const std::size_t index = id.index;
    const ControlDefinition& c = definition.controls[index];
    const FontDefinition& font = c.font ? *c.font : definition.font;
    const std::string control_name(c.name);
    const std::string control_caption(c.caption);
    const std::string control_face(font.face);
    const std::string back = c.back_color ? CssColor(*c.back_color) : "";
    const std::string tool_tip(c.tool_tip);
    const std::string names_entry =
        c.names_entry ? std::string(definition.controls.at(c.names_entry->index).name) : "";
    const std::string list_button = c.kind == ControlKind::ComboBox
        ? std::string(EntryName(definition, id)) + " " + std::string(definition.list_button_word)
        : "";
    web_create_control(static_cast<int>(index), static_cast<int>(c.kind), control_name.c_str(),
                       control_caption.c_str(), c.container ? Index(*c.container) : -1, Px(c.rect.left),
                       Px(c.rect.top), Px(c.rect.width), Px(c.rect.height), control_face.c_str(),
                       font.points, font.bold, c.border == Border::FixedSingle,
                       static_cast<int>(c.alignment), back.c_str(), tool_tip.c_str(), names_entry.c_str(),
                       c.unit_of ? Index(*c.unit_of) : -1, c.output, list_button.c_str());
  }
  for (const LineDefinition& line : definition.lines) {
    web_add_line(Index(line.container), Px(line.x1), Px(line.y1), Px(line.x2), Px(line.y2));
  }
  for (const ClickHandler& click : events_.clicks) {
    if (definition.controls.at(click.control.index).kind != ControlKind::CommandButton) {
      throw std::logic_error("a click handler for a control that is no button");
    }
  }
}

void WebForm::Start() {
  Raise(events_.load);
  int first = -1;
  int first_tab = 0;
  for (std::size_t i = 0; i < definition_.controls.size(); ++i) {
    const ControlDefinition& c = definition_.controls[i];
    const bool focusable = c.kind == ControlKind::TextBox || c.kind == ControlKind::ComboBox ||
                           c.kind == ControlKind::CommandButton;
    if (focusable && (first < 0 || c.tab_index < first_tab)) {
      first = static_cast<int>(i);
      first_tab = c.tab_index;
    }
  }
  web_show(first);
}

void WebForm::Clicked(std::size_t index) {
  for (const ClickHandler& click : events_.clicks) {
    if (click.control.index == index) Raise(click.handler);
  }
}

void WebForm::Raise(const EventHandler& handler) {
  RaiseEvent(handler, *this, definition_.error_messages, [this](const UncaughtError& error) {
    web_show_error(std::string(definition_.caption).c_str(), error.message.c_str());
  });
}

std::string WebForm::Text(ControlId control) const { return TakeText(web_text(Index(control))); }

void WebForm::AddItem(ControlId control, std::string_view item) {
  if (definition_.controls.at(control.index).kind != ControlKind::ComboBox) {
    throw std::logic_error("AddItem on a control that is no combo box");
  }
  web_add_item(Index(control), std::string(item).c_str());
}

void WebForm::SetCaption(ControlId control, std::string_view caption) {
  web_set_caption(Index(control), std::string(caption).c_str());
}

void WebForm::SetForeColor(ControlId control, Rgb color) {
  web_set_fore_color(Index(control), color.red, color.green, color.blue);
}

void WebForm::Announce(std::string_view words) { web_announce(std::string(words).c_str()); }

void WebForm::SetDescription(ControlId control, std::string_view description) {
  web_set_description(Index(control), std::string(description).c_str());
}

}  // namespace runtime::web
