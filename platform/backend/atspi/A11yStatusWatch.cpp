/*
 * Follows two desktop flags over a D-Bus connection without blocking on their answers. The
 * constructor connects, subscribes to changes and only then asks for the current values, so a
 * change in between is not missed. When the descriptor has data, Read pops the messages, Handle
 * sorts them and TakeProperties stores the flags. A failed connection leaves connection_ null and
 * fd_ at -1, and Read then does nothing.
 */
#include "platform/backend/atspi/A11yStatusWatch.h"

#include <dbus/dbus.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr const char* kA11yBus = "org.a11y.Bus";
constexpr const char* kA11yPath = "/org/a11y/bus";
constexpr const char* kStatus = "org.a11y.Status";
constexpr const char* kProperties = "org.freedesktop.DBus.Properties";

// The first argument when it is a string, "" otherwise.
std::string FirstString(DBusMessage* message) {
  DBusMessageIter it;
  if (!dbus_message_iter_init(message, &it) || dbus_message_iter_get_arg_type(&it) != DBUS_TYPE_STRING) return {};
  const char* s = nullptr;
  dbus_message_iter_get_basic(&it, &s);
  // The characters belong to the message, so they are copied before the caller releases it.
  return s ? s : "";
}

}  // namespace

A11yStatusWatch::A11yStatusWatch() {
  const char* off = std::getenv("NO_AT_BRIDGE");
  // Only exactly "1" counts; "0" or "true" goes on to connect.
  if (off && std::strcmp(off, "1") == 0) return;
  std::string address;
  if (const char* session = std::getenv("DBUS_SESSION_BUS_ADDRESS")) {
    // A variable that is set but empty also ends here: the runtime directory is not tried, and the
    // constructor returns below.
    address = session;
  } else if (const char* runtime = std::getenv("XDG_RUNTIME_DIR")) {
    std::string path = std::string(runtime) + "/bus";  // where a systemd session keeps its bus
    if (access(path.c_str(), F_OK) == 0) address = "unix:path=" + path;
  }
  if (address.empty()) return;
  // Private: SDL may hold the shared session connection, and closing it is not ours to do.
  DBusError error;
  dbus_error_init(&error);
  connection_ = dbus_connection_open_private(address.c_str(), &error);
  if (!connection_) {
    dbus_error_free(&error);
    return;
  }
  // Otherwise libdbus may end the whole program when the bus goes away; here Read and Handle deal
  // with that.
  dbus_connection_set_exit_on_disconnect(connection_, FALSE);
  // The bus takes no other message from a connection until it has registered.
  if (!dbus_bus_register(connection_, &error)) {
    dbus_error_free(&error);
    Close();
    return;
  }
  int fd = -1;
  if (!dbus_connection_get_unix_fd(connection_, &fd)) {
    Close();
    return;
  }
  // The descriptor still belongs to the connection: it may be waited on but not closed by the
  // caller.
  fd_ = fd;
  // Without an error to fill, neither waits for the bus's reply.
  dbus_bus_add_match(connection_,
                     (std::string("type='signal',sender='") + kA11yBus + "',interface='" + kProperties +
                      "',member='PropertiesChanged',path='" + kA11yPath + "',arg0='" + kStatus + "'")
                         .c_str(),
                     nullptr);
  // The service may come after the program: its arrival is a reason to ask again.
  dbus_bus_add_match(connection_,
                     (std::string("type='signal',sender='") + DBUS_SERVICE_DBUS + "',interface='" +
                      DBUS_INTERFACE_DBUS + "',member='NameOwnerChanged',arg0='" + kA11yBus + "'")
                         .c_str(),
                     nullptr);
  AskStatus();
}

A11yStatusWatch::~A11yStatusWatch() { Close(); }

// May be called again, and from Handle in the middle of Read. A private connection must be closed
// before its last reference is dropped. The flags are left alone, so Enabled keeps its last
// answer.
void A11yStatusWatch::Close() {
  if (connection_) {
    dbus_connection_close(connection_);
    dbus_connection_unref(connection_);
  }
  connection_ = nullptr;
  fd_ = -1;
}

void A11yStatusWatch::AskStatus() {
  DBusMessage* ask = dbus_message_new_method_call(kA11yBus, kA11yPath, kProperties, "GetAll");
  if (!ask) return;
  dbus_message_set_auto_start(ask, FALSE);
  const char* interface = kStatus;
  dbus_uint32_t serial = 0;
  // Only the latest question counts: if 4 was sent and then 5, a reply to 4 is ignored. D-Bus
  // serials are never 0, so 0 means nothing has been asked.
  if (dbus_message_append_args(ask, DBUS_TYPE_STRING, &interface, DBUS_TYPE_INVALID) &&
      dbus_connection_send(connection_, ask, &serial))
    askSerial_ = serial;
  dbus_message_unref(ask);
  // A few hundred bytes into an empty local socket: written at once.
  dbus_connection_flush(connection_);
}

void A11yStatusWatch::Read() {
  if (!connection_) return;
  // A timeout of 0 takes what is there and returns. A lost connection is acted on only after the
  // loop, so that messages already queued still count.
  bool connected = dbus_connection_read_write(connection_, 0);
  // Tested each time round, because Handle may have closed the connection. The popped message has
  // its own reference and is still released here.
  while (connection_) {
    DBusMessage* message = dbus_connection_pop_message(connection_);
    if (!message) break;
    Handle(message);
    dbus_message_unref(message);
  }
  if (connection_ && (!connected || !dbus_connection_get_is_connected(connection_)))
    Close();  // the bus has gone: what was last heard stays
}

void A11yStatusWatch::Handle(DBusMessage* message) {
  int kind = dbus_message_get_type(message);
  // An error reply, as when nobody owns the service's name, is not a METHOD_RETURN and leaves the
  // flags as they were.
  if (kind == DBUS_MESSAGE_TYPE_METHOD_RETURN && askSerial_ != 0 &&
      dbus_message_get_reply_serial(message) == askSerial_) {
    TakeProperties(message, false);
  } else if (dbus_message_is_signal(message, kProperties, "PropertiesChanged") &&
             dbus_message_has_path(message, kA11yPath) && FirstString(message) == kStatus) {
    TakeProperties(message, true);
  } else if (dbus_message_is_signal(message, DBUS_INTERFACE_DBUS, "NameOwnerChanged") &&
             FirstString(message) == kA11yBus) {
    // Comes when the name gains or loses its owner; the new question replaces the serial of the
    // old one.
    AskStatus();
  } else if (dbus_message_is_signal(message, DBUS_INTERFACE_LOCAL, "Disconnected")) {
    // This signal is made by libdbus itself when the connection drops; it is not sent by the bus.
    Close();
  }
}

// The a{sv} of GetAll's reply, or the one after PropertiesChanged's interface name.
void A11yStatusWatch::TakeProperties(DBusMessage* message, bool afterName) {
  DBusMessageIter it;
  if (!dbus_message_iter_init(message, &it)) return;
  // PropertiesChanged carries the interface name first, so one step leads to the dictionary;
  // GetAll's reply starts with it.
  if (afterName && !dbus_message_iter_next(&it)) return;
  // The argument type is tested first because an element type may be asked only of an array.
  if (dbus_message_iter_get_arg_type(&it) != DBUS_TYPE_ARRAY ||
      dbus_message_iter_get_element_type(&it) != DBUS_TYPE_DICT_ENTRY)
    return;
  DBusMessageIter entries;
  dbus_message_iter_recurse(&it, &entries);
  // At the end of the array the type is no longer DICT_ENTRY, so an empty dictionary sets nothing.
  for (; dbus_message_iter_get_arg_type(&entries) == DBUS_TYPE_DICT_ENTRY; dbus_message_iter_next(&entries)) {
    DBusMessageIter entry, variant;
    dbus_message_iter_recurse(&entries, &entry);
    if (dbus_message_iter_get_arg_type(&entry) != DBUS_TYPE_STRING) continue;
    const char* name = nullptr;
    dbus_message_iter_get_basic(&entry, &name);
    // Each value is wrapped in a variant, which has to be entered before its type can be read.
    // Entries of another shape or type are skipped and the rest still read.
    if (!dbus_message_iter_next(&entry) || dbus_message_iter_get_arg_type(&entry) != DBUS_TYPE_VARIANT) continue;
    dbus_message_iter_recurse(&entry, &variant);
    if (dbus_message_iter_get_arg_type(&variant) != DBUS_TYPE_BOOLEAN) continue;
    dbus_bool_t value = FALSE;
    dbus_message_iter_get_basic(&variant, &value);
    // A property that isn't named keeps its value: a change with only IsEnabled true leaves
    // screenReaderEnabled_ as it was.
    if (std::strcmp(name, "IsEnabled") == 0) isEnabled_ = value;
    if (std::strcmp(name, "ScreenReaderEnabled") == 0) screenReaderEnabled_ = value;
  }
}
