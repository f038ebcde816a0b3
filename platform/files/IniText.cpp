#include "platform/files/IniText.h"

#include "platform/text/Text1251.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::string_view LineEndAt(const std::string& bytes, std::size_t lf) {
  return lf > 0 && bytes[lf - 1] == '\r' ? std::string_view("\r\n") : std::string_view("\n");
}

std::string_view FirstLineEnd(const std::string& bytes) {
  std::size_t lf = bytes.find('\n');
  return lf == std::string::npos ? std::string_view("\r\n") : LineEndAt(bytes, lf);
}

// Where a key is, or where it would go.
struct Place {
  bool keyFound = false;
  std::size_t valueBegin = 0;  // the value's bytes, without the blanks around it
  std::size_t valueEnd = 0;
  bool sectionFound = false;
  std::size_t insertAt = 0;      // just after the last key line (or header) of the first such section
  bool anchorHasLineEnd = true;  // whether that line ends with one
  std::string_view anchorLineEnd;
};

Place Locate(const std::string& bytes, std::string_view section, std::string_view key) {
  Place place;
  std::size_t pos = bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
  bool inSection = false;       // the current section has the name
  bool inFirstSection = false;  // ... and is the first one that has it
  while (pos < bytes.size()) {
    const std::size_t lf = bytes.find('\n', pos);
    std::size_t contentEnd = lf == std::string::npos ? bytes.size() : lf;
    if (contentEnd > pos && lf != std::string::npos && bytes[contentEnd - 1] == '\r') --contentEnd;
    const std::size_t next = lf == std::string::npos ? bytes.size() : lf + 1;
    std::size_t first = pos;
    while (first < contentEnd && IsBlank(bytes[first])) ++first;
    std::string_view line(bytes.data() + first, contentEnd - first);
    bool anchor = false;
    if (!line.empty() && line.front() == '[') {
      const std::size_t close = line.find(']');
      std::string_view name = close == std::string_view::npos ? line.substr(1) : line.substr(1, close - 1);
      inSection = AnsiSameText(Trim(name), section);
      inFirstSection = inSection && !place.sectionFound;
      place.sectionFound = place.sectionFound || inSection;
      anchor = inFirstSection;
    } else if (!line.empty() && line.front() != ';' && line.find('=') != std::string_view::npos && inSection) {
      const std::size_t eq = line.find('=');
      if (AnsiSameText(Trim(line.substr(0, eq)), key)) {
        std::size_t begin = first + eq + 1;
        std::size_t end = contentEnd;
        while (begin < end && IsBlank(bytes[begin])) ++begin;
        while (end > begin && IsBlank(bytes[end - 1])) --end;
        place.keyFound = true;
        place.valueBegin = begin;
        place.valueEnd = end;
        return place;
      }
      anchor = inFirstSection;
    }
    if (anchor) {
      place.insertAt = next;
      place.anchorHasLineEnd = lf != std::string::npos;
      place.anchorLineEnd = place.anchorHasLineEnd ? LineEndAt(bytes, lf) : FirstLineEnd(bytes);
    }
    pos = next;
  }
  return place;
}

// Whether the last line of bytes holds nothing but blanks (a final line end not counted).
bool EndsWithBlankLine(const std::string& bytes) {
  std::size_t end = bytes.size();
  if (end > 0 && bytes[end - 1] == '\n') --end;
  std::size_t begin = bytes.rfind('\n', end == 0 ? 0 : end - 1);
  begin = begin == std::string::npos || begin >= end ? 0 : begin + 1;
  for (std::size_t i = begin; i < end; ++i)
    if (!IsBlank(bytes[i])) return false;
  return true;
}

}  // namespace

bool IniText::Find(std::string_view section, std::string_view key, AnsiString& value) const {
  Place place = Locate(bytes_, section, key);
  if (!place.keyFound) return false;
  value.assign(bytes_, place.valueBegin, place.valueEnd - place.valueBegin);
  return true;
}

void IniText::Set(std::string_view section, std::string_view key, std::string_view value) {
  Place place = Locate(bytes_, section, key);
  if (place.keyFound) {
    bytes_.replace(place.valueBegin, place.valueEnd - place.valueBegin, value);
    return;
  }
  std::string added;
  if (place.sectionFound) {
    const std::string_view eol = place.anchorLineEnd;
    if (!place.anchorHasLineEnd) added += eol;
    added.append(key).append("=").append(value).append(eol);
    bytes_.insert(place.insertAt, added);
    return;
  }
  std::string_view eol = FirstLineEnd(bytes_);
  if (!bytes_.empty()) {
    if (bytes_.back() != '\n') added += eol;
    else eol = LineEndAt(bytes_, bytes_.size() - 1);
    if (!EndsWithBlankLine(bytes_)) added += eol;
  }
  added.append("[").append(section).append("]").append(eol);
  added.append(key).append("=").append(value).append(eol);
  bytes_ += added;
}
