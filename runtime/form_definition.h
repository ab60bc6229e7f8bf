#pragma once

// A window described as data: the form, its controls and lines, with every
// position and size in twips (1/1440 inch, 15 twips to a pixel at 96 dots
// per inch). A backend builds the real window from it; nothing here knows of
// any toolkit.

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "runtime/conversions/palette.h"
#include "runtime/conversions/runtime_error.h"

namespace runtime {

// A control, named by its place in FormDefinition::controls.
struct ControlId {
  std::size_t index = 0;
  friend constexpr bool operator==(ControlId a, ControlId b) { return a.index == b.index; }
  friend constexpr bool operator!=(ControlId a, ControlId b) { return a.index != b.index; }
};

enum class ControlKind { TextBox, ComboBox, Label, Frame, CommandButton };

struct TwipsRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

struct FontDefinition {
  std::string_view face;
  double points = 0.0;
  bool bold = false;
  int charset = 0;  // 162 is the Turkish character set
};

// The faces made to the same measures as face, to stand in for it where the
// system lacks it, the most alike first.
struct FaceStandIns {
  std::string_view face;
  std::vector<std::string_view> stand_ins;
};

enum class Border { None, FixedSingle };
enum class Alignment { Left, Right, Center };
// A drop-down combo has an edit field the user may type into; a drop-down
// list only offers its items.
enum class ComboStyle { DropDown, DropDownList };

struct ControlDefinition {
  std::string_view name;
  ControlKind kind = ControlKind::Label;
  std::optional<ControlId> container;  // none: the form itself
  std::string_view caption;
  TwipsRect rect;  // relative to the container
  int tab_index = 0;
  std::optional<FontDefinition> font;  // none: the form's font
  Border border = Border::None;
  Alignment alignment = Alignment::Left;
  ComboStyle combo_style = ComboStyle::DropDown;
  std::string_view tool_tip;
  // A label's own background, kept whatever the user's colour scheme, so
  // that the colours its text is drawn in stay readable. None: the
  // background of its container shows through.
  std::optional<conversions::Rgb> back_color;
  // For a label: the entry it names, so that assistive technology announces
  // the entry by the label's caption.
  std::optional<ControlId> names_entry;
  // For a label: the entry whose unit it shows, so that assistive technology
  // tells the unit with the entry.
  std::optional<ControlId> unit_of;
  // For a label: it shows what the program works out, so that assistive
  // technology hears of each change (the words the program announces go
  // with it where the platform ties them to a control) and names it by its
  // container's caption.
  bool output = false;
};

struct TwipsPoint {
  int x = 0;
  int y = 0;
};

// A straight line drawn on its container.
struct LineDefinition {
  std::string_view name;
  ControlId container;
  TwipsPoint from = {};
  TwipsPoint to = {};
};

// The words shown when an error leaves an event handler uncaught, for each
// error, and the caption of the message's button.
struct ErrorMessages : conversions::ErrorWords {
  // The caption of the one button that closes the message, in the window's
  // language.
  std::string_view button;
};

struct FormDefinition {
  std::string_view name;
  std::string_view caption;
  int client_width = 0;  // twips
  int client_height = 0;
  FontDefinition font;
  // For the faces the definition's fonts name: what stands in for each.
  std::vector<FaceStandIns> font_stand_ins;
  std::vector<ControlDefinition> controls;
  std::vector<LineDefinition> lines;
  std::string_view icon_png;  // the bytes of a PNG picture
  // The program's desktop entry (without ".desktop"), by which a desktop
  // finds the program's name and icon for the window.
  std::string_view desktop_entry;
  ErrorMessages error_messages;
  // The word that, after an entry's name, names the button that opens the
  // entry's list, where a platform has such a button of its own.
  std::string_view list_button_word;
};

}  // namespace runtime
