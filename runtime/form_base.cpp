/*
 * Runs the steps of a form that need no toolkit and leaves the visible effects to virtual
 * primitives. The constructor checks the definition, a derived class then calls Build, and Start
 * and Click reach the handlers through Raise, which hands RaiseEvent the form, the error words and
 * the reporter. The definition is kept by reference, so it must outlive the form.
 */
#include "runtime/form_base.h"

#include <string>
#include <utility>

#include "runtime/form_rules.h"
#include "runtime/start_trace.h"

namespace runtime {

FormBase::FormBase(const FormDefinition& definition, FormEvents events, ErrorReporter report)
    : definition_(definition), events_(std::move(events)), report_(std::move(report)) {
  CheckDefinition(definition_, events_);
  // The fallback captures this, which stays valid because a form can be neither copied nor moved.
  if (!report_) report_ = [this](const UncaughtError& error) { ShowError(error); };
}

void FormBase::Build() {
  for (ControlId id : CreationOrder(definition_)) CreateControl(id);
  // In a checked definition only labels name entries or give their units.
  const std::size_t count = definition_.controls.size();
  for (std::size_t i = 0; i < count; ++i) {
    const ControlDefinition& control = definition_.controls[i];
    if (control.names_entry) NameEntry(ControlId{i}, *control.names_entry);
    if (control.unit_of) DescribeUnit(*control.unit_of, control.caption);
  }
  std::vector<std::vector<LineDefinition>> lines(count);
  // The index needs no test here, since CheckDefinition refused lines on missing controls.
  for (const LineDefinition& line : definition_.lines) lines[line.container.index].push_back(line);
  for (std::size_t i = 0; i < count; ++i) {
    if (!lines[i].empty()) DrawLines(ControlId{i}, std::move(lines[i]));
  }
  SetTabOrder(FocusOrder(definition_));
  MarkStart("controls");
}

void FormBase::Start() {
  MarkStart("form");
  if (!loaded_) {
    // Set before the handler runs, so that a Start called from within Load does not raise Load
    // again.
    loaded_ = true;
    Raise(events_.load);
    MarkStart("load");
  }
  Show(FirstFocus(definition_));
  MarkStart("shown");
}

void FormBase::Click(ControlId control) {
  for (const ClickHandler& click : events_.clicks) {
    if (click.control == control) Raise(click.handler);
  }
}

void FormBase::AddItem(ControlId control, std::string_view item) {
  RequireKind(definition_, control, ControlKind::ComboBox, "AddItem");
  AppendItem(control, item);
}

void FormBase::SetCaption(ControlId control, std::string_view caption) {
  RequireKind(definition_, control, ControlKind::Label, "SetCaption");
  ShowCaption(control, caption);
}

void FormBase::ReportUnexpected() {
  report_({std::nullopt, std::string(definition_.error_messages.unexpected)});
}

void FormBase::Raise(const EventHandler& handler) {
  RaiseEvent(handler, *this, definition_.error_messages, report_);
}

}  // namespace runtime
