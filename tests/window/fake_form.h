#pragma once

// A form without a window: it holds the texts, items, captions and colours
// of the controls and the words announced, and records every operation in
// order, so that handlers can be tested without a toolkit.

#include <map>
#include <string>
#include <vector>

#include "runtime/form.h"

namespace window_test {

class FakeForm final : public runtime::Form {
 public:
  struct Control {
    std::string text;
    std::vector<std::string> items;
    conversions::Rgb fore_color;
    std::string description;
  };

  std::string Text(runtime::ControlId id) const override {
    operations.push_back("Text " + std::to_string(id.index));
    auto it = controls.find(id.index);
    return it == controls.end() ? std::string() : it->second.text;
  }
  void AddItem(runtime::ControlId id, std::string_view item) override {
    operations.push_back("AddItem " + std::to_string(id.index));
    controls[id.index].items.emplace_back(item);
  }
  void SetCaption(runtime::ControlId id, std::string_view caption) override {
    operations.push_back("SetCaption " + std::to_string(id.index));
    controls[id.index].text = caption;
  }
  void SetForeColor(runtime::ControlId id, conversions::Rgb color) override {
    operations.push_back("SetForeColor " + std::to_string(id.index));
    controls[id.index].fore_color = color;
  }
  void SetDescription(runtime::ControlId id, std::string_view description) override {
    operations.push_back("SetDescription " + std::to_string(id.index));
    controls[id.index].description = description;
  }
  void Announce(std::string_view words) override {
    operations.push_back("Announce");
    announcements.emplace_back(words);
  }
  std::string DecimalSeparator() const override { return separator; }

  Control& operator[](runtime::ControlId id) { return controls[id.index]; }

  std::map<std::size_t, Control> controls;
  std::string separator = ".";
  std::vector<std::string> announcements;
  mutable std::vector<std::string> operations;
};

}  // namespace window_test
