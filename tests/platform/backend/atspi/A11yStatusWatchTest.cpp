#include "platform/backend/atspi/A11yStatusWatch.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <optional>

#include "DbusWire.h"
#include "platform/backend/atspi/DbusMessage.h"

namespace {

// A session bus of one connection: it takes the watch's questions and answers as told.
class FakeBus {
 public:
  FakeBus() {
    char pattern[] = "/tmp/zorvik-bus-XXXXXX";
    dir_ = mkdtemp(pattern);
    path_ = dir_ + "/bus";
    listener_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un at{};
    at.sun_family = AF_UNIX;
    std::strcpy(at.sun_path, path_.c_str());
    EXPECT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&at), sizeof at), 0);
    EXPECT_EQ(listen(listener_, 1), 0);
  }
  ~FakeBus() {
    if (peer_ >= 0) close(peer_);
    close(listener_);
    std::filesystem::remove_all(dir_);
  }
  std::string Address() const { return "unix:path=" + path_ + ",guid=0123"; }

  // Accepts the watch and reads what it sends at once: the authentication, then its messages up
  // to the question, which comes last.
  void Accept() {
    peer_ = accept(listener_, nullptr, nullptr);
    ASSERT_GE(peer_, 0);
    std::string in;
    char buffer[4096];
    while (askSerial == 0) {
      pollfd p{peer_, POLLIN, 0};
      ASSERT_EQ(poll(&p, 1, 5000), 1) << "the watch stopped before asking";
      ssize_t n = read(peer_, buffer, sizeof buffer);
      ASSERT_GT(n, 0);
      in.append(buffer, static_cast<std::size_t>(n));
      if (in.size() >= 15) {
        ASSERT_EQ(in.compare(0, 15, std::string("\0AUTH EXTERNAL ", 15)), 0);
      }
      std::size_t begin = in.find("BEGIN\r\n");
      if (begin == std::string::npos) continue;
      std::string rest = in.substr(begin + 7);
      const auto* bytes = reinterpret_cast<const std::uint8_t*>(rest.data());
      members.clear();
      for (std::size_t at = 0; at < rest.size();) {
        long length = DbusMessage::Length(bytes + at, rest.size() - at);
        ASSERT_GE(length, 0);
        if (length == 0) break;
        DbusMessage m(bytes + at, static_cast<std::size_t>(length));
        members.push_back(m.Member());
        if (m.Member() == "GetAll") {
          askSerial = m.Serial();
          askedNoAutoStart = (bytes[at + 2] & DbusMessage::kNoAutoStart) != 0;
        }
        at += static_cast<std::size_t>(length);
      }
    }
  }
  void Send(const std::string& text) {
    ASSERT_EQ(write(peer_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  }
  void Send(const std::vector<std::uint8_t>& bytes) {
    ASSERT_EQ(write(peer_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  void Hangup() {
    close(peer_);
    peer_ = -1;
  }

  std::vector<std::string> members;
  std::uint32_t askSerial = 0;
  bool askedNoAutoStart = false;

 private:
  std::string dir_, path_;
  int listener_ = -1;
  int peer_ = -1;
};

std::vector<std::uint8_t> Reply(std::uint32_t to, bool isEnabled, bool screenReader) {
  DbusWire body;
  body.Dictionary({{"IsEnabled", isEnabled}, {"ScreenReaderEnabled", screenReader}});
  return DbusWire::Message(DbusMessage::MethodReturn, 9, {{5, 'u', "", to}, {8, 'g', "a{sv}"}}, body.bytes);
}

std::vector<std::uint8_t> Changed(const char* name, bool value) {
  DbusWire body;
  body.Str("org.a11y.Status").Dictionary({{name, value}}).U32(0);
  return DbusWire::Message(DbusMessage::Signal, 10,
                           {{1, 'o', "/org/a11y/bus"},
                            {2, 's', "org.freedesktop.DBus.Properties"},
                            {3, 's', "PropertiesChanged"},
                            {8, 'g', "sa{sv}as"}},
                           body.bytes);
}

// The watch takes what the bus has sent: a local socket holds all of it by now.
void Settle(A11yStatusWatch& watch) {
  if (watch.Descriptor() < 0) return;
  pollfd p{watch.Descriptor(), POLLIN, 0};
  ASSERT_EQ(poll(&p, 1, 5000), 1);
  watch.Read();
}

class EnvironmentGuard {
 public:
  EnvironmentGuard() {
    for (const char* name : {"DBUS_SESSION_BUS_ADDRESS", "NO_AT_BRIDGE", "XDG_RUNTIME_DIR"}) {
      const char* v = getenv(name);
      saved_.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
      unsetenv(name);
    }
  }
  ~EnvironmentGuard() {
    for (auto& [name, value] : saved_)
      if (value)
        setenv(name.c_str(), value->c_str(), 1);
      else
        unsetenv(name.c_str());
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(A11yStatusWatch, SocketPathOfAnAddressList) {
  struct Case {
    const char* addresses;
    std::string path;
  };
  const Case cases[] = {
      {"unix:path=/run/user/1000/bus", "/run/user/1000/bus"},
      {"unix:path=/tmp/a%20b,guid=12", "/tmp/a b"},
      {"unix:abstract=/tmp/dbus-x,guid=3", std::string(1, '\0') + "/tmp/dbus-x"},
      {"tcp:host=localhost,port=1;unix:path=/tmp/s", "/tmp/s"},
      {"tcp:host=localhost,port=1", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(A11yStatusWatch::SocketPath(c.addresses), c.path) << c.addresses;
}

TEST(A11yStatusWatch, AsksWithoutStartingTheServiceAndFollowsItsAnswer) {
  struct Case {
    bool isEnabled, screenReader, expected;
  };
  const Case cases[] = {{false, false, false}, {true, false, true}, {false, true, true}, {true, true, true}};
  for (const Case& c : cases) {
    EnvironmentGuard environment;
    FakeBus bus;
    setenv("DBUS_SESSION_BUS_ADDRESS", bus.Address().c_str(), 1);
    A11yStatusWatch watch;
    ASSERT_GE(watch.Descriptor(), 0);
    bus.Accept();
    EXPECT_EQ(bus.members, (std::vector<std::string>{"Hello", "AddMatch", "AddMatch", "GetAll"}));
    EXPECT_TRUE(bus.askedNoAutoStart);
    bus.Send("OK 0123456789abcdef\r\n");
    bus.Send(Reply(bus.askSerial, c.isEnabled, c.screenReader));
    Settle(watch);
    EXPECT_EQ(watch.Enabled(), c.expected) << c.isEnabled << c.screenReader;
  }
}

TEST(A11yStatusWatch, AScreenReaderStartedLaterIsSeen) {
  EnvironmentGuard environment;
  FakeBus bus;
  setenv("DBUS_SESSION_BUS_ADDRESS", bus.Address().c_str(), 1);
  A11yStatusWatch watch;
  bus.Accept();
  bus.Send("OK 0123456789abcdef\r\n");
  bus.Send(Reply(bus.askSerial, false, false));
  Settle(watch);
  EXPECT_FALSE(watch.Enabled());
  bus.Send(Changed("ScreenReaderEnabled", true));
  Settle(watch);
  EXPECT_TRUE(watch.Enabled());
  // The bus going away leaves the last word standing, and the watch deaf.
  bus.Hangup();
  Settle(watch);
  EXPECT_TRUE(watch.Enabled());
  EXPECT_EQ(watch.Descriptor(), -1);
}

TEST(A11yStatusWatch, NothingIsAskedWhereTheUserOrTheBusSaysNo) {
  {
    EnvironmentGuard environment;
    FakeBus bus;
    setenv("DBUS_SESSION_BUS_ADDRESS", bus.Address().c_str(), 1);
    setenv("NO_AT_BRIDGE", "1", 1);
    A11yStatusWatch watch;
    EXPECT_EQ(watch.Descriptor(), -1);
  }
  {
    EnvironmentGuard environment;  // no session bus at all
    A11yStatusWatch watch;
    EXPECT_EQ(watch.Descriptor(), -1);
    EXPECT_FALSE(watch.Enabled());
  }
  {
    EnvironmentGuard environment;
    FakeBus bus;
    setenv("DBUS_SESSION_BUS_ADDRESS", bus.Address().c_str(), 1);
    A11yStatusWatch watch;
    bus.Accept();
    bus.Send("REJECTED EXTERNAL\r\n");
    bus.Send(Reply(bus.askSerial, true, true));
    Settle(watch);
    EXPECT_FALSE(watch.Enabled());
    EXPECT_EQ(watch.Descriptor(), -1);
  }
}

}  // namespace
