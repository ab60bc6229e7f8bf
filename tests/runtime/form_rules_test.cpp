#include "runtime/form_rules.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <ostream>
#include <string>

#include "runtime/control_kinds.h"
#include "tests/runtime/make_control.h"

namespace {

using runtime::ControlDefinition;
using runtime::ControlId;
using runtime::ControlKind;
using runtime::FormDefinition;
using runtime::FormEvents;

using runtime_test::MakeControl;

// An entry, its label, a frame with a label and a nested frame inside, and
// a button: the shapes every rule acts on.
FormDefinition Sample() {
  FormDefinition form;
  form.controls = {
      MakeControl("Label1", ControlKind::Label, 3),
      MakeControl("Text1", ControlKind::TextBox, 1),
      MakeControl("Frame1", ControlKind::Frame, 4),
      MakeControl("Label2", ControlKind::Label, 5, ControlId{2}),
      MakeControl("Command1", ControlKind::CommandButton, 0),
      MakeControl("Frame2", ControlKind::Frame, 6, ControlId{2}),
      MakeControl("Label3", ControlKind::Label, 2, ControlId{5}),
      MakeControl("Combo1", ControlKind::ComboBox, 1),
  };
  form.controls[0].names_entry = ControlId{1};
  form.controls[6].unit_of = ControlId{7};
  form.controls[2].rect = {100, 200, 1000, 1000};
  form.controls[5].rect = {10, 20, 500, 500};
  form.controls[6].rect = {1, 2, 30, 40};
  return form;
}

std::vector<std::size_t> Indexes(const std::vector<ControlId>& ids) {
  std::vector<std::size_t> out;
  for (ControlId id : ids) out.push_back(id.index);
  return out;
}

TEST(FormRules, FocusGoesThroughEntriesAndButtonsByTabIndexTiesInDefinitionOrder) {
  const FormDefinition form = Sample();
  EXPECT_EQ(Indexes(runtime::FocusOrder(form)), (std::vector<std::size_t>{4, 1, 7}));
  EXPECT_EQ(runtime::FirstFocus(form)->index, 4u);
  EXPECT_FALSE(runtime::FirstFocus(FormDefinition{}).has_value());
}

TEST(FormRules, CreationPutsEveryContainerBeforeWhatItHolds) {
  const FormDefinition form = Sample();
  // Depth first, then tab index: Label3 (tab 2) is two frames deep. Label1
  // names Text1 and is made right before it; Label3, the unit of Combo1 in
  // another container, keeps its place.
  EXPECT_EQ(Indexes(runtime::CreationOrder(form)),
            (std::vector<std::size_t>{4, 0, 1, 7, 2, 3, 5, 6}));
  EXPECT_EQ(runtime::NestingDepth(form, ControlId{6}), 2);
}

TEST(FormRules, CreationPutsEachCaptionBeforeItsEntryAndEachUnitAfterIt) {
  FormDefinition form;
  form.controls = {
      MakeControl("Text1", ControlKind::TextBox, 0),
      MakeControl("Text2", ControlKind::TextBox, 1),
      MakeControl("Label1", ControlKind::Label, 2),
      MakeControl("Label2", ControlKind::Label, 3),
      MakeControl("Label5", ControlKind::Label, 4),
      MakeControl("Label6", ControlKind::Label, 5),
      MakeControl("Command1", ControlKind::CommandButton, 6),
  };
  form.controls[2].names_entry = ControlId{0};
  form.controls[3].names_entry = ControlId{1};
  form.controls[4].unit_of = ControlId{0};
  form.controls[5].unit_of = ControlId{1};
  EXPECT_EQ(Indexes(runtime::CreationOrder(form)), (std::vector<std::size_t>{2, 0, 4, 3, 1, 5, 6}));
  EXPECT_EQ(Indexes(runtime::MadeTogether(form, ControlId{1})),
            (std::vector<std::size_t>{3, 1, 5}));
  EXPECT_EQ(Indexes(runtime::MadeTogether(form, ControlId{6})), (std::vector<std::size_t>{6}));
  // A unit in another container is not made with its entry.
  EXPECT_EQ(Indexes(runtime::MadeTogether(Sample(), ControlId{7})), (std::vector<std::size_t>{7}));
}

TEST(FormRules, AFaceHasTheStandInsTheDefinitionListsForIt) {
  FormDefinition form;
  form.font_stand_ins = {{"Classic", {"Alike", "Wider"}}, {"Other", {"Its own"}}};
  EXPECT_EQ(runtime::StandInsFor(form, "Classic"),
            (std::vector<std::string_view>{"Alike", "Wider"}));
  EXPECT_EQ(runtime::StandInsFor(form, "Other"), (std::vector<std::string_view>{"Its own"}));
  EXPECT_TRUE(runtime::StandInsFor(form, "Alike").empty());
}

struct KindCase {
  ControlKind kind;
  const char* name;
  const char* words;
  bool takes_focus;
  bool holds_others;
};

TEST(FormRules, EveryKindHasItsNameItsWordsAndItsPlaceInTheRules) {
  const KindCase cases[] = {
      {ControlKind::TextBox, "TextBox", "text box", true, false},
      {ControlKind::ComboBox, "ComboBox", "combo box", true, false},
      {ControlKind::Label, "Label", "label", false, false},
      {ControlKind::Frame, "Frame", "frame", false, true},
      {ControlKind::CommandButton, "CommandButton", "command button", true, false},
  };
  for (const KindCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(runtime::KindTraits(c.kind).name, c.name);
    EXPECT_EQ(runtime::KindName(c.kind), c.words);
    EXPECT_EQ(runtime::TakesFocus(c.kind), c.takes_focus);
    EXPECT_EQ(runtime::IsContainer(c.kind), c.holds_others);
  }
}

TEST(FormRules, NestedControlsArePlacedThroughEveryContainer) {
  const runtime::TwipsRect rect = runtime::RectOnForm(Sample(), ControlId{6});
  EXPECT_EQ(rect.left, 111);
  EXPECT_EQ(rect.top, 222);
  EXPECT_EQ(rect.width, 30);
  EXPECT_EQ(rect.height, 40);
}

TEST(FormRules, AnEntryIsNamedByItsLabelsCaptionWithoutTheColon) {
  FormDefinition form = Sample();
  form.controls[0].caption = "Giriş Basıncı :";
  EXPECT_EQ(runtime::EntryName(form, ControlId{1}), "Giriş Basıncı");
  form.controls[0].caption = "Boru:";
  EXPECT_EQ(runtime::EntryName(form, ControlId{1}), "Boru");
  EXPECT_EQ(runtime::EntryName(form, ControlId{7}), "");
}

TEST(FormRules, BoxLabelsAreLabelsWithABorderOrABackgroundOfTheirOwn) {
  ControlDefinition label = MakeControl("Label1", ControlKind::Label, 0);
  EXPECT_FALSE(runtime::IsBoxLabel(label));
  label.border = runtime::Border::FixedSingle;
  EXPECT_TRUE(runtime::IsBoxLabel(label));
  label.border = runtime::Border::None;
  label.back_color = conversions::Rgb{255, 255, 255};
  EXPECT_TRUE(runtime::IsBoxLabel(label));
  label.kind = ControlKind::TextBox;
  EXPECT_FALSE(runtime::IsBoxLabel(label));
}

TEST(FormRules, TwipsBecomePixelsAtAnyDpi) {
  EXPECT_DOUBLE_EQ(runtime::TwipsToPixels(6405), 427.0);
  EXPECT_DOUBLE_EQ(runtime::TwipsToPixels(6405, 144), 640.5);
  EXPECT_DOUBLE_EQ(runtime::TwipsToPixels(-15), -1.0);
}

TEST(FormRules, ASoundDefinitionPasses) {
  FormEvents events;
  events.clicks.push_back({ControlId{4}, [](runtime::Form&) {}});
  EXPECT_NO_THROW(runtime::CheckDefinition(Sample(), events));
}

struct BadDefinition {
  const char* fault;
  std::function<void(FormDefinition&, FormEvents&)> spoil;
  const char* words;  // what the message must say
};

void PrintTo(const BadDefinition& bad, std::ostream* out) { *out << bad.fault; }

class BadDefinitionTest : public testing::TestWithParam<BadDefinition> {};

TEST_P(BadDefinitionTest, IsRefusedWithWordsThatNameTheFault) {
  FormDefinition form = Sample();
  FormEvents events;
  GetParam().spoil(form, events);
  try {
    runtime::CheckDefinition(form, events);
    FAIL() << "accepted: " << GetParam().fault;
  } catch (const std::logic_error& error) {
    EXPECT_NE(std::string(error.what()).find(GetParam().words), std::string::npos) << error.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    FormRules, BadDefinitionTest,
    testing::Values(
        BadDefinition{
            "container after its contents",
            [](FormDefinition& f, FormEvents&) { f.controls[1].container = ControlId{2}; },
            "Text1 stands in a container that does not come before it"},
        BadDefinition{
            "a control in itself",
            [](FormDefinition& f, FormEvents&) { f.controls[2].container = ControlId{2}; },
            "Frame1 stands in a container that does not come before it"},
        BadDefinition{
            "a label as container",
            [](FormDefinition& f, FormEvents&) { f.controls[3].container = ControlId{0}; },
            "Label2 stands in a control that is no frame"},
        BadDefinition{
            "an entry naming an entry",
            [](FormDefinition& f, FormEvents&) { f.controls[7].names_entry = ControlId{1}; },
            "Combo1 names an entry but is no label"},
        BadDefinition{
            "a label naming a button",
            [](FormDefinition& f, FormEvents&) { f.controls[0].names_entry = ControlId{4}; },
            "Label1 names a command button, not an entry"},
        BadDefinition{
            "a label naming nothing",
            [](FormDefinition& f, FormEvents&) { f.controls[0].names_entry = ControlId{99}; },
            "Label1 names an entry that does not exist"},
        BadDefinition{"an entry giving a unit",
                      [](FormDefinition& f, FormEvents&) { f.controls[1].unit_of = ControlId{7}; },
                      "Text1 gives the unit of an entry but is no label"},
        BadDefinition{"a unit of a frame",
                      [](FormDefinition& f, FormEvents&) { f.controls[6].unit_of = ControlId{5}; },
                      "Label3 gives the unit of a frame, not an entry"},
        BadDefinition{"a unit of nothing",
                      [](FormDefinition& f, FormEvents&) { f.controls[6].unit_of = ControlId{99}; },
                      "Label3 gives the unit of an entry that does not exist"},
        BadDefinition{"a frame as output",
                      [](FormDefinition& f, FormEvents&) { f.controls[2].output = true; },
                      "Frame1 is an output but no label"},
        BadDefinition{"a line on nothing",
                      [](FormDefinition& f, FormEvents&) {
                        f.lines.push_back({"Line1", ControlId{42}});
                      },
                      "line Line1 stands on a control that does not exist"},
        BadDefinition{"a click on a label",
                      [](FormDefinition&, FormEvents& e) {
                        e.clicks.push_back({ControlId{0}, [](runtime::Form&) {}});
                      },
                      "a click handler for Label1, which is no command button"},
        BadDefinition{"a click on nothing",
                      [](FormDefinition&, FormEvents& e) {
                        e.clicks.push_back({ControlId{8}, [](runtime::Form&) {}});
                      },
                      "a click handler for a control that does not exist"}),
    [](const testing::TestParamInfo<BadDefinition>& info) {
      std::string name;
      for (const char* c = info.param.fault; *c; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
      return name;
    });

TEST(FormRules, AnOperationOnTheWrongKindNamesTheOperationAndTheControl) {
  const FormDefinition form = Sample();
  EXPECT_NO_THROW(runtime::RequireKind(form, ControlId{7}, ControlKind::ComboBox, "AddItem"));
  try {
    runtime::RequireKind(form, ControlId{1}, ControlKind::ComboBox, "AddItem");
    FAIL();
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "AddItem on Text1, which is no combo box");
  }
  EXPECT_THROW(runtime::RequireKind(form, ControlId{50}, ControlKind::Label, "SetCaption"),
               std::logic_error);
}

}  // namespace
