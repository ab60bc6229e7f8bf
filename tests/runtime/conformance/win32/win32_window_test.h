#pragma once

// The Win32 backend's own tests: a fresh window for each, through its
// driver.

#include <gtest/gtest.h>

#include "win32_driver.h"

namespace conformance {

class Win32Test : public testing::Test {
 protected:
  explicit Win32Test(const DriverOptions& options = {}) : driver(options) {}
  Win32Driver driver;
};

}  // namespace conformance
