// The result's decimal separator follows the user's locale settings. ctest
// runs this under several locales and says which separator to expect.

#include <cstdlib>

#include "qt_window_fixture.h"

namespace window_test {
namespace {

using window::Control;

using DecimalSeparatorTest = QtWindowTest;

TEST_F(DecimalSeparatorTest, ResultUsesTheLocaleSeparatorAndEntriesThePeriod) {
  const char* expected = std::getenv("EXPECTED_DECIMAL_SEPARATOR");
  ASSERT_NE(expected, nullptr) << "set EXPECTED_DECIMAL_SEPARATOR";
  EXPECT_EQ(form_->DecimalSeparator(), expected);
  TypeRequest("10", "100", "53.0", "7,5");  // the comma ends the number here
  ClickCalculate();
  EXPECT_EQ(Result()->text(), QString("0") + expected + "199");
  EXPECT_EQ(Combo(Control::Combo2)->itemText(1), QString(" 3.5"));
}

}  // namespace
}  // namespace window_test
