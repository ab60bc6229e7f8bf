#pragma once

// The Qt backend's own tests: a fresh window for each, through its driver.

#include <gtest/gtest.h>

#include "qt_driver.h"

namespace conformance {

class QtTest : public testing::Test {
 protected:
  explicit QtTest(const DriverOptions& options = {}) : driver(options) {}
  QtDriver driver;
};

inline const QColor kDarkCyan(0, 128, 128);
inline const QColor kDarkRed(128, 0, 0);

}  // namespace conformance
