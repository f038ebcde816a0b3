/*
 * Builds D-Bus method calls byte by byte and takes received messages apart. Call lays out the body
 * and the header fields in separate buffers and joins them. For reading, Length tells from the
 * first 16 bytes where a message ends; the constructor then walks the header fields with a Cursor,
 * keeping those it uses and skipping others by their signature. FirstString and BooleanProperties
 * read the body later from the caller's buffer, which must outlive the object.
 */
#include "platform/backend/atspi/DbusMessage.h"

#include <cstring>

namespace {

constexpr std::size_t kMaxMessage = 1 << 20;  // far above anything the status service sends
constexpr int kMaxDepth = 32;

// Alignment is counted from the start of out, so out has to begin at an 8-byte boundary of the
// message. At size 13, padding to 8 adds three zeros.
void Pad(std::vector<std::uint8_t>& out, std::size_t to) {
  while (out.size() % to) out.push_back(0);
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  Pad(out, 4);
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void PutString(std::vector<std::uint8_t>& out, std::string_view s) {
  PutU32(out, static_cast<std::uint32_t>(s.size()));
  out.insert(out.end(), s.begin(), s.end());
  out.push_back(0);
}

void PutSignature(std::vector<std::uint8_t>& out, std::string_view s) {
  out.push_back(static_cast<std::uint8_t>(s.size()));
  out.insert(out.end(), s.begin(), s.end());
  out.push_back(0);
}

// A header field: code, then a variant of one basic type.
void PutField(std::vector<std::uint8_t>& out, std::uint8_t code, char type, std::string_view value) {
  Pad(out, 8);
  out.push_back(code);
  PutSignature(out, std::string_view(&type, 1));
  if (type == 'g')
    PutSignature(out, value);
  else
    PutString(out, value);
}

std::size_t Alignment(char type) {
  switch (type) {
    case 'n':
    case 'q':
      return 2;
    case 'b':
    case 'i':
    case 'u':
    case 'h':
    case 's':
    case 'o':
    case 'a':
      return 4;
    case 'x':
    case 't':
    case 'd':
    case '(':
    case '{':
      return 8;
    default:
      return 1;
  }
}

// Reads values of a message laid out from its first byte; any fault makes it stop for good.
class Cursor {
 public:
  Cursor(const std::uint8_t* data, std::size_t size, std::size_t pos = 0) : data_(data), size_(size), pos_(pos) {}

  bool Ok() const { return ok_; }
  std::size_t Pos() const { return pos_; }

  bool Align(std::size_t n) {
    std::size_t to = (pos_ + n - 1) / n * n;
    if (to > size_) return ok_ = false;
    pos_ = to;
    return ok_;
  }
  bool Take(std::size_t n) {
    // Comparing with the bytes left, instead of adding n to pos_, keeps a huge n from wrapping
    // round.
    if (!ok_ || n > size_ - pos_) return ok_ = false;
    pos_ += n;
    return true;
  }
  std::uint8_t U8() {
    if (!Take(1)) return 0;
    return data_[pos_ - 1];
  }
  std::uint32_t U32() {
    if (!Align(4) || !Take(4)) return 0;
    const std::uint8_t* p = data_ + pos_ - 4;
    // The top byte is widened to unsigned before its shift, since 0x80 or more would reach the
    // sign bit of an int.
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24;
  }
  std::string String() {
    std::uint32_t n = U32();
    // The extra byte is the terminating zero, which n leaves out. After a failed U32 n is 0, and
    // Take fails as well because ok_ is already false.
    if (!Take(std::size_t{n} + 1)) return {};
    return std::string(reinterpret_cast<const char*>(data_ + pos_ - n - 1), n);
  }
  std::string Sig() {
    std::uint8_t n = U8();
    if (!Take(std::size_t{n} + 1)) return {};
    return std::string(reinterpret_cast<const char*>(data_ + pos_ - n - 1), n);
  }

  // Skips one value of the complete type at the start of sig, which it takes off sig.
  bool Skip(std::string_view& sig, int depth = 0) {
    // The limit bounds the recursion: a variant can hold another variant without the outer
    // signature showing it.
    if (sig.empty() || depth > kMaxDepth) return ok_ = false;
    char t = sig.front();
    sig.remove_prefix(1);
    switch (t) {
      case 'y':
        return Take(1);
      case 'n':
      case 'q':
        return Align(2) && Take(2);
      case 'b':
      case 'i':
      case 'u':
      case 'h':
        return Align(4) && Take(4);
      case 'x':
      case 't':
      case 'd':
        return Align(8) && Take(8);
      case 's':
      case 'o':
        String();
        return ok_;
      case 'g':
        Sig();
        return ok_;
      case 'v': {
        std::string inner = Sig();
        std::string_view view = inner;
        return ok_ && Skip(view, depth + 1) && view.empty();
      }
      case 'a': {
        std::uint32_t n = U32();
        // SkipType finds the end of the element type even when the array is empty: with "{sv}as"
        // left in sig, after becomes "as" and element "{sv}".
        std::string_view after = sig;
        if (!SkipType(after, depth + 1)) return ok_ = false;
        std::string_view element = sig.substr(0, sig.size() - after.size());
        // The padding before the first element is not counted in n and is there even in an empty
        // array, so end is worked out after it.
        if (!Align(Alignment(element.front()))) return false;
        if (n > size_ - pos_) return ok_ = false;
        std::size_t end = pos_ + n;
        while (ok_ && pos_ < end) {
          std::string_view s = element;
          if (!Skip(s, depth + 1) || !s.empty()) return ok_ = false;
        }
        sig = after;
        return pos_ == end || (ok_ = false);
      }
      case '(':
      case '{': {
        if (!Align(8)) return false;
        char close = t == '(' ? ')' : '}';
        while (!sig.empty() && sig.front() != close)
          if (!Skip(sig, depth + 1)) return false;
        if (sig.empty()) return ok_ = false;
        sig.remove_prefix(1);
        return true;
      }
      default:
        return ok_ = false;
    }
  }

  // Takes one complete type off sig without reading any value.
  static bool SkipType(std::string_view& sig, int depth) {
    if (sig.empty() || depth > kMaxDepth) return false;
    char t = sig.front();
    sig.remove_prefix(1);
    if (t == 'a') return SkipType(sig, depth + 1);
    if (t == '(' || t == '{') {
      char close = t == '(' ? ')' : '}';
      while (!sig.empty() && sig.front() != close)
        if (!SkipType(sig, depth + 1)) return false;
      if (sig.empty()) return false;
      sig.remove_prefix(1);
      return true;
    }
    // strchr also finds the terminating zero of its string, hence the separate test of t.
    return t != 0 && std::strchr("ynqbiuhxtdsogv", t) != nullptr;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_;
  bool ok_ = true;
};

// The entries of a{sv} at the cursor whose values are booleans.
bool ReadBooleanDictionary(Cursor& c, std::map<std::string, bool>& out) {
  std::uint32_t n = c.U32();
  if (!c.Align(8)) return false;
  std::size_t end = c.Pos() + n;
  while (c.Ok() && c.Pos() < end) {
    c.Align(8);
    std::string key = c.String();
    std::string type = c.Sig();
    if (type == "b") {
      // A boolean takes four bytes on the wire; a repeated key keeps its last value.
      out[key] = c.U32() != 0;
    } else {
      std::string_view view = type;
      if (!c.Skip(view) || !view.empty()) return false;
    }
  }
  // An entry that runs past the stated length fails the read, but entries already stored stay in
  // out.
  return c.Ok() && c.Pos() == end;
}

}  // namespace

std::vector<std::uint8_t> DbusMessage::Call(std::uint32_t serial, std::string_view destination, std::string_view path,
                                            std::string_view interface, std::string_view member,
                                            const std::vector<std::string>& stringArgs, std::uint8_t flags) {
  std::vector<std::uint8_t> body;
  for (const std::string& s : stringArgs) PutString(body, s);

  std::vector<std::uint8_t> out = {'l', MethodCall, flags, 1};
  PutU32(out, static_cast<std::uint32_t>(body.size()));
  PutU32(out, serial);
  std::vector<std::uint8_t> fields;
  PutField(fields, 1, 'o', path);
  if (!interface.empty()) PutField(fields, 2, 's', interface);
  PutField(fields, 3, 's', member);
  PutField(fields, 6, 's', destination);
  // Two arguments give "ss"; without arguments the body is empty and the field is left out.
  if (!stringArgs.empty()) PutField(fields, 8, 'g', std::string(stringArgs.size(), 's'));
  PutU32(out, static_cast<std::uint32_t>(fields.size()));
  // The fields were laid out from an 8-aligned start, as they are in the message (offset 16).
  out.insert(out.end(), fields.begin(), fields.end());
  // The field length written above does not count this padding. The body starts at a multiple of
  // 8, so the alignment made in its own buffer still holds here.
  Pad(out, 8);
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

long DbusMessage::Length(const std::uint8_t* data, std::size_t size) {
  if (size < 16) return 0;
  if (data[0] != 'l' || data[3] != 1) return -1;
  Cursor c(data, size, 4);
  std::size_t body = c.U32();
  c.U32();
  std::size_t fields = c.U32();
  if (body > kMaxMessage || fields > kMaxMessage) return -1;
  // The header is rounded up to 8 before the body is added: 109 bytes of fields and a body of 8
  // give 132 / 8 * 8 + 8 = 136.
  std::size_t total = (16 + fields + 7) / 8 * 8 + body;
  if (total > kMaxMessage) return -1;
  return size < total ? 0 : static_cast<long>(total);
}

DbusMessage::DbusMessage(const std::uint8_t* data, std::size_t size) {
  // Too few bytes, or bytes beyond the first message, leave the type Invalid.
  if (Length(data, size) != static_cast<long>(size)) return;
  Cursor c(data, size, 4);
  std::uint32_t bodySize = c.U32();
  std::uint32_t serial = c.U32();
  std::uint32_t fieldsSize = c.U32();
  std::size_t fieldsEnd = c.Pos() + fieldsSize;
  while (c.Ok() && c.Pos() < fieldsEnd) {
    c.Align(8);
    std::uint8_t code = c.U8();
    std::string type = c.Sig();
    // A known code with an unexpected type ends up in the last branch and is skipped like an
    // unknown field.
    if (code == 5 && type == "u") {
      replySerial_ = c.U32();
    } else if ((code == 1 && type == "o") || ((code == 2 || code == 3) && type == "s")) {
      (code == 1 ? path_ : code == 2 ? interface_ : member_) = c.String();
    } else if (code == 8 && type == "g") {
      signature_ = c.Sig();
    } else {
      std::string_view view = type;
      if (!c.Skip(view) || !view.empty()) return;
    }
  }
  // The fields have to end exactly at their stated length and the body has to fill the rest of the
  // buffer. Each return up to here leaves type_ Invalid, although some strings may already be set.
  if (!c.Ok() || c.Pos() != fieldsEnd || !c.Align(8) || size - c.Pos() != bodySize) return;
  body_ = data + c.Pos();
  bodySize_ = bodySize;
  std::uint8_t type = data[1];
  if (type >= MethodCall && type <= Signal) type_ = static_cast<Type>(type);
  serial_ = serial;
}

std::string DbusMessage::FirstString() const {
  if (signature_.empty() || signature_.front() != 's') return {};
  // After a failed parse signature_ may be set while body_ is still null; the size of 0 then fails
  // the first read before a byte is touched.
  Cursor c(body_, bodySize_);
  std::string s = c.String();
  return c.Ok() ? s : std::string();
}

bool DbusMessage::BooleanProperties(std::map<std::string, bool>& out) const {
  Cursor c(body_, bodySize_);
  if (signature_ == "sa{sv}as") {
    // Steps over the string in front of the dictionary; the "as" behind it is not read.
    c.String();
  } else if (signature_ != "a{sv}") {
    return false;
  }
  return c.Ok() && ReadBooleanDictionary(c, out);
}
