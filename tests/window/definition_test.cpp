#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "runtime/conversions/char_text.h"
#include "runtime/form_rules.h"
#include "window/form1_definition.h"

namespace {

using runtime::ControlDefinition;
using runtime::ControlKind;
using window::Control;
using window::Id;

const runtime::FormDefinition& Form() { return window::Form1Definition(); }

TEST(Form1Definition, EachIdentifierNamesItsControl) {
  const std::pair<Control, const char*> names[] = {
      {Control::Text1, "Text1"},     {Control::Text2, "Text2"},       {Control::Combo1, "Combo1"},
      {Control::Combo2, "Combo2"},   {Control::Label1, "Label1"},     {Control::Label2, "Label2"},
      {Control::Label3, "Label3"},   {Control::Label4, "Label4"},     {Control::Label5, "Label5"},
      {Control::Label6, "Label6"},   {Control::Label7, "Label7"},     {Control::Label8, "Label8"},
      {Control::Frame1, "Frame1"},   {Control::Label9, "Label9"},     {Control::Label10, "Label10"},
      {Control::Label11, "Label11"}, {Control::Command1, "Command1"}, {Control::Label12, "Label12"},
  };
  ASSERT_EQ(Form().controls.size(), std::size(names));
  for (const auto& [control, name] : names) {
    EXPECT_EQ(Form().controls[Id(control).index].name, name);
  }
}

TEST(Form1Definition, TabIndexesAreUniqueAndFocusGoesThroughTheEntriesAndTheButton) {
  std::set<int> seen;
  for (const ControlDefinition& c : Form().controls) {
    EXPECT_TRUE(seen.insert(c.tab_index).second) << c.name;
  }
  EXPECT_EQ(
      runtime::FocusOrder(Form()),
      (std::vector<runtime::ControlId>{Id(Control::Text1), Id(Control::Text2), Id(Control::Combo1),
                                       Id(Control::Combo2), Id(Control::Command1)}));
}

bool Fits(const runtime::TwipsRect& inner, int width, int height) {
  return inner.left >= 0 && inner.top >= 0 && inner.left + inner.width <= width &&
         inner.top + inner.height <= height && inner.width > 0 && inner.height > 0;
}

TEST(Form1Definition, EveryControlFitsItsContainer) {
  for (const ControlDefinition& c : Form().controls) {
    if (c.container) {
      ASSERT_LT(c.container->index, Form().controls.size()) << c.name;
      const ControlDefinition& frame = Form().controls[c.container->index];
      EXPECT_EQ(frame.kind, ControlKind::Frame) << c.name;
      EXPECT_LT(c.container->index, static_cast<std::size_t>(&c - Form().controls.data()))
          << c.name << " comes before its container";
      EXPECT_TRUE(Fits(c.rect, frame.rect.width, frame.rect.height)) << c.name;
    } else {
      EXPECT_TRUE(Fits(c.rect, Form().client_width, Form().client_height)) << c.name;
    }
  }
  for (const runtime::LineDefinition& line : Form().lines) {
    const ControlDefinition& frame = Form().controls.at(line.container.index);
    for (const auto& [x, y] : {line.from, line.to}) {
      EXPECT_TRUE(x >= 0 && y >= 0 && x <= frame.rect.width && y <= frame.rect.height) << line.name;
    }
  }
}

TEST(Form1Definition, EachEntryIsNamedByItsLabelAndTiedToItsUnit) {
  struct Row {
    Control caption, entry, unit;
  };
  const Row rows[] = {{Control::Label1, Control::Text1, Control::Label5},
                      {Control::Label2, Control::Text2, Control::Label6},
                      {Control::Label3, Control::Combo1, Control::Label7},
                      {Control::Label4, Control::Combo2, Control::Label8}};
  for (const Row& row : rows) {
    const ControlDefinition& caption = Form().controls[Id(row.caption).index];
    ASSERT_TRUE(caption.names_entry.has_value()) << caption.name;
    EXPECT_EQ(*caption.names_entry, Id(row.entry)) << caption.name;
    const ControlDefinition& unit = Form().controls[Id(row.unit).index];
    ASSERT_TRUE(unit.unit_of.has_value()) << unit.name;
    EXPECT_EQ(*unit.unit_of, Id(row.entry)) << unit.name;
  }
}

TEST(Form1Definition, CreditNamesTheProgramAndExplainsTheFormula) {
  const ControlDefinition& credit = Form().controls[Id(Control::Label12).index];
  EXPECT_EQ(credit.caption.rfind("Dremolan ", 0), 0u);
  EXPECT_NE(credit.tool_tip.find("bar"), std::string_view::npos);
  EXPECT_NE(credit.tool_tip.find("efektif"), std::string_view::npos);
}

// The UTF-8 characters of a text, one string each.
std::vector<std::string> Characters(std::string_view text) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    out.emplace_back(text.substr(i, length));
    i += length;
  }
  return out;
}

// Every text the window shows stands in the Turkish code page, so that every
// Windows font draws it: a character outside it (a Greek delta, a superscript
// eight) is drawn as a box by fonts that lack it.
TEST(Form1Definition, EveryTextIsInTheTurkishCodePage) {
  std::set<std::string> code_page;
  for (int code = 0; code < 256; ++code) code_page.insert(conversions::CharText(code));
  std::vector<std::string_view> texts = {Form().caption};
  for (const ControlDefinition& c : Form().controls) {
    texts.push_back(c.caption);
    texts.push_back(c.tool_tip);
  }
  for (std::string_view text : texts) {
    for (const std::string& character : Characters(text)) {
      EXPECT_EQ(code_page.count(character), 1u) << "\"" << character << "\" in \"" << text << "\"";
    }
  }
}

}  // namespace
