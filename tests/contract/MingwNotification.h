// GoogleTest's Notification for mingw's win32 thread model, which has no std::mutex: the same
// class over a Win32 event (MingwNotification.cpp). Included ahead of every source of the Win32
// contract build that sees GoogleTest.
#pragma once

namespace testing {
namespace internal {

class Notification {
  public:
    Notification();
    ~Notification();
    Notification(const Notification&) = delete;
    Notification& operator=(const Notification&) = delete;
    void Notify();
    void WaitForNotification();

  private:
    void* event_;
};

} // namespace internal
} // namespace testing
