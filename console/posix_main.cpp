// The console program on Linux and other POSIX systems: arguments as they
// come (UTF-8 in a UTF-8 locale), and the decimal separator of the numeric
// locale that the environment names (LC_ALL, else LC_NUMERIC, else LANG).

#include <langinfo.h>
#include <locale.h>

#include <string>
#include <vector>

#include "console/command_line.h"

namespace {

// The C library's global locale stays "C": the conversions do not follow
// it, and nothing else should either.
std::string LocaleDecimalSeparator() {
  const locale_t numeric = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
  if (numeric == static_cast<locale_t>(0)) return ".";  // the locale named is not installed
  std::string separator = nl_langinfo_l(RADIXCHAR, numeric);
  freelocale(numeric);
  return separator.empty() ? "." : separator;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  return console::Run(arguments, LocaleDecimalSeparator(), console::Streams{});
}
