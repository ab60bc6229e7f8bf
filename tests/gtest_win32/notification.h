// GoogleTest's Notification for the win32 thread model, whose libstdc++ has
// no std::mutex or std::condition_variable: GoogleTest makes this one class
// of them, and the rest of its thread support on Windows of Win32 calls.
// Given to the compiler ahead of every source that includes GoogleTest
// (-include), so that GoogleTest takes it instead of its own. It keeps
// <windows.h> out of the tests' sources.
#ifndef DREMOLAN_TESTS_GTEST_WIN32_NOTIFICATION_H_
#define DREMOLAN_TESTS_GTEST_WIN32_NOTIFICATION_H_

#define GTEST_HAS_NOTIFICATION_ 1

namespace testing::internal {

// Lets threads wait until the one that made it says they may go on.
class Notification {
 public:
  Notification();
  ~Notification();
  Notification(const Notification&) = delete;
  Notification& operator=(const Notification&) = delete;

  void Notify();
  void WaitForNotification();

 private:
  void* event_;  // a manual-reset Win32 event
};

}  // namespace testing::internal

#endif  // DREMOLAN_TESTS_GTEST_WIN32_NOTIFICATION_H_
