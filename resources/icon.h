#pragma once

// The program's 32 x 32 icon as the bytes of a PNG file, built into the
// program from dremolan-32.png. Empty in the web build: the page carries
// the icon in its head.

#include <string_view>

namespace resources {

extern const std::string_view kIconPng;

}  // namespace resources
