// The program's version resource as Windows reads it: Properties > Details
// shows these texts through the same functions.

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Loads the whole version resource into data_ before each test. VerQueryValueW then hands out
// pointers into that buffer, so data_ must not be resized or freed while a test still uses one.
class VersionResourceTest : public testing::Test {
 protected:
  void SetUp() override {
    const wchar_t* program = _wgetenv(L"DREMOLAN_PROGRAM");
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test queries an empty
    // buffer.
    ASSERT_NE(program, nullptr) << "DREMOLAN_PROGRAM names the program";
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(program, &ignored);
    ASSERT_GT(size, 0u) << "no version resource, error " << GetLastError();
    data_.resize(size);
    ASSERT_TRUE(GetFileVersionInfoW(program, 0, size, data_.data()));
  }

  // A text of the Turkish (041F), UTF-16 (04B0) block.
  std::wstring Text(const std::wstring& name) {
    void* value = nullptr;
    UINT length = 0;
    const std::wstring path = L"\\StringFileInfo\\041F04B0\\" + name;
    // Refusing a zero length also keeps length - 1 below from wrapping round to a huge unsigned
    // count.
    if (!VerQueryValueW(data_.data(), path.c_str(), &value, &length) || length == 0) {
      ADD_FAILURE() << "no " << testing::PrintToString(name);
      return {};
    }
    // The length counts the closing zero.
    return std::wstring(static_cast<const wchar_t*>(value), length - 1);
  }

  std::vector<BYTE> data_;
};

TEST_F(VersionResourceTest, TextsReadBackInTurkish) {
  EXPECT_EQ(Text(L"FileDescription"), L"Dremolan: basınçlı havanın boru hattındaki basınç kaybı");
  EXPECT_EQ(Text(L"ProductName"), L"Dremolan");
  // The empty wide literal joins with the narrow version literal next to it and makes the whole
  // text wide.
  EXPECT_EQ(Text(L"ProductVersion"), L"" DREMOLAN_VERSION);
  EXPECT_EQ(Text(L"FileVersion"), L"" DREMOLAN_VERSION);
  EXPECT_EQ(Text(L"OriginalFilename"), L"dremolan.exe");
}

// The pair read here must match the block name that Text builds its path from: 1200 is 04B0 in
// decimal.
TEST_F(VersionResourceTest, TranslationNamesTheBlockOfTheTexts) {
  struct Translation {
    WORD language;
    WORD code_page;
  }* translation = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(data_.data(), L"\\VarFileInfo\\Translation",
                             reinterpret_cast<void**>(&translation), &length));
  ASSERT_EQ(length, sizeof(Translation));
  EXPECT_EQ(translation->language, 0x041F);
  EXPECT_EQ(translation->code_page, 1200);
}

TEST_F(VersionResourceTest, NumbersAreTheVersion) {
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(data_.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
  ASSERT_EQ(length, sizeof(VS_FIXEDFILEINFO));
  EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
  // MAKELONG takes the low word first, so the major number lands in the high word: 2.5 would give
  // 0x00020005.
  EXPECT_EQ(fixed->dwProductVersionMS,
            static_cast<DWORD>(MAKELONG(DREMOLAN_VERSION_MINOR, DREMOLAN_VERSION_MAJOR)));
  // The patch number fills the high word and the fourth number is 0.
  EXPECT_EQ(fixed->dwProductVersionLS, static_cast<DWORD>(MAKELONG(0, DREMOLAN_VERSION_PATCH)));
  EXPECT_EQ(fixed->dwFileVersionMS, fixed->dwProductVersionMS);
  EXPECT_EQ(fixed->dwFileVersionLS, fixed->dwProductVersionLS);
}

}  // namespace
