// One D-Bus message in the little-endian wire format, made and read without a D-Bus library:
// the few calls and signals that tell whether assistive technology is on need no more, and a
// program without it then loads nothing new. Reads only what it needs and refuses the rest.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class DbusMessage {
 public:
  enum Type : std::uint8_t { Invalid = 0, MethodCall = 1, MethodReturn = 2, Error = 3, Signal = 4 };
  static constexpr std::uint8_t kNoReplyExpected = 0x1;
  static constexpr std::uint8_t kNoAutoStart = 0x2;

  // A method call; the body holds the strings given (signature "s" repeated), if any.
  static std::vector<std::uint8_t> Call(std::uint32_t serial, std::string_view destination, std::string_view path,
                                        std::string_view interface, std::string_view member,
                                        const std::vector<std::string>& stringArgs = {}, std::uint8_t flags = 0);

  // How many bytes the message at the start of data takes: 0 while more are needed, -1 when it
  // cannot be a message of ours (big-endian, absurd sizes).
  static long Length(const std::uint8_t* data, std::size_t size);

  // Reads the header of one whole message (Length bytes); Type Invalid when it is malformed.
  DbusMessage(const std::uint8_t* data, std::size_t size);

  Type Kind() const { return type_; }
  std::uint32_t Serial() const { return serial_; }
  std::uint32_t ReplySerial() const { return replySerial_; }
  const std::string& Interface() const { return interface_; }
  const std::string& Member() const { return member_; }
  const std::string& Path() const { return path_; }
  const std::string& Signature() const { return signature_; }

  // The body's first string (signatures starting with "s"), or empty.
  std::string FirstString() const;
  // The boolean entries of a string-to-variant dictionary in the body: the reply of
  // Properties.GetAll (signature "a{sv}") or the changes of PropertiesChanged ("sa{sv}as").
  // False when the body is not of that shape.
  bool BooleanProperties(std::map<std::string, bool>& out) const;

 private:
  Type type_ = Invalid;
  std::uint32_t serial_ = 0;
  std::uint32_t replySerial_ = 0;
  std::string interface_, member_, path_, signature_;
  const std::uint8_t* body_ = nullptr;
  std::size_t bodySize_ = 0;
};
