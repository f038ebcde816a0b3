/*
 * Checks the D-Bus message reader and writer. A call written by DbusMessage must read back field
 * by field, while replies and signals laid out byte by byte with DbusWire must yield their boolean
 * properties. StatusReply and StatusChanged build the two shapes those properties arrive in, and
 * further cases cut or corrupt the bytes and expect a refusal.
 */
#include "platform/backend/atspi/DbusMessage.h"

#include <gtest/gtest.h>

#include "DbusWire.h"

namespace {

// The reply has serial 7 of its own; header field 5 carries the serial of the call it answers, and
// field 8 the body's signature.
std::vector<std::uint8_t> StatusReply(std::uint32_t replyTo, const std::vector<DbusWire::Entry>& entries) {
  DbusWire body;
  body.Dictionary(entries);
  return DbusWire::Message(DbusMessage::MethodReturn, 7, {{5, 'u', "", replyTo}, {8, 'g', "a{sv}"}}, body.bytes);
}

std::vector<std::uint8_t> StatusChanged(const std::vector<DbusWire::Entry>& entries) {
  DbusWire body;
  body.Str("org.a11y.Status").Dictionary(entries).U32(0);  // no invalidated names
  return DbusWire::Message(DbusMessage::Signal, 8,
                           {{1, 'o', "/org/a11y/bus"},
                            {2, 's', "org.freedesktop.DBus.Properties"},
                            {3, 's', "PropertiesChanged"},
                            {8, 'g', "sa{sv}as"}},
                           body.bytes);
}

TEST(DbusMessage, ACallReadsBackAsWritten) {
  auto bytes = DbusMessage::Call(42, "org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "GetAll",
                                 {"org.a11y.Status"}, DbusMessage::kNoAutoStart);
  ASSERT_EQ(DbusMessage::Length(bytes.data(), bytes.size()), static_cast<long>(bytes.size()));
  EXPECT_EQ(bytes[2], DbusMessage::kNoAutoStart);
  DbusMessage m(bytes.data(), bytes.size());
  EXPECT_EQ(m.Kind(), DbusMessage::MethodCall);
  EXPECT_EQ(m.Serial(), 42u);
  EXPECT_EQ(m.Path(), "/org/a11y/bus");
  EXPECT_EQ(m.Interface(), "org.freedesktop.DBus.Properties");
  EXPECT_EQ(m.Member(), "GetAll");
  EXPECT_EQ(m.Signature(), "s");
  EXPECT_EQ(m.FirstString(), "org.a11y.Status");
}

TEST(DbusMessage, LengthWaitsForTheWholeMessageAndRefusesOthers) {
  auto bytes = StatusReply(3, {{"IsEnabled", true}});
  // The fixed part is 16 bytes and ends with the length of the header fields. At 15 bytes the
  // total cannot be worked out yet; at 16 it can, but the rest is still to come. Both must give 0,
  // meaning wait.
  for (std::size_t cut : {std::size_t{0}, std::size_t{15}, std::size_t{16}, bytes.size() - 1})
    EXPECT_EQ(DbusMessage::Length(bytes.data(), cut), 0) << cut;
  auto bigEndian = bytes;
  bigEndian[0] = 'B';
  EXPECT_EQ(DbusMessage::Length(bigEndian.data(), bigEndian.size()), -1);
  auto huge = bytes;
  // Bytes 4 to 7 hold the body length, lowest byte first. The answer must be -1, as 0 would keep a
  // reader waiting for a body the protocol does not allow.
  huge[7] = 0x7f;  // a body of about two gigabytes
  EXPECT_EQ(DbusMessage::Length(huge.data(), huge.size()), -1);
}

TEST(DbusMessage, BooleanPropertiesOfAReplyAndOfAChange) {
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    std::map<std::string, bool> expected;
  };
  // The string entry has to be stepped over to reach the boolean after it, and the signal puts an
  // interface name ahead of its dictionary.
  const Case cases[] = {
      {"reply",
       StatusReply(3, {{"IsEnabled", false}, {"ScreenReaderEnabled", true}}),
       {{"IsEnabled", false}, {"ScreenReaderEnabled", true}}},
      {"reply with a string among them", StatusReply(3, {{"Name", "x"}, {"IsEnabled", true}}), {{"IsEnabled", true}}},
      {"empty reply", StatusReply(3, {}), {}},
      {"change", StatusChanged({{"ScreenReaderEnabled", true}}), {{"ScreenReaderEnabled", true}}},
  };
  for (const Case& c : cases) {
    DbusMessage m(c.bytes.data(), c.bytes.size());
    std::map<std::string, bool> got;
    EXPECT_TRUE(m.BooleanProperties(got)) << c.name;
    EXPECT_EQ(got, c.expected) << c.name;
  }
  auto reply = StatusReply(3, {});
  EXPECT_EQ(DbusMessage(reply.data(), reply.size()).ReplySerial(), 3u);
}

TEST(DbusMessage, AMalformedMessageIsRefusedWhole) {
  auto reply = [](const DbusWire& body) {
    return DbusWire::Message(DbusMessage::MethodReturn, 7, {{5, 'u', "", 3}, {8, 'g', "a{sv}"}}, body.bytes);
  };
  DbusWire tooLong;  // the dictionary claims more bytes than the body has
  tooLong.U32(400).Pad(8).Str("IsEnabled").Sig("b").U32(1);
  DbusWire noSuchType;  // a variant of a type that does not exist
  // 24 is the true size, so only the type is wrong: 14 bytes of key, 3 of signature, 3 of padding
  // and 4 of value.
  noSuchType.U32(24).Pad(8).Str("IsEnabled").Sig("!").U32(1);
  for (const DbusWire* body : {&tooLong, &noSuchType}) {
    auto bytes = reply(*body);
    DbusMessage m(bytes.data(), bytes.size());
    std::map<std::string, bool> got;
    EXPECT_FALSE(m.BooleanProperties(got));
  }
  auto cut = reply(DbusWire());
  // The fields really take 19 bytes of a 40-byte message; 0xF0 claims 240.
  cut[12] = 0xF0;  // header fields that run beyond the message
  EXPECT_EQ(DbusMessage(cut.data(), cut.size()).Kind(), DbusMessage::Invalid);
}

}  // namespace
