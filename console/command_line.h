#pragma once

// The console program's command line:
//   dremolan-hesap DEBİ UZUNLUK ÇAP BASINÇ
//   dremolan-hesap --tablo DEBİ UZUNLUK BASINÇ
//   dremolan-hesap --csv [--ondalik virgül|nokta]  (rows on standard input)
//   dremolan-hesap -h | --help | /? | --version
// An argument that starts with "--" is an option, up to a "--" that ends
// them; any other, "-5" included, is an entry text.

#include <string>
#include <vector>

#include "console/streams.h"

namespace console {

// Runs the program on its arguments (the program's name not among them,
// each in UTF-8) with the locale's decimal separator; the exit status.
int Run(const std::vector<std::string>& arguments, const std::string& separator,
        const Streams& streams);

}  // namespace console
