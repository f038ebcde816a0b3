// Whether the desktop has assistive technology on, as toolkits decide it: the session's
// accessibility bus service (org.a11y.Bus) says IsEnabled or ScreenReaderEnabled in its
// org.a11y.Status properties; NO_AT_BRIDGE=1 keeps it off. It asks through libdbus-1, which SDL
// has loaded already, on a private connection of its own, and keeps listening, so that a screen
// reader started later is seen too. Asks without starting the service: where no desktop runs
// one, nothing is on.
#pragma once

#include <cstdint>

struct DBusConnection;
struct DBusMessage;

class A11yStatusWatch {
 public:
  // Connects and sends its questions without waiting for the answers.
  A11yStatusWatch();
  ~A11yStatusWatch();
  A11yStatusWatch(const A11yStatusWatch&) = delete;
  A11yStatusWatch& operator=(const A11yStatusWatch&) = delete;

  // The socket to wait on for the answers and changes; -1 once there is nothing to hear.
  int Descriptor() const { return fd_; }
  // Takes what the socket has to read.
  void Read();
  bool Enabled() const { return isEnabled_ || screenReaderEnabled_; }
  // Stops listening (the bridge, once running, follows the desktop by itself).
  void Close();

 private:
  void AskStatus();
  void Handle(DBusMessage* message);
  void TakeProperties(DBusMessage* message, bool afterName);

  DBusConnection* connection_ = nullptr;
  int fd_ = -1;
  std::uint32_t askSerial_ = 0;
  bool isEnabled_ = false;
  bool screenReaderEnabled_ = false;
};
