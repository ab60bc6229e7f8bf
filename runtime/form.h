#pragma once

// What a program asks of the form runtime while its window runs: the few
// control operations its event handlers use, the events it handles, and how
// an error that leaves a handler is reported.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/conversions/palette.h"
#include "runtime/conversions/runtime_error.h"
#include "runtime/form_definition.h"

namespace runtime {

class Form {
 public:
  virtual ~Form() = default;

  // The text now in a text box, or in a combo box's edit field.
  virtual std::string Text(ControlId control) const = 0;
  // Appends an item to a combo box's list; its edit field and selection stay.
  virtual void AddItem(ControlId control, std::string_view item) = 0;
  // The text a label shows.
  virtual void SetCaption(ControlId control, std::string_view caption) = 0;
  // The colour a label's text is drawn in.
  virtual void SetForeColor(ControlId control, conversions::Rgb color) = 0;
  // Words that say what a label shows, for a user who cannot see its colour
  // or the whole of its caption: its tool tip, and what assistive technology
  // reads besides the caption.
  virtual void SetDescription(ControlId control, std::string_view description) = 0;
  // Hands words to assistive technology to be spoken now, politely, without
  // moving the focus or changing anything the window shows. Every call is
  // spoken, the same words again too.
  virtual void Announce(std::string_view words) = 0;
  // The decimal separator of the user's locale settings, asked once.
  virtual std::string DecimalSeparator() const = 0;
};

using EventHandler = std::function<void(Form&)>;

struct ClickHandler {
  ControlId control;
  EventHandler handler;
};

struct FormEvents {
  EventHandler load;  // raised once, before the window is first shown
  std::vector<ClickHandler> clicks;
};

// An error that left an event handler: its code when it was one of the
// runtime's own, and the words to show the user.
struct UncaughtError {
  std::optional<conversions::ErrorCode> code;
  std::string message;
};

using ErrorReporter = std::function<void(const UncaughtError&)>;

// Runs handler on form; an error that leaves it goes to report instead of
// further up, and the window goes on.
void RaiseEvent(const EventHandler& handler, Form& form, const ErrorMessages& messages,
                const ErrorReporter& report);

}  // namespace runtime
