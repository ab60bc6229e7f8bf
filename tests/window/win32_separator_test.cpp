// The Win32 window writes the result with the user's decimal separator.

#include <cstdlib>

#include "win32_window_fixture.h"

namespace window_test {
namespace {

// The result's separator is the user's; ctest says which to expect.
TEST_F(Win32WindowTest, ResultUsesTheLocaleSeparator) {
  const char* expected = std::getenv("EXPECTED_DECIMAL_SEPARATOR");
  ASSERT_NE(expected, nullptr) << "set EXPECTED_DECIMAL_SEPARATOR";
  EXPECT_EQ(form_->DecimalSeparator(), expected);
  TypeRequest(kRequestCases[0]);
  ClickCalculate();
  EXPECT_EQ(Result(), std::string("0") + expected + "199");
}

}  // namespace
}  // namespace window_test
