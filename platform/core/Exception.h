// The error family of the class library: every error carries a message.
#pragma once

#include <exception>

#include "platform/core/Types.h"

class Exception : public std::exception {
 public:
  explicit Exception(AnsiString message) : message_(std::move(message)) {}
  const AnsiString& Message() const { return message_; }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  AnsiString message_;
};

// A text that is not an integer text.
class EConvertError : public Exception {
  using Exception::Exception;
};

// An INI file that cannot be written.
class EIniFileException : public Exception {
  using Exception::Exception;
};

// A resource name that the module does not hold.
class EResNotFound : public Exception {
  using Exception::Exception;
};

// Bytes that are not a picture the platform reads.
class EInvalidGraphic : public Exception {
  using Exception::Exception;
};

// An operation on a control in the wrong state, such as drawing without a parent.
class EInvalidOperation : public Exception {
  using Exception::Exception;
};

// Replaces the first "%s" of pattern with argument.
AnsiString FormatMessage(const AnsiString& pattern, const AnsiString& argument);
