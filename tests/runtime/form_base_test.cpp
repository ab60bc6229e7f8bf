/*
 * Drives runtime::FormBase through a backend that draws nothing and appends a line of text for the
 * primitives it is asked for. The test owns the vector of lines and compares it whole, so a
 * missing, extra or reordered call fails. Building already happens in the backend's constructor,
 * so a test that looks at later operations clears the vector first. Handlers and the error
 * reporter are passed in as lambdas that write to the test's own variables.
 */
#include "runtime/form_base.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/runtime/make_control.h"

namespace {

using runtime::ControlId;
using runtime::ControlKind;
using runtime::FormDefinition;
using runtime::FormEvents;

// A backend that makes nothing and notes each primitive the base asks of
// it, in order, as "primitive name[,name]".
class RecordingForm final : public runtime::FormBase {
 public:
  // The vector is held by reference and must outlive the form. It belongs to the test so that it
  // can still be read when this constructor throws.
  RecordingForm(std::vector<std::string>& calls, const FormDefinition& definition,
                FormEvents events, runtime::ErrorReporter report = {})
      : FormBase(definition, std::move(events), std::move(report)), calls_(calls) {
    // Build() has to run here, not in the base constructor: the overrides below are reached only
    // once the base is complete, and calls_ is bound after it.
    Build();
  }

  // Plays the part of the user: the base's own dispatch of clicks runs without a toolkit.
  void Press(ControlId control) { Click(control); }
  void FailInBackend() { ReportUnexpected(); }
  std::string DecimalSeparator() const override { return "."; }

 private:
  std::string Name(ControlId control) const {
    return std::string(definition().controls.at(control.index).name);
  }
  void Note(std::string call) { calls_.push_back(std::move(call)); }

  void CreateControl(ControlId control) override { Note("create " + Name(control)); }
  // The label comes first in the call but second in the note, which reads "name Text1,Label1".
  void NameEntry(ControlId label, ControlId entry) override {
    Note("name " + Name(entry) + "," + Name(label));
  }
  void DescribeUnit(ControlId entry, std::string_view unit) override {
    Note("unit " + Name(entry) + "," + std::string(unit));
  }
  void DrawLines(ControlId container, std::vector<runtime::LineDefinition> lines) override {
    std::string names;
    // The comma goes before each name but the first, giving "Line1" and then "Line1,Line3".
    for (const auto& line : lines) names += (names.empty() ? "" : ",") + std::string(line.name);
    Note("lines " + Name(container) + "," + names);
  }
  void SetTabOrder(const std::vector<ControlId>& order) override {
    std::string names;
    for (ControlId id : order) names += (names.empty() ? "" : ",") + Name(id);
    Note("tabs " + names);
  }
  void Show(std::optional<ControlId> first) override {
    // A dash stands for a form on which no control takes the focus.
    Note("show " + (first ? Name(*first) : std::string("-")));
  }
  // Only the message is kept, so tests tell errors apart by the words the definition gives them.
  void ShowError(const runtime::UncaughtError& error) override { Note("error " + error.message); }
  // Reading a text leaves no note, so a call to Text() does not show up in the recorded list.
  std::string ControlText(ControlId control) const override { return "text of " + Name(control); }
  void AppendItem(ControlId combo, std::string_view item) override {
    Note("item " + Name(combo) + "," + std::string(item));
  }
  void ShowCaption(ControlId label, std::string_view caption) override {
    Note("caption " + Name(label) + "," + std::string(caption));
  }
  void ShowForeColor(ControlId label, conversions::Rgb color) override {
    // The red part alone is noted, which is enough to see that the colour arrived.
    Note("color " + Name(label) + "," + std::to_string(color.red));
  }
  void ShowDescription(ControlId control, std::string_view description) override {
    Note("description " + Name(control) + "," + std::string(description));
  }
  void Speak(std::string_view words) override { Note("speak " + std::string(words)); }

  std::vector<std::string>& calls_;
};

using runtime_test::MakeControl;

// An entry with its caption and unit, a frame holding a button and lines
// on two containers.
FormDefinition Sample() {
  // A ControlId is a position in form.controls: 0 Frame1, 1 Command1, 2 Text1, 3 Label1, 4 Unit1,
  // 5 Command2. The tests use these numbers directly, so a control inserted in the middle shifts
  // them all.
  FormDefinition form;
  runtime::ControlDefinition caption = MakeControl("Label1", ControlKind::Label, 3);
  caption.names_entry = ControlId{2};
  runtime::ControlDefinition unit = MakeControl("Unit1", ControlKind::Label, 4);
  unit.unit_of = ControlId{2};
  form.controls = {MakeControl("Frame1", ControlKind::Frame, 0),
                   MakeControl("Command1", ControlKind::CommandButton, 1, ControlId{0}),
                   MakeControl("Text1", ControlKind::TextBox, 2),
                   caption,
                   unit,
                   MakeControl("Command2", ControlKind::CommandButton, 5)};
  // The line on Text1 stands between the two on Frame1, so the lines come out grouped only if the
  // base gathers them by container.
  form.lines = {{"Line1", ControlId{0}}, {"Line2", ControlId{2}}, {"Line3", ControlId{0}}};
  form.error_messages.invalid_argument = "invalid";
  form.error_messages.unexpected = "unexpected";
  return form;
}

TEST(FormBase, BuildsInCreationOrderTiesEntriesGroupsLinesAndSetsTheFocusOrder) {
  const FormDefinition form = Sample();
  std::vector<std::string> calls;
  RecordingForm recording(calls, form, {});
  // By tab index the form's own controls would be Frame1, Text1, Label1, Unit1, Command2, but
  // Label1 names Text1 and moves before it. Command1 has tab index 1 and still comes last, because
  // it stands inside the frame.
  EXPECT_EQ(calls, (std::vector<std::string>{"create Frame1", "create Label1", "create Text1",
                                             "create Unit1", "create Command2", "create Command1",
                                             "name Text1,Label1", "unit Text1,Unit1",
                                             "lines Frame1,Line1,Line3", "lines Text1,Line2",
                                             // The focus order, whatever the order of creation.
                                             "tabs Command1,Text1,Command2"}));
}

TEST(FormBase, LoadIsRaisedOnceHoweverOftenTheFormStarts) {
  const FormDefinition form = Sample();
  int loads = 0;
  FormEvents events;
  events.load = [&loads](runtime::Form& f) {
    ++loads;
    // Control 2 is a text box, so this throws inside the handler; the base catches it and reports
    // it.
    f.AddItem(ControlId{2}, "never");
  };
  std::vector<runtime::UncaughtError> errors;
  std::vector<std::string> calls;
  // With a reporter given, errors go to this lambda and not to ShowError, which is why the notes
  // below hold no "error" line.
  RecordingForm recording(calls, form, events, [&errors](const auto& e) { errors.push_back(e); });
  calls.clear();
  recording.Start();
  recording.Start();
  // The load counts as raised although its handler failed, and the failure does not stop the form
  // from being shown. The second Start() shows it again without a load.
  EXPECT_EQ(loads, 1);
  // AddItem on a text box is refused before the backend is asked.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].message, "unexpected");
  EXPECT_EQ(calls, (std::vector<std::string>{"show Command1", "show Command1"}));
}

TEST(FormBase, AClickRaisesTheHandlersOfThatButtonOnly) {
  const FormDefinition form = Sample();
  std::vector<std::string> raised;
  FormEvents events;
  // Command1 has two handlers with one for Command2 between them; they must run in the order
  // listed, skipping the other button's.
  events.clicks = {{ControlId{1}, [&raised](runtime::Form&) { raised.push_back("first"); }},
                   {ControlId{5}, [&raised](runtime::Form&) { raised.push_back("second"); }},
                   {ControlId{1}, [&raised](runtime::Form&) { raised.push_back("again"); }}};
  std::vector<std::string> calls;
  RecordingForm recording(calls, form, events);
  recording.Press(ControlId{1});
  EXPECT_EQ(raised, (std::vector<std::string>{"first", "again"}));
  // Control 2 has no handler, so the press does nothing and raises no error.
  recording.Press(ControlId{2});
  recording.Press(ControlId{5});
  EXPECT_EQ(raised, (std::vector<std::string>{"first", "again", "second"}));
}

TEST(FormBase, WithoutAReporterAnUncaughtErrorIsShownByTheBackend) {
  const FormDefinition form = Sample();
  FormEvents events;
  events.clicks = {{ControlId{1}, [](runtime::Form&) {
                      throw conversions::RuntimeError(conversions::ErrorCode::InvalidArgument);
                    }}};
  std::vector<std::string> calls;
  RecordingForm recording(calls, form, events);
  calls.clear();
  recording.Press(ControlId{1});
  // Called with no exception being handled, this still yields the definition's "unexpected" words.
  recording.FailInBackend();
  EXPECT_EQ(calls, (std::vector<std::string>{"error invalid", "error unexpected"}));
}

TEST(FormBase, TheFormOperationsReachTheBackendAfterTheirChecks) {
  const FormDefinition form = Sample();
  std::vector<std::string> calls;
  RecordingForm recording(calls, form, {});
  calls.clear();
  EXPECT_EQ(recording.Text(ControlId{2}), "text of Text1");
  recording.SetCaption(ControlId{4}, "m");
  recording.SetForeColor(ControlId{4}, {128, 0, 0});
  recording.SetDescription(ControlId{4}, "words");
  recording.Announce("said");
  // Outside a handler a refused operation throws to its caller, and the list below shows that
  // neither attempt reached the backend.
  EXPECT_THROW(recording.SetCaption(ControlId{2}, "x"), std::logic_error);
  EXPECT_THROW(recording.AddItem(ControlId{4}, "x"), std::logic_error);
  EXPECT_EQ(calls, (std::vector<std::string>{"caption Unit1,m", "color Unit1,128",
                                             "description Unit1,words", "speak said"}));
}

TEST(FormBase, ARefusedDefinitionMakesNothing) {
  FormDefinition form = Sample();
  form.controls[1].container = ControlId{2};  // a text box holds nothing
  std::vector<std::string> calls;
  // The throw comes out of Build(), and the empty vector shows that the check runs before the
  // first control is made.
  EXPECT_THROW(RecordingForm(calls, form, {}), std::logic_error);
  EXPECT_TRUE(calls.empty());
}

}  // namespace
