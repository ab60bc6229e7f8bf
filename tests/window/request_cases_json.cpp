// Prints the shared request table as JSON, for the page's tests, which run
// in a browser and read the same cases as the other backends' tests.

#include <cstdio>
#include <string>

#include "request_cases.h"

namespace {

std::string Quoted(const char* text) {
  std::string out = "\"";
  for (const char* p = text; *p != '\0'; ++p) {
    if (*p == '"' || *p == '\\') out += '\\';
    out += *p;
  }
  return out + "\"";
}

}  // namespace

int main() {
  std::printf("[\n");
  const auto& cases = window_test::kRequestCases;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const auto& c = cases[i];
    std::printf(
        "  {\"flow\": %s, \"length\": %s, \"diameter\": %s, \"pressure\": %s, "
        "\"shown\": %s, \"color\": [%d, %d, %d], \"grade\": %s}%s\n",
        Quoted(c.flow).c_str(), Quoted(c.length).c_str(), Quoted(c.diameter).c_str(),
        Quoted(c.pressure).c_str(), Quoted(c.shown).c_str(), c.color.red, c.color.green,
        c.color.blue, Quoted(c.grade).c_str(), i + 1 < cases.size() ? "," : "");
  }
  std::printf("]\n");
}
