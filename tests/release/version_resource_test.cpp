// The version information and the icon of every Windows file the release
// ships, as Windows reads them: Properties > Details shows these texts
// through the same functions, and the shell and the title bar take the
// icon's images from the same group.

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

struct ReleasedFile {
  const char* label;
  // The variable that names the file (Wine's drive Z: is the root).
  const wchar_t* variable;
  const wchar_t* original_filename;
  const wchar_t* description;
  // The installer is made by the 32-bit build alone.
  bool only_in_some_builds;
};

const ReleasedFile kFiles[] = {
    {"window", L"DREMOLAN_WINDOW", L"dremolan.exe",
     L"Dremolan: basınçlı havanın boru hattındaki basınç kaybı", false},
    {"console", L"DREMOLAN_CONSOLE", L"dremolan-hesap.exe",
     L"Dremolan hesap: basınçlı havanın boru hattındaki basınç kaybı, komut satırından", false},
    {"installer", L"DREMOLAN_INSTALLER", L"dremolan-" DREMOLAN_VERSION L"-windows-x86-setup.exe",
     L"Dremolan " DREMOLAN_VERSION L" kurulumu", true},
};

void PrintTo(const ReleasedFile& file, std::ostream* out) { *out << file.label; }

std::vector<ReleasedFile> FilesOfThisBuild() {
  std::vector<ReleasedFile> files;
  for (const ReleasedFile& file : kFiles) {
    if (!file.only_in_some_builds || _wgetenv(file.variable) != nullptr) files.push_back(file);
  }
  return files;
}

class ReleasedFileTest : public testing::TestWithParam<ReleasedFile> {
 protected:
  void SetUp() override {
    const wchar_t* path = _wgetenv(GetParam().variable);
    ASSERT_NE(path, nullptr) << testing::PrintToString(GetParam().variable) << " names the file";
    path_ = path;
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(path, &ignored);
    ASSERT_GT(size, 0u) << "no version resource, error " << GetLastError();
    data_.resize(size);
    ASSERT_TRUE(GetFileVersionInfoW(path, 0, size, data_.data()));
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

  std::wstring path_;
  std::vector<BYTE> data_;
};

TEST_P(ReleasedFileTest, TextsReadBackInTurkish) {
  EXPECT_EQ(Text(L"CompanyName"), L"" DREMOLAN_PUBLISHER);
  EXPECT_EQ(Text(L"LegalCopyright"), L"" DREMOLAN_COPYRIGHT);
  EXPECT_EQ(Text(L"FileDescription"), GetParam().description);
  EXPECT_EQ(Text(L"ProductName"), L"Dremolan");
  EXPECT_EQ(Text(L"ProductVersion"), L"" DREMOLAN_VERSION);
  EXPECT_EQ(Text(L"FileVersion"), L"" DREMOLAN_VERSION);
  EXPECT_EQ(Text(L"OriginalFilename"), GetParam().original_filename);
}

TEST_P(ReleasedFileTest, TranslationNamesTheBlockOfTheTexts) {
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

TEST_P(ReleasedFileTest, NumbersAreTheVersion) {
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(data_.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
  ASSERT_EQ(length, sizeof(VS_FIXEDFILEINFO));
  EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
  EXPECT_EQ(fixed->dwProductVersionMS,
            static_cast<DWORD>(MAKELONG(DREMOLAN_VERSION_MINOR, DREMOLAN_VERSION_MAJOR)));
  EXPECT_EQ(fixed->dwProductVersionLS, static_cast<DWORD>(MAKELONG(0, DREMOLAN_VERSION_PATCH)));
  EXPECT_EQ(fixed->dwFileVersionMS, fixed->dwProductVersionMS);
  EXPECT_EQ(fixed->dwFileVersionLS, fixed->dwProductVersionLS);
}

// The icon group as the resource holds it (GRPICONDIR, without padding).
#pragma pack(push, 2)
struct IconGroupEntry {
  BYTE width;  // 0 for 256
  BYTE height;
  BYTE colour_count;
  BYTE reserved;
  WORD planes;
  WORD bit_count;
  DWORD bytes;
  WORD id;  // of its RT_ICON
};
struct IconGroup {
  WORD reserved;
  WORD type;
  WORD count;  // entries follow
};
#pragma pack(pop)

BOOL CALLBACK TakeFirstName(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR first) {
  *reinterpret_cast<LPWSTR*>(first) = name;
  return FALSE;
}

// Every size the shell and the title bar ask for, at 100 % to 200 %, from
// XP on: 256 px as PNG (Vista's), the others as bitmaps with alpha, which
// XP reads and XP cannot read a PNG in their place.
TEST_P(ReleasedFileTest, IconHoldsEverySize) {
  HMODULE module = LoadLibraryExW(path_.c_str(), nullptr,
                                  LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  ASSERT_NE(module, nullptr) << "error " << GetLastError();
  LPWSTR group_name = nullptr;
  EnumResourceNamesW(module, RT_GROUP_ICON, TakeFirstName, reinterpret_cast<LONG_PTR>(&group_name));
  ASSERT_NE(group_name, nullptr) << "no icon";
  HRSRC group_resource = FindResourceW(module, group_name, RT_GROUP_ICON);
  ASSERT_NE(group_resource, nullptr);
  const auto* group =
      static_cast<const IconGroup*>(LockResource(LoadResource(module, group_resource)));
  ASSERT_NE(group, nullptr);
  std::multiset<int> sizes;
  const auto* entries = reinterpret_cast<const IconGroupEntry*>(group + 1);
  for (int i = 0; i < group->count; ++i) {
    const IconGroupEntry& entry = entries[i];
    const int size = entry.width == 0 ? 256 : entry.width;
    sizes.insert(size);
    EXPECT_EQ(entry.bit_count, 32) << size << " px";
    HRSRC image_resource = FindResourceW(module, MAKEINTRESOURCEW(entry.id), RT_ICON);
    ASSERT_NE(image_resource, nullptr) << size << " px";
    const auto* image =
        static_cast<const BYTE*>(LockResource(LoadResource(module, image_resource)));
    ASSERT_GE(SizeofResource(module, image_resource), 8u) << size << " px";
    const bool png = std::memcmp(image, "\x89PNG\r\n\x1a\n", 8) == 0;
    EXPECT_EQ(png, size == 256) << size << " px";
  }
  EXPECT_EQ(sizes, (std::multiset<int>{16, 20, 24, 32, 40, 48, 64, 256}));
  FreeLibrary(module);
}

INSTANTIATE_TEST_SUITE_P(Release, ReleasedFileTest, testing::ValuesIn(FilesOfThisBuild()),
                         [](const testing::TestParamInfo<ReleasedFile>& info) {
                           return std::string(info.param.label);
                         });

}  // namespace
