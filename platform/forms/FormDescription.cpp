/*
 * Turns the text of a form into a tree of FormNode by recursive descent, straight from the
 * characters, with no separate token stage. The parsing methods share one position and one line
 * count: each reads its piece from there and leaves the position just past it, so the order of
 * calls is the grammar. The first fault throws with the current line, so a partial tree is never
 * returned.
 */
#include "platform/forms/FormDescription.h"

#include <cctype>

#include "platform/core/Exception.h"
#include "platform/text/IntText.h"

namespace {

class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  FormNode Document() {
    FormNode root = Object();
    SkipBlank();
    if (pos_ < text_.size()) Fail("text after the end of the form");
    return root;
  }

 private:
  FormNode Object() {
    FormNode node;
    node.Line = line_;
    node.Name = Identifier();
    Expect(':');
    node.ClassName = Identifier();
    Expect('{');
    for (;;) {
      SkipBlank();
      if (Peek() == '}') {
        ++pos_;
        return node;
      }
      if (pos_ >= text_.size()) Fail("missing '}' for " + node.Name);
      std::size_t start = pos_;
      int line = line_;
      std::string first = Identifier();
      SkipBlank();
      if (Peek() == ':') {
        // The name just read belongs to a child, so step back and let Object read it again. The
        // line goes back with the position, or line breaks between the name and its colon would be
        // counted twice.
        pos_ = start;
        line_ = line;
        node.Children.push_back(Object());
        continue;
      }
      std::string path = first;
      while (Peek() == '.') {
        ++pos_;
        path += '.';
        path += Identifier();
        SkipBlank();
      }
      Expect('=');
      // Stores the line saved where the path began, since a value on a later line has already
      // moved line_ on.
      node.Properties.push_back({path, Value(), line});
    }
  }

  FormValue Value() {
    SkipBlank();
    char c = Peek();
    if (c == '"') return String();
    if (c == '[') return Set();
    if (c == '-' || std::isdigit(static_cast<unsigned char>(c))) return Number();
    return FormIdentifier{Identifier()};
  }

  std::int64_t Number() {
    bool negative = Peek() == '-';
    if (negative) ++pos_;
    if (!std::isdigit(static_cast<unsigned char>(Peek()))) Fail("a number was expected");
    std::int64_t value = 0;
    while (std::isdigit(static_cast<unsigned char>(Peek()))) {
      value = value * 10 + (text_[pos_++] - '0');
      // Tested after each digit, so value stays far below the 64-bit limit. The bound is on the
      // magnitude: 4294967295 and -4294967295 both pass, 4294967296 fails.
      if (value > 0xFFFFFFFFll) Fail("number out of range");
    }
    return negative ? -value : value;
  }

  std::string String() {
    ++pos_;
    std::string out;
    for (;;) {
      if (pos_ >= text_.size() || text_[pos_] == '\n') Fail("unterminated string");
      char c = text_[pos_++];
      if (c == '"') return out;
      if (c == '\\') {
        if (pos_ >= text_.size()) Fail("unterminated string");
        c = text_[pos_++];
        if (c != '"' && c != '\\') Fail("unknown escape in string");
      }
      out += c;
    }
  }

  FormSet Set() {
    ++pos_;
    FormSet set;
    SkipBlank();
    // An empty set is accepted only here; after a comma a name must follow, so "[a,]" fails.
    if (Peek() == ']') {
      ++pos_;
      return set;
    }
    for (;;) {
      set.Members.push_back(Identifier());
      SkipBlank();
      if (Peek() == ']') {
        ++pos_;
        return set;
      }
      Expect(',');
    }
  }

  std::string Identifier() {
    SkipBlank();
    std::size_t start = pos_;
    while (pos_ < text_.size() && (std::isalnum(static_cast<unsigned char>(text_[pos_])) || text_[pos_] == '_')) ++pos_;
    if (start == pos_ || std::isdigit(static_cast<unsigned char>(text_[start]))) Fail("a name was expected");
    return std::string(text_.substr(start, pos_ - start));
  }

  void Expect(char c) {
    SkipBlank();
    if (Peek() != c) Fail(std::string("'") + c + "' was expected");
    ++pos_;
  }

  // The end of the text reads as '\0', which matches no character of the grammar, so callers can
  // compare without a bounds check.
  char Peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }

  void SkipBlank() {
    while (pos_ < text_.size()) {
      char c = text_[pos_];
      if (c == '\n') {
        ++line_;
        ++pos_;
      } else if (c == ' ' || c == '\t' || c == '\r') {
        ++pos_;
      } else if (c == '#') {
        while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
      } else {
        break;
      }
    }
  }

  [[noreturn]] void Fail(const std::string& what) const { FailFormDescription(line_, what); }

  std::string_view text_;
  std::size_t pos_ = 0;
  int line_ = 1;
};

}  // namespace

FormNode ParseFormDescription(std::string_view text) { return Parser(text).Document(); }

void FailFormDescription(int line, const std::string& what) {
  throw Exception("Form description line " + IntToStr(line) + ": " + what);
}
