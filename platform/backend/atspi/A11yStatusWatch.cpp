#include "platform/backend/atspi/A11yStatusWatch.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

#include "platform/backend/atspi/DbusMessage.h"

namespace {

constexpr const char* kBusName = "org.freedesktop.DBus";
constexpr const char* kA11yBus = "org.a11y.Bus";
constexpr const char* kA11yPath = "/org/a11y/bus";
constexpr const char* kStatus = "org.a11y.Status";
constexpr const char* kProperties = "org.freedesktop.DBus.Properties";

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A value of an address: %XX escapes undone.
std::string Unescape(const std::string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '%' && i + 2 < s.size() && HexDigit(s[i + 1]) >= 0 && HexDigit(s[i + 2]) >= 0) {
      out += static_cast<char>(HexDigit(s[i + 1]) * 16 + HexDigit(s[i + 2]));
      i += 2;
    } else {
      out += s[i];
    }
  }
  return out;
}

}  // namespace

std::string A11yStatusWatch::SocketPath(const std::string& addresses) {
  std::size_t start = 0;
  while (start <= addresses.size()) {
    std::size_t end = addresses.find(';', start);
    if (end == std::string::npos) end = addresses.size();
    std::string entry = addresses.substr(start, end - start);
    start = end + 1;
    if (entry.rfind("unix:", 0) != 0) continue;
    std::string keys = entry.substr(5);
    std::size_t k = 0;
    while (k <= keys.size()) {
      std::size_t comma = keys.find(',', k);
      if (comma == std::string::npos) comma = keys.size();
      std::string pair = keys.substr(k, comma - k);
      k = comma + 1;
      if (pair.rfind("path=", 0) == 0) return Unescape(pair.substr(5));
      if (pair.rfind("abstract=", 0) == 0) return std::string(1, '\0') + Unescape(pair.substr(9));
    }
  }
  return {};
}

A11yStatusWatch::A11yStatusWatch() {
  const char* off = std::getenv("NO_AT_BRIDGE");
  if (off && std::strcmp(off, "1") == 0) return;
  std::string path;
  if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS")) {
    path = SocketPath(address);
  } else if (const char* runtime = std::getenv("XDG_RUNTIME_DIR")) {
    path = std::string(runtime) + "/bus";  // where a systemd session keeps its bus
    if (access(path.c_str(), F_OK) != 0) path.clear();
  }
  sockaddr_un to{};
  to.sun_family = AF_UNIX;
  if (path.empty() || path.size() >= sizeof to.sun_path) return;
  std::memcpy(to.sun_path, path.data(), path.size());
  fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd_ < 0) return;
  socklen_t length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size() + (path[0] ? 1 : 0));
  if (connect(fd_, reinterpret_cast<sockaddr*>(&to), length) != 0) {
    Close();
    return;
  }
  // The bus takes the messages that follow BEGIN before it has said OK, so that nothing here
  // waits for a round trip.
  char uid[16];
  std::snprintf(uid, sizeof uid, "%u", static_cast<unsigned>(getuid()));
  std::string auth(1, '\0');
  auth += "AUTH EXTERNAL ";
  for (const char* c = uid; *c; ++c) {
    char hex[3];
    std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned char>(*c));
    auth += hex;
  }
  auth += "\r\nBEGIN\r\n";
  Send(std::vector<std::uint8_t>(auth.begin(), auth.end()));
  Send(DbusMessage::Call(++serial_, kBusName, "/org/freedesktop/DBus", kBusName, "Hello"));
  Send(DbusMessage::Call(++serial_, kBusName, "/org/freedesktop/DBus", kBusName, "AddMatch",
                         {std::string("type='signal',sender='") + kA11yBus + "',interface='" + kProperties +
                          "',member='PropertiesChanged',path='" + kA11yPath + "',arg0='" + kStatus + "'"},
                         DbusMessage::kNoReplyExpected));
  // The service may come after the program: its arrival is a reason to ask again.
  Send(DbusMessage::Call(++serial_, kBusName, "/org/freedesktop/DBus", kBusName, "AddMatch",
                         {std::string("type='signal',sender='") + kBusName + "',interface='" + kBusName +
                          "',member='NameOwnerChanged',arg0='" + kA11yBus + "'"},
                         DbusMessage::kNoReplyExpected));
  AskStatus();
}

A11yStatusWatch::~A11yStatusWatch() { Close(); }

void A11yStatusWatch::Close() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
  in_.clear();
}

void A11yStatusWatch::Send(const std::vector<std::uint8_t>& bytes) {
  if (fd_ < 0) return;
  // A few hundred bytes into an empty socket buffer: all or nothing.
  ssize_t sent = send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
  if (sent != static_cast<ssize_t>(bytes.size())) Close();
}

void A11yStatusWatch::AskStatus() {
  askSerial_ = ++serial_;
  Send(DbusMessage::Call(askSerial_, kA11yBus, kA11yPath, kProperties, "GetAll", {kStatus}, DbusMessage::kNoAutoStart));
}

void A11yStatusWatch::Read() {
  std::uint8_t buffer[4096];
  for (;;) {
    if (fd_ < 0) return;
    ssize_t n = recv(fd_, buffer, sizeof buffer, 0);
    if (n > 0) {
      Take(buffer, static_cast<std::size_t>(n));
      continue;
    }
    if (n < 0 && (errno == EINTR)) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
    Close();  // the bus has gone: what was last heard stays
    return;
  }
}

void A11yStatusWatch::Take(const std::uint8_t* data, std::size_t size) {
  in_.append(reinterpret_cast<const char*>(data), size);
  if (!authenticated_) {
    std::size_t end = in_.find("\r\n");
    if (end == std::string::npos) {
      if (in_.size() > 512) Close();
      return;
    }
    if (in_.rfind("OK ", 0) != 0) {
      Close();
      return;
    }
    authenticated_ = true;
    in_.erase(0, end + 2);
  }
  for (;;) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(in_.data());
    long length = DbusMessage::Length(bytes, in_.size());
    if (length < 0) {
      Close();
      return;
    }
    if (length == 0) return;
    DbusMessage message(bytes, static_cast<std::size_t>(length));
    std::map<std::string, bool> properties;
    bool status = false;
    if (message.Kind() == DbusMessage::MethodReturn && message.ReplySerial() == askSerial_) {
      status = message.BooleanProperties(properties);
    } else if (message.Kind() == DbusMessage::Signal && message.Member() == "PropertiesChanged" &&
               message.Interface() == kProperties && message.Path() == kA11yPath && message.FirstString() == kStatus) {
      status = message.BooleanProperties(properties);
    } else if (message.Kind() == DbusMessage::Signal && message.Member() == "NameOwnerChanged" &&
               message.FirstString() == kA11yBus) {
      AskStatus();
    }
    if (status) {
      if (auto p = properties.find("IsEnabled"); p != properties.end()) isEnabled_ = p->second;
      if (auto p = properties.find("ScreenReaderEnabled"); p != properties.end()) screenReaderEnabled_ = p->second;
    }
    if (fd_ < 0) return;
    in_.erase(0, static_cast<std::size_t>(length));
  }
}
