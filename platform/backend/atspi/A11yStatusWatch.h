// Whether the desktop has assistive technology on, as toolkits decide it: the session's
// accessibility bus service (org.a11y.Bus) says IsEnabled or ScreenReaderEnabled in its
// org.a11y.Status properties; NO_AT_BRIDGE=1 keeps it off. It speaks D-Bus itself over one
// session-bus socket (DbusMessage), so that a program without assistive technology loads no
// library for it, and keeps listening, so that a screen reader started later is seen too.
// Asks without starting the service: where no desktop runs one, nothing is on.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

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

  // The session bus's socket address from a D-Bus address list, "" when none can be used:
  // unix:path=... or unix:abstract=... (the latter with a leading NUL byte).
  static std::string SocketPath(const std::string& addresses);

 private:
  void Send(const std::vector<std::uint8_t>& bytes);
  void AskStatus();
  void Take(const std::uint8_t* data, std::size_t size);

  int fd_ = -1;
  bool authenticated_ = false;
  std::uint32_t serial_ = 0;
  std::uint32_t askSerial_ = 0;
  std::string in_;
  bool isEnabled_ = false;
  bool screenReaderEnabled_ = false;
};
