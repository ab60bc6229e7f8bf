// The web form against a page without a browser (web_fake_page.js): what
// reaches the page for each control, where an uncaught error goes, and that
// Load is raised once. The real page is tested in Chromium (web_page_test.py).

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "calc/pressure_loss.h"
#include "focus_order_definition.h"
#include "runtime/web/web_form.h"
#include "window/form1.h"
#include "window/form1_definition.h"

extern "C" {
// The index is the control's position in the form definition, the same number that
// WebForm::Clicked takes and that keys page.controls and page.captions.
void fake_page_type(int index, const char* text);
// The caller owns the returned text and must release it with std::free, as Page() does. Neither
// function names a form, so a query reads whatever the page has recorded so far.
char* fake_page_query(const char* expression);
}

namespace {

using runtime::ControlId;
using runtime::ControlKind;
using window::Control;
using window::Id;

// The JSON text of a JavaScript expression over the page's record.
std::string Page(const std::string& expression) {
  // The answer is JSON, not the bare value: a caption comes back with its quotes, as "0.199" in
  // quotes, and a number as its digits. Expected values must be written the same way. The text is
  // copied into a std::string before the buffer is freed.
  char* answer = fake_page_query(expression.c_str());
  std::string text = answer;
  std::free(answer);
  return text;
}

// Adds the quotes but escapes nothing, so it suits only text that JSON leaves unchanged. Expected
// strings that hold a quote or a backslash are written out with their escapes instead.
std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Puts the text in the page, not in the form, so a handler sees it only if the form reads it from
// there.
void Type(Control control, const char* text) {
  fake_page_type(static_cast<int>(Id(control).index), text);
}

// Only the flow varies between tests. With 100, 53 and 7 fixed, "10" calculates to 0.199 and "-5"
// makes the handler fail with InvalidArgument, so one argument picks success or failure.
void TypeRequest(const char* flow) {
  Type(Control::Text1, flow);
  Type(Control::Text2, "100");
  Type(Control::Combo1, "53");
  Type(Control::Combo2, "7");
}

std::size_t Index(Control control) { return Id(control).index; }

// Presses the button once with a failing flow and once with a good one on the same form, to show
// that an error neither reaches the page's dialog nor stops later handlers.
TEST(WebForm, AnUncaughtErrorGoesToTheReporterAndThePageGoesOn) {
  calc::CalculationState state;
  std::vector<runtime::UncaughtError> errors;
  runtime::web::WebForm form(
      window::Form1Definition(), window::Form1Events(state),
      [&errors](const runtime::UncaughtError& error) { errors.push_back(error); });
  form.Start();
  // Taken as a baseline because the test needs the change in the count, not its absolute value.
  // Both sides are JSON number texts, so comparing strings is enough.
  const std::string shown_before = Page("page.errors.length");
  TypeRequest("-5");
  form.Clicked(Index(Control::Command1));
  // An ASSERT, because errors[0] below must not be read from an empty vector.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].code, conversions::ErrorCode::InvalidArgument);
  EXPECT_EQ(errors[0].message, window::Form1Definition().error_messages.invalid_argument);
  EXPECT_EQ(Page("page.errors.length"), shown_before) << "the reporter, not the page's dialog";
  TypeRequest("10");
  form.Clicked(Index(Control::Command1));
  // Still the one error from the first press: the second press added none.
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_EQ(Page("page.captions[" + std::to_string(Index(Control::Label10)) + "]"), "\"0.199\"");
}

// What a screen reader needs reaches the page: which entry each unit belongs
// to, which label is the output, the list buttons' names, and the words of
// each successful press, once each, none for a failure.
TEST(WebForm, UnitsOutputListButtonsAndAnnouncementsReachThePage) {
  calc::CalculationState state;
  runtime::web::WebForm form(window::Form1Definition(), window::Form1Events(state),
                             [](const runtime::UncaughtError&) {});
  form.Start();
  // The name is pasted into the expression as it stands, so it can be a whole comparison. "unitOf
  // === undefined" asks whether the field is absent, which a missing value could not say as JSON.
  const auto field = [](Control control, const char* name) {
    return Page("page.controls[" + std::to_string(Index(control)) + "]." + name);
  };
  EXPECT_EQ(field(Control::Label5, "unitOf"), std::to_string(Index(Control::Text1)));
  EXPECT_EQ(field(Control::Label8, "unitOf"), std::to_string(Index(Control::Combo2)));
  EXPECT_EQ(field(Control::Label1, "unitOf === undefined"), "true");
  EXPECT_EQ(field(Control::Label10, "output"), "true");
  EXPECT_EQ(field(Control::Label11, "output === undefined"), "true");
  EXPECT_EQ(field(Control::Combo1, "listButton"), Quoted("Boru İç Çapı listesi"));
  EXPECT_EQ(field(Control::Combo2, "listButton"), Quoted("Giriş Basıncı listesi"));
  // Announcements are compared from this position on, so anything recorded earlier does not count.
  const std::string before = Page("page.announced.length");
  TypeRequest("10");
  // Two good presses with the same entries, then a failing one. The expected array holds the same
  // sentence twice: unchanged words are announced again, and the failure adds nothing.
  form.Clicked(Index(Control::Command1));
  form.Clicked(Index(Control::Command1));
  TypeRequest("-5");
  form.Clicked(Index(Control::Command1));
  EXPECT_EQ(Page("page.announced.slice(" + before + ")"),
            "[" + Quoted("Basınç kaybı 0.199 bar: çok yüksek, 0.1 bar sınırının üstünde.") + "," +
                Quoted("Basınç kaybı 0.199 bar: çok yüksek, 0.1 bar sınırının üstünde.") + "]");
}

// The third constructor argument is left out here, which sends the error to the page's own dialog
// instead of a callback.
TEST(WebForm, WithoutAReporterTheErrorIsShownInThePage) {
  calc::CalculationState state;
  runtime::web::WebForm form(window::Form1Definition(), window::Form1Events(state));
  form.Start();
  TypeRequest("-5");
  form.Clicked(Index(Control::Command1));
  // The dialog's title is the window's caption; the message's first line.
  const std::string_view message = window::Form1Definition().error_messages.invalid_argument;
  // The doubled backslash leaves \n for JavaScript to read. Both sides keep only the first line;
  // if the message had no line break, find() would give npos and substr() would keep the whole
  // message.
  EXPECT_EQ(Page("page.errors[page.errors.length - 1].split('\\n')[0]"),
            Quoted("Dremolan: " + std::string(message.substr(0, message.find('\n')))));
  EXPECT_EQ(Page("page.buttons[page.buttons.length - 1]"),
            Quoted(window::Form1Definition().error_messages.button));
}

TEST(WebForm, LoadIsRaisedOnceHoweverOftenThePageStarts) {
  int loads = 0;
  runtime::FormEvents events;
  // Only load has a handler, so the counter moves for nothing else.
  events.load = [&loads](runtime::Form&) { ++loads; };
  runtime::web::WebForm form(window::Form1Definition(), events,
                             [](const runtime::UncaughtError&) {});
  form.Start();
  form.Start();
  EXPECT_EQ(loads, 1);
  // Each show puts the focus on the flow entry.
  EXPECT_EQ(Page("page.shown.slice(-2)"), "[0,0]");
}

// Fixes when the separator is fetched: not by Start(), once by the first press, and not again by
// the second, so the form has to keep the answer between presses.
TEST(WebForm, TheSeparatorIsAskedAtTheFirstCalculationNotAtTheStart) {
  calc::CalculationState state;
  const std::string asked_before = Page("page.separatorAsked");
  runtime::web::WebForm form(window::Form1Definition(), window::Form1Events(state),
                             [](const runtime::UncaughtError&) {});
  form.Start();
  EXPECT_EQ(Page("page.separatorAsked"), asked_before) << "the start waits for no number format";
  TypeRequest("10");
  form.Clicked(Index(Control::Command1));
  form.Clicked(Index(Control::Command1));
  // Two presses but a rise of exactly one. The count is parsed from its JSON text so that one can
  // be added.
  EXPECT_EQ(Page("page.separatorAsked"), std::to_string(std::stoi(asked_before) + 1));
  EXPECT_EQ(Page("page.captions[" + std::to_string(Index(Control::Label10)) + "]"), "\"0.199\"");
}

// Items added inside one handler are collected and sent together when it ends. The order is that
// of the AddItem calls across both lists, not grouped by list, which is why Combo2, Combo1, Combo2
// are interleaved.
TEST(WebForm, ItemsReachThePageInOneCallAfterEachHandlerInTheOrderAdded) {
  runtime::FormEvents events;
  events.load = [](runtime::Form& form) {
    form.AddItem(Id(Control::Combo2), " 3");
    // The length is given because a view made from the literal alone would stop at the zero byte.
    // These 9 bytes run past the zero at index 4, and the page must still receive only "53.0".
    form.AddItem(Id(Control::Combo1),
                 std::string_view("53.0\0 (2\")", 9));  // ends at the zero byte
    form.AddItem(Id(Control::Combo2), "ölçü \"1\"");
  };
  events.clicks.push_back({Id(Control::Command1),
                           [](runtime::Form& form) { form.AddItem(Id(Control::Combo1), "80.8"); }});
  runtime::web::WebForm form(window::Form1Definition(), events,
                             [](const runtime::UncaughtError&) {});
  const int calls_before = std::stoi(Page("page.itemCalls.length"));
  form.Start();
  const std::string combo1 = std::to_string(Index(Control::Combo1));
  const std::string combo2 = std::to_string(Index(Control::Combo2));
  // From the outside in, the brackets are the slice, one call, and one [control index, text] pair
  // for each item. A second call during Start() would show up as a second element.
  EXPECT_EQ(
      Page("page.itemCalls.slice(" + std::to_string(calls_before) + ")"),
      "[[[" + combo2 + ",\" 3\"],[" + combo1 + ",\"53.0\"],[" + combo2 + ",\"ölçü \\\"1\\\"\"]]]");
  form.Clicked(Index(Control::Command1));
  // Skips the call made by load, so exactly the click's single item must remain.
  EXPECT_EQ(Page("page.itemCalls.slice(" + std::to_string(calls_before + 1) + ")"),
            "[[[" + combo1 + ",\"80.8\"]]]");
}

TEST(WebForm, TheCalculatorsLoadFillsBothListsInOneCall) {
  calc::CalculationState state;
  runtime::web::WebForm form(window::Form1Definition(), window::Form1Events(state),
                             [](const runtime::UncaughtError&) {});
  const std::string calls_before = Page("page.itemCalls.length");
  form.Start();
  // The subtraction runs in JavaScript, with the earlier count pasted in as a number.
  EXPECT_EQ(Page("page.itemCalls.length - " + calls_before), "1");
  const std::string last = "page.itemCalls[page.itemCalls.length - 1]";
  // Items of both lists together: index 0 is the first of Combo1 and index 40 the last of Combo2.
  EXPECT_EQ(Page(last + ".length"), "41");
  // The js delimiter is needed because the item itself contains a parenthesis followed by a quote,
  // which would end a plain raw string. The backslash stays in the text as JSON's escape.
  EXPECT_EQ(Page(last + "[0]"),
            "[" + std::to_string(Index(Control::Combo1)) + R"js(,"6.2  (1/8\", DN 6)"])js");
  EXPECT_EQ(Page(last + "[40]"), "[" + std::to_string(Index(Control::Combo2)) + R"js(," 16"])js");
}

// Frames two deep, a caption that JSON must escape, and a length that is no
// whole number of pixels.
runtime::FormDefinition Nested() {
  // Deep (2) sits in Inner (1), Inner in Outer (0), and Entry (3) on the form itself. The tab
  // indexes run against the nesting: Inner has 2 and Outer 3, so creating controls by tab index
  // alone would make Inner before the frame that holds it.
  runtime::FormDefinition form;
  form.name = "Nested";
  form.controls.resize(4);
  form.controls[0].name = "Outer";
  form.controls[0].kind = ControlKind::Frame;
  form.controls[0].tab_index = 3;
  form.controls[1].name = "Inner";
  form.controls[1].kind = ControlKind::Frame;
  form.controls[1].tab_index = 2;
  form.controls[1].container = ControlId{0};
  form.controls[2].name = "Deep";
  form.controls[2].container = ControlId{1};
  form.controls[3].name = "Entry";
  form.controls[3].kind = ControlKind::TextBox;
  form.controls[3].tab_index = 1;
  form.controls[2].caption = "1/2\" \\ \tΔP\n";
  // Left, top, width and height, at 15 units to a CSS pixel: 1/15, 16/15, 96 and 1. The first two
  // are the fractional ones.
  form.controls[2].rect = {1, 16, 1440, 15};
  form.controls[2].alignment = runtime::Alignment::Right;
  form.controls[2].border = runtime::Border::FixedSingle;
  form.controls[2].back_color = conversions::Rgb{255, 255, 255};
  return form;
}

TEST(WebForm, NestedContainersComeBeforeWhatTheyHoldAtAnyDepth) {
  const runtime::FormDefinition definition = Nested();
  runtime::web::WebForm form(definition, {}, [](const runtime::UncaughtError&) {});
  // Start() is not called: the constructor alone creates the controls. The last four entries are
  // this form's. Entry comes first with tab index 1, and Inner waits for Outer despite its lower
  // index.
  EXPECT_EQ(Page("page.created.slice(-4)"), R"(["Entry","Outer","Inner","Deep"])");
  EXPECT_EQ(Page("page.controls[2].container"), "1");
  EXPECT_EQ(Page("page.controls[1].container"), "0");
  EXPECT_EQ(Page("page.controls[0].container === undefined"), "true") << "on the form itself";
}

TEST(WebForm, EachControlReachesThePageAsOneObjectWithNamedFields) {
  const runtime::FormDefinition definition = Nested();
  runtime::web::WebForm form(definition, {}, [](const runtime::UncaughtError&) {});
  // The expected side is a JavaScript literal sent through the same query, so both texts are
  // encoded alike and the test does not depend on how the page's JSON writes the tab or ΔP.
  EXPECT_EQ(Page("page.controls[2].caption"), Page(R"("1/2\" \\ \tΔP\n")"));
  EXPECT_EQ(Page("[page.controls[2].kind, page.controls[3].kind, page.controls[0].kind]"),
            R"(["Label","TextBox","Frame"])");
  // Control 3 sets no border, so "None" is what the default sends.
  EXPECT_EQ(Page("[page.controls[2].alignment, page.controls[2].border, page.controls[3].border]"),
            R"(["Right","FixedSingle","None"])");
  EXPECT_EQ(Page("page.controls[2].backColor"), "\"rgb(255, 255, 255)\"");
  // Lengths arrive in CSS pixels, as exact as the page's own division.
  EXPECT_EQ(Page("[page.controls[2].left === 1 / 15, page.controls[2].top === 16 / 15]"),
            "[true,true]");
  EXPECT_EQ(Page("[page.controls[2].width, page.controls[2].height]"), "[96,1]");
  // Nested() names no font for Deep or for the form, so this checks that both arrive with the same
  // face.
  EXPECT_EQ(Page("page.controls[2].font.face"), Page("page.form.font.face"));
}

TEST(WebForm, TheFormTellsThePageTheStandInsOfEachFace) {
  calc::CalculationState state;
  const runtime::FormDefinition& definition = window::Form1Definition();
  runtime::web::WebForm form(definition, window::Form1Events(state));
  // Guards the [0] below and lets the expected object have a single key.
  ASSERT_EQ(definition.font_stand_ins.size(), 1u);
  std::string expected = "{" + Quoted(definition.font.face) + ":[";
  for (std::string_view face : definition.font_stand_ins[0].stand_ins) {
    // A comma goes before each face but the first: right after the opening bracket the last
    // character is '[', later it is the closing quote of the previous face.
    expected += (expected.back() == '[' ? "" : ",") + Quoted(face);
  }
  EXPECT_EQ(Page("page.form.fontStandIns"), expected + "]}");
  // Looks the list up by the form's own face, as a reader of the page's data would, and pins the
  // third place in the order.
  EXPECT_EQ(Page("page.form.fontStandIns[page.form.font.face][2]"), Quoted("FreeSans"));
}

// Tab follows the one focus order: where the elements' order is another,
// the page is told the focus order; the calculator's elements are in it
// already, and the page is told nothing.
TEST(WebForm, TabGoesThroughTheControlsByTabIndexWhereverTheyStand) {
  for (const window_test::FocusOrderCase& c : window_test::FocusOrderCases()) {
    SCOPED_TRACE(c.name);
    runtime::web::WebForm form(c.definition, {}, [](const runtime::UncaughtError&) {});
    std::string expected = "[";
    // The last entry of visited is left out of the comparison. Writing i + 1 < size() also keeps
    // an empty list from wrapping around, as size() - 1 would.
    for (std::size_t i = 0; i + 1 < c.visited.size(); ++i) {
      expected += (i > 0 ? "," : "") + Quoted(c.visited[i]);
    }
    EXPECT_EQ(Page("page.tabbed()"), expected + "]");
  }
  calc::CalculationState state;
  runtime::web::WebForm form(window::Form1Definition(), window::Form1Events(state));
  // null means that no separate order was given, so tabbed() below has to get the right sequence
  // from the elements alone.
  EXPECT_EQ(Page("page.tabOrder"), "null");
  EXPECT_EQ(Page("page.tabbed()"), R"(["Text1","Text2","Combo1","Combo2","Command1"])");
}

}  // namespace
