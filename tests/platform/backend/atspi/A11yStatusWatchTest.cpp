#include "platform/backend/atspi/A11yStatusWatch.h"

#include <dbus/dbus.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

namespace {

// A session bus of the test's own, on a socket in a fresh folder; no service files, so nothing
// is ever started by it.
class PrivateBus {
 public:
  // Returns once the daemon has written its address to the pipe, or with a test failure after ten
  // seconds. Clients can then connect without trying again.
  PrivateBus() {
    char pattern[] = "/tmp/zorvik-bus-XXXXXX";
    dir_ = mkdtemp(pattern);
    address_ = "unix:path=" + dir_ + "/bus";
    std::ofstream(dir_ + "/bus.conf") << "<busconfig><type>session</type><listen>" << address_
                                      << "</listen><policy context=\"default\"><allow send_destination=\"*\"/>"
                                         "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>";
    int ready[2];
    EXPECT_EQ(pipe(ready), 0);
    std::string config = "--config-file=" + dir_ + "/bus.conf";
    std::string print = "--print-address=" + std::to_string(ready[1]);
    pid_ = fork();
    if (pid_ == 0) {
      close(ready[0]);
      int quiet = open("/dev/null", O_WRONLY);  // it grumbles about the fd limit it may not raise
      dup2(quiet, 2);
      execlp("dbus-daemon", "dbus-daemon", config.c_str(), print.c_str(), "--nofork", "--nopidfile",
             static_cast<char*>(nullptr));
      // Reached only when execlp fails. _exit leaves without running the exit handlers copied from
      // the test process.
      _exit(127);
    }
    // The parent's copy of the writing end must go: if the daemon dies early, the pipe then
    // reports its end, poll returns at once and read gives 0, which fails the check instead of
    // hanging.
    close(ready[1]);
    // It prints its address once it listens.
    pollfd p{ready[0], POLLIN, 0};
    char line[512];
    EXPECT_EQ(poll(&p, 1, 10000), 1) << "dbus-daemon did not start";
    EXPECT_GT(read(ready[0], line, sizeof line), 0) << "dbus-daemon did not start";
    close(ready[0]);
  }
  ~PrivateBus() {
    Stop();
    std::filesystem::remove_all(dir_);
  }
  const std::string& Address() const { return address_; }
  // May be called twice: a test can stop the bus early, and the destructor calls it again. Waiting
  // for the process means the daemon is gone, with its sockets closed, on return.
  void Stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  std::string dir_, address_;
  pid_t pid_ = -1;
};

// The accessibility bus's service as far as the watch sees it: org.a11y.Status's two properties.
class StatusService {
 public:
  StatusService(const std::string& address, bool isEnabled, bool screenReader)
      : isEnabled_(isEnabled), screenReader_(screenReader) {
    DBusError error;
    dbus_error_init(&error);
    // A private connection belongs to this object alone, so the destructor may close it; libdbus
    // forbids closing a shared one.
    connection_ = dbus_connection_open_private(address.c_str(), &error);
    EXPECT_TRUE(connection_) << error.message;
    if (!connection_) return;
    // A lost bus must not end the test process, since one test stops the bus while its service
    // still exists.
    dbus_connection_set_exit_on_disconnect(connection_, FALSE);
    EXPECT_TRUE(dbus_bus_register(connection_, &error)) << error.message;
    EXPECT_EQ(dbus_bus_request_name(connection_, "org.a11y.Bus", DBUS_NAME_FLAG_DO_NOT_QUEUE, &error),
              DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER);
    dbus_error_free(&error);
  }
  ~StatusService() {
    if (!connection_) return;
    dbus_connection_close(connection_);
    dbus_connection_unref(connection_);
  }
  int Descriptor() const {
    int fd = -1;
    dbus_connection_get_unix_fd(connection_, &fd);
    return fd;
  }
  // Answers what has come.
  void Serve() {
    // The zero timeout keeps this from blocking. One read can bring several messages, so the loop
    // empties the queue; those that are not GetAll calls are dropped without an answer.
    dbus_connection_read_write(connection_, 0);
    while (DBusMessage* m = dbus_connection_pop_message(connection_)) {
      if (dbus_message_is_method_call(m, "org.freedesktop.DBus.Properties", "GetAll")) {
        ++asked;
        // Holds the flag of the latest call only. Without auto-start, the bus does not launch a
        // service to deliver the call.
        askedNoAutoStart = !dbus_message_get_auto_start(m);
        DBusMessage* reply = dbus_message_new_method_return(m);
        DBusMessageIter it;
        dbus_message_iter_init_append(reply, &it);
        AppendProperties(&it, {{"IsEnabled", isEnabled_}, {"ScreenReaderEnabled", screenReader_}});
        dbus_connection_send(connection_, reply, nullptr);
        dbus_message_unref(reply);
      }
      dbus_message_unref(m);
    }
    dbus_connection_flush(connection_);
  }
  // Only sends the signal: the stored values stay as they were, so a later GetAll would still
  // answer with the old ones.
  void Change(const char* name, bool value) {
    DBusMessage* signal =
        dbus_message_new_signal("/org/a11y/bus", "org.freedesktop.DBus.Properties", "PropertiesChanged");
    DBusMessageIter it, none;
    dbus_message_iter_init_append(signal, &it);
    const char* interface = "org.a11y.Status";
    dbus_message_iter_append_basic(&it, DBUS_TYPE_STRING, &interface);
    AppendProperties(&it, {{name, value}});
    // The signal's third argument, the names of invalidated properties, has to be present even
    // when it is empty.
    dbus_message_iter_open_container(&it, DBUS_TYPE_ARRAY, "s", &none);
    dbus_message_iter_close_container(&it, &none);
    dbus_connection_send(connection_, signal, nullptr);
    dbus_message_unref(signal);
    dbus_connection_flush(connection_);
  }

  int asked = 0;
  bool askedNoAutoStart = false;

 private:
  // Writes an array of name and variant pairs, a{sv}. Each container must be closed before the one
  // around it is used again.
  static void AppendProperties(DBusMessageIter* it, std::vector<std::pair<const char*, bool>> properties) {
    DBusMessageIter array, entry, variant;
    dbus_message_iter_open_container(it, DBUS_TYPE_ARRAY, "{sv}", &array);
    for (auto& [name, value] : properties) {
      dbus_message_iter_open_container(&array, DBUS_TYPE_DICT_ENTRY, nullptr, &entry);
      dbus_message_iter_append_basic(&entry, DBUS_TYPE_STRING, &name);
      dbus_message_iter_open_container(&entry, DBUS_TYPE_VARIANT, "b", &variant);
      // libdbus reads a dbus_bool_t through the pointer, which is wider than a C++ bool, so the
      // value is copied first.
      dbus_bool_t b = value;
      dbus_message_iter_append_basic(&variant, DBUS_TYPE_BOOLEAN, &b);
      dbus_message_iter_close_container(&entry, &variant);
      dbus_message_iter_close_container(&array, &entry);
    }
    dbus_message_iter_close_container(it, &array);
  }

  DBusConnection* connection_ = nullptr;
  bool isEnabled_, screenReader_;
};

// Serves both ends, as the program's loop does, until `done` or a few seconds without it.
bool Pump(A11yStatusWatch& watch, StatusService* service, const std::function<bool()>& done) {
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    // poll skips a descriptor of -1, which stands for a missing service or a watch that has
    // stopped listening. The short timeout lets the condition and the deadline be looked at again
    // when nothing arrives.
    pollfd p[2] = {{watch.Descriptor(), POLLIN, 0}, {service ? service->Descriptor() : -1, POLLIN, 0}};
    if (poll(p, 2, 100) < 0) return false;
    // Any event counts, not just POLLIN, so that a hang-up also reaches the watch.
    if (p[0].revents) watch.Read();
    // Served on every turn, whatever poll said, because libdbus may already hold messages that it
    // read during an earlier blocking call.
    if (service) service->Serve();
  }
  return true;
}

// Takes what the bus sends until it has been quiet a moment: where the answer is "off", no
// change of the watch's state can be waited for.
void Settle(A11yStatusWatch& watch, StatusService* service) {
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (watch.Descriptor() >= 0 && std::chrono::steady_clock::now() < until) {
    if (service) service->Serve();
    pollfd p[2] = {{watch.Descriptor(), POLLIN, 0}, {service ? service->Descriptor() : -1, POLLIN, 0}};
    // A tenth of a second without traffic counts as quiet. The service is served before each poll,
    // so its answer is on the way before the silence is measured.
    if (poll(p, 2, 100) <= 0) return;
    if (p[0].revents) watch.Read();
  }
}

// Clears the variables for one test and puts them back afterwards, keeping an unset one apart from
// an empty one. Tests declare it first so that it is destroyed last. XDG_RUNTIME_DIR is cleared
// too, since a user's real session bus is usually found under it.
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

TEST(A11yStatusWatch, NothingIsOnWithoutABus) {
  const char* addresses[] = {nullptr, "unix:path=/nonexistent/zorvik-bus", "tcp:host=127.0.0.1,port=1", "nonsense"};
  for (const char* address : addresses) {
    EnvironmentGuard environment;
    if (address) setenv("DBUS_SESSION_BUS_ADDRESS", address, 1);
    A11yStatusWatch watch;
    EXPECT_EQ(watch.Descriptor(), -1) << (address ? address : "unset");
    EXPECT_FALSE(watch.Enabled());
  }
}

TEST(A11yStatusWatch, NoAtBridgeKeepsItOffAndAsksNothing) {
  EnvironmentGuard environment;
  PrivateBus bus;
  // Both properties are on, so an "off" can only come from NO_AT_BRIDGE.
  StatusService service(bus.Address(), true, true);
  setenv("DBUS_SESSION_BUS_ADDRESS", bus.Address().c_str(), 1);
  setenv("NO_AT_BRIDGE", "1", 1);
  A11yStatusWatch watch;
  EXPECT_EQ(watch.Descriptor(), -1);
  // Takes in whatever was sent; without this the count would be 0 even if the watch had asked.
  service.Serve();
  EXPECT_EQ(service.asked, 0);
  EXPECT_FALSE(watch.Enabled());
}

TEST(A11yStatusWatch, AsksWithoutStartingTheServiceAndFollowsItsAnswer) {
  struct Case {
    bool isEnabled, screenReader, expected;
  };
  // Either property alone is enough to turn the watch on.
  const Case cases[] = {{false, false, false}, {true, false, true}, {false, true, true}, {true, true, true}};
  EnvironmentGuard environment;
  PrivateBus bus;
  setenv("DBUS_SESSION_BUS_ADDRESS", bus.Address().c_str(), 1);
  for (const Case& c : cases) {
    StatusService service(bus.Address(), c.isEnabled, c.screenReader);
    A11yStatusWatch watch;
    ASSERT_GE(watch.Descriptor(), 0);
    // The service has not been served yet, so no answer can have come: the watch must start as off
    // rather than wait.
    EXPECT_FALSE(watch.Enabled()) << "the answer was waited for";
    // This only shows that the question arrived; Settle then carries the answer back to the watch.
    ASSERT_TRUE(Pump(watch, &service, [&] { return service.asked > 0; }));
    EXPECT_TRUE(service.askedNoAutoStart);
    Settle(watch, &service);
    EXPECT_EQ(watch.Enabled(), c.expected) << c.isEnabled << c.screenReader;
    EXPECT_GE(watch.Descriptor(), 0) << "stopped listening";
  }
}

TEST(A11yStatusWatch, AScreenReaderSwitchedOnLaterIsSeen) {
  EnvironmentGuard environment;
  PrivateBus bus;
  setenv("DBUS_SESSION_BUS_ADDRESS", bus.Address().c_str(), 1);
  StatusService service(bus.Address(), false, false);
  A11yStatusWatch watch;
  ASSERT_TRUE(Pump(watch, &service, [&] { return service.asked > 0; }));
  Settle(watch, &service);
  EXPECT_FALSE(watch.Enabled());
  service.Change("ScreenReaderEnabled", true);
  EXPECT_TRUE(Pump(watch, &service, [&] { return watch.Enabled(); }));
  // The bus going away leaves the last word standing, and the watch deaf.
  bus.Stop();
  // The service is left out here, as its own connection went down with the bus.
  EXPECT_TRUE(Pump(watch, nullptr, [&] { return watch.Descriptor() < 0; }));
  EXPECT_TRUE(watch.Enabled());
}

TEST(A11yStatusWatch, AServiceThatComesLaterIsAsked) {
  EnvironmentGuard environment;
  PrivateBus bus;
  setenv("DBUS_SESSION_BUS_ADDRESS", bus.Address().c_str(), 1);
  A11yStatusWatch watch;
  ASSERT_GE(watch.Descriptor(), 0);
  Settle(watch, nullptr);  // the bus has said that nobody has the name
  EXPECT_FALSE(watch.Enabled());
  EXPECT_GE(watch.Descriptor(), 0) << "stopped listening";
  StatusService service(bus.Address(), true, false);
  // Change is not called, so the watch can only turn on by noticing the new owner of the name and
  // asking it.
  EXPECT_TRUE(Pump(watch, &service, [&] { return watch.Enabled(); }));
  EXPECT_TRUE(service.askedNoAutoStart);
}

}  // namespace
