#include "platform/files/IniText.h"

#include "platform/text/Text1251.h"

namespace {

enum class Encoding { Ansi, Utf16Le, Utf16Be };

// Where the text starts in the bytes, and how its characters are stored.
struct Layout {
  Encoding encoding = Encoding::Ansi;
  std::size_t textBegin = 0;  // after the byte order mark
  std::size_t unitSize = 1;   // bytes a character (a UTF-16 code unit) takes
  std::size_t units = 0;      // characters in the text; a UTF-16 file's odd last byte is none
};

Layout LayoutOf(const std::string& bytes) {
  if (bytes.compare(0, 2, "\xFF\xFE") == 0) return {Encoding::Utf16Le, 2, 2, (bytes.size() - 2) / 2};
  if (bytes.compare(0, 2, "\xFE\xFF") == 0) return {Encoding::Utf16Be, 2, 2, (bytes.size() - 2) / 2};
  if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) return {Encoding::Ansi, 3, 1, bytes.size() - 3};
  return {Encoding::Ansi, 0, 1, bytes.size()};
}

std::u16string DecodeUtf16(const std::string& bytes, const Layout& layout) {
  std::u16string text(layout.units, u'\0');
  const int high = layout.encoding == Encoding::Utf16Be ? 0 : 1;
  for (std::size_t i = 0; i < layout.units; ++i) {
    const std::size_t at = layout.textBegin + 2 * i;
    text[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[at + high]) << 8 |
                                    static_cast<unsigned char>(bytes[at + 1 - high]));
  }
  return text;
}

// 1251 text in the file's encoding.
std::string Encode(std::string_view ansi, Encoding encoding) {
  if (encoding == Encoding::Ansi) return std::string(ansi);
  std::string bytes;
  bytes.reserve(2 * ansi.size());
  for (char c : ansi) {
    const auto unit = static_cast<char16_t>(AnsiCharToUnicode(static_cast<unsigned char>(c)));
    const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
    bytes += encoding == Encoding::Utf16Be ? high : low;
    bytes += encoding == Encoding::Utf16Be ? low : high;
  }
  return bytes;
}

// A run of characters of the text.
struct Range {
  std::size_t begin = 0, end = 0;
  bool Empty() const { return begin == end; }
};

AnsiString ToAnsi(std::string_view text) { return AnsiString(text); }

// As the A functions give a UTF-16 value: '?' for a character that 1251 lacks (a surrogate pair is
// one character).
AnsiString ToAnsi(std::u16string_view text) {
  AnsiString ansi;
  ansi.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool pair =
        text[i] >= 0xD800 && text[i] < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000;
    const int c = pair ? -1 : UnicodeToAnsiChar(text[i]);
    ansi += c < 0 ? '?' : static_cast<char>(c);
    if (pair) ++i;
  }
  return ansi;
}

bool SameName(std::string_view name, std::string_view wanted) { return AnsiSameText(name, wanted); }

// A name with a character that 1251 lacks is no 1251 name.
bool SameName(std::u16string_view name, std::string_view wanted) {
  if (name.size() != wanted.size()) return false;
  AnsiString ansi;
  for (char16_t unit : name) {
    const int c = UnicodeToAnsiChar(unit);
    if (c < 0) return false;
    ansi += static_cast<char>(c);
  }
  return AnsiSameText(ansi, wanted);
}

template <class Unit>
bool IsBlank(Unit c) {
  return c == ' ' || c == '\t' || c == '\v';
}

template <class Unit>
std::basic_string_view<Unit> Trim(std::basic_string_view<Unit> text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

template <class Unit>
std::basic_string_view<Unit> WithoutQuotes(std::basic_string_view<Unit> value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    return value.substr(1, value.size() - 2);
  return value;
}

// One line: its content, and its line end up to the next line.
struct Line {
  std::size_t begin = 0, end = 0, next = 0;
  Range LineEnd() const { return {end, next}; }
};

// The lines of a text one by one, in linear time even over a long run of CRs.
template <class Unit>
class Lines {
 public:
  explicit Lines(std::basic_string_view<Unit> text) : text_(text) {}

  bool Next(Line& line) {
    if (pos_ >= text_.size()) return false;
    line.begin = pos_;
    line.end = pos_;
    while (line.end < text_.size() && text_[line.end] != '\r' && text_[line.end] != '\n') ++line.end;
    line.next = line.end;
    if (line.next < text_.size()) {
      if (text_[line.next] == '\n' || line.next < lonelyCrsEnd_) {
        ++line.next;
      } else {
        std::size_t run = line.next;
        while (run < text_.size() && text_[run] == '\r') ++run;
        if (run < text_.size() && text_[run] == '\n') {
          line.next = run + 1;
        } else {
          lonelyCrsEnd_ = run;
          ++line.next;
        }
      }
    }
    pos_ = line.next;
    return true;
  }

 private:
  std::basic_string_view<Unit> text_;
  std::size_t pos_ = 0;
  std::size_t lonelyCrsEnd_ = 0;  // the end of a run of CRs that no LF follows
};

// Where a key is, or where it would go (positions in characters of the text).
struct Place {
  bool keyFound = false;
  Range value;  // without the blanks around it, with its quotes
  bool sectionFound = false;
  std::size_t insertAt = 0;   // just after the last key line (or header) of the first such section
  Range anchorLineEnd;        // that line's line end; empty when it has none
  Range firstLineEnd;         // the file's first line end, if any
  bool lastLineBlank = true;  // what the file's last line holds; only when the section is not found
  Range lastLineEnd;
};

template <class Unit>
Place Locate(std::basic_string_view<Unit> text, std::string_view section, std::string_view key) {
  Place place;
  Lines<Unit> lines(text);
  Line line;
  bool inSection = false;  // in the first section of the name
  while (lines.Next(line)) {
    if (place.firstLineEnd.Empty()) place.firstLineEnd = line.LineEnd();
    std::size_t first = line.begin;
    while (first < line.end && IsBlank(text[first])) ++first;
    const std::basic_string_view<Unit> content = text.substr(first, line.end - first);
    place.lastLineBlank = content.empty();
    place.lastLineEnd = line.LineEnd();
    bool anchor = false;
    if (!content.empty() && content.front() == '[') {
      // Nothing after the first section of the name is looked at: its key is not there.
      if (inSection) return place;
      const std::size_t close = content.find(']');
      const auto name = close == content.npos ? content.substr(1) : content.substr(1, close - 1);
      inSection = SameName(Trim(name), section);
      place.sectionFound = inSection;
      anchor = inSection;
    } else if (inSection && !content.empty() && content.front() != ';') {
      const std::size_t eq = content.find('=');
      if (eq != content.npos) {
        if (SameName(Trim(content.substr(0, eq)), key)) {
          std::size_t begin = first + eq + 1;
          std::size_t end = line.end;
          while (begin < end && IsBlank(text[begin])) ++begin;
          while (end > begin && IsBlank(text[end - 1])) --end;
          place.keyFound = true;
          place.value = {begin, end};
          return place;
        }
        anchor = true;
      }
    }
    if (anchor) {
      place.insertAt = line.next;
      place.anchorLineEnd = line.LineEnd();
    }
  }
  return place;
}

Place Locate(const std::string& bytes, const Layout& layout, std::string_view section, std::string_view key) {
  if (layout.encoding == Encoding::Ansi) return Locate(std::string_view(bytes).substr(layout.textBegin), section, key);
  return Locate(std::u16string_view(DecodeUtf16(bytes, layout)), section, key);
}

template <class Unit>
bool FindIn(std::basic_string_view<Unit> text, std::string_view section, std::string_view key, AnsiString& value) {
  const Place place = Locate(text, section, key);
  if (!place.keyFound) return false;
  value = ToAnsi(WithoutQuotes(text.substr(place.value.begin, place.value.end - place.value.begin)));
  return true;
}

}  // namespace

bool IniText::Find(std::string_view section, std::string_view key, AnsiString& value) const {
  const Layout layout = LayoutOf(bytes_);
  if (layout.encoding == Encoding::Ansi)
    return FindIn(std::string_view(bytes_).substr(layout.textBegin), section, key, value);
  return FindIn(std::u16string_view(DecodeUtf16(bytes_, layout)), section, key, value);
}

void IniText::Set(std::string_view section, std::string_view key, std::string_view value) {
  const Layout layout = LayoutOf(bytes_);
  const Place place = Locate(bytes_, layout, section, key);
  auto at = [&](std::size_t unit) { return layout.textBegin + unit * layout.unitSize; };
  auto encode = [&](std::string_view ansi) { return Encode(ansi, layout.encoding); };
  // A line end as the file has it, else the first one it has, else CR LF.
  auto lineEnd = [&](Range range) {
    if (range.Empty()) range = place.firstLineEnd;
    if (range.Empty()) return encode("\r\n");
    return bytes_.substr(at(range.begin), at(range.end) - at(range.begin));
  };
  const std::string keyLine = encode(std::string(key) + "=" + std::string(value));

  if (place.keyFound) {
    bytes_.replace(at(place.value.begin), at(place.value.end) - at(place.value.begin), encode(value));
    return;
  }
  std::string added;
  if (place.sectionFound) {
    const std::string eol = lineEnd(place.anchorLineEnd);
    if (place.anchorLineEnd.Empty()) added += eol;
    added += keyLine + eol;
    bytes_.insert(at(place.insertAt), added);
    return;
  }
  const std::string eol = lineEnd(place.lastLineEnd);
  if (layout.units > 0) {
    if (place.lastLineEnd.Empty()) added += eol;
    if (!place.lastLineBlank) added += eol;
  }
  // Appended piece by piece: GCC 12 at -O3 reads "[" + std::string(...) as an overlapping copy.
  std::string header = "[";
  header.append(section);
  header += ']';
  added += encode(header);
  added += eol;
  added += keyLine;
  added += eol;
  bytes_.insert(at(layout.units), added);
}
