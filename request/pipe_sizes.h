#pragma once

// The catalogue of standard pipe sizes, smallest first: the window offers it
// in the diameter list, the console tabulates it. Each item is the first
// fragment, an inch mark and the second fragment, such as 53.0  (2", DN 50):
// the inner diameter in mm that the calculation reads, then the nominal size
// in inches and the DN.

#include <array>
#include <string>
#include <string_view>

namespace request {

struct PipeSize {
  std::string_view before_inch_mark;
  std::string_view after_inch_mark;
};

inline constexpr std::array<PipeSize, 14> kPipeSizes = {{
    {"6.2  (1/8", ", DN 6)"},
    {"8.8  (1/4", ", DN 8)"},
    {"12.5  (3/8", ", DN 10)"},
    {"16.0  (1/2", ", DN 15)"},
    {"21.6  (3/4", ", DN 20)"},
    {"27.2  (1", ", DN 25)"},
    {"35.9  (1 1/4", ", DN 32)"},
    {"41.8  (1 1/2", ", DN 40)"},
    {"53.0  (2", ", DN 50)"},
    {"68.8  (2 1/2", ", DN 65)"},
    {"80.8  (3", ", DN 80)"},
    {"105.3  (4", ", DN 100)"},
    {"130.0  (5", ", DN 125)"},
    {"155.4  (6", ", DN 150)"},
}};

// The item's text as the list shows it; the inch mark is made from its
// character code by the runtime's conversion.
std::string PipeSizeItem(const PipeSize& size);

}  // namespace request
