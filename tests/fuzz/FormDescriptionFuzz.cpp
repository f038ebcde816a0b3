// The form description reader under any text: it either raises the reader's error naming a line
// or gives a tree that, written out again, reads back to the same tree.
#include <string>
#include <string_view>
#include <variant>

#include "platform/core/Exception.h"
#include "platform/forms/FormDescription.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

// Puts a backslash before each quote and backslash and copies every other byte as it is, line
// breaks included: a"b\c becomes "a\"b\\c".
std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

// Visitor for a property's value, with one overload for each kind; std::visit won't compile if a
// kind has none.
struct ValueText {
  std::string operator()(std::int64_t number) const { return std::to_string(number); }
  std::string operator()(const std::string& text) const { return Quoted(text); }
  std::string operator()(const FormIdentifier& identifier) const { return identifier.Name; }
  std::string operator()(const FormSet& set) const {
    std::string out = "[";
    // The separator goes before every member but the first: two members give [A, B], an empty set
    // gives [].
    for (std::size_t i = 0; i < set.Members.size(); ++i) out += (i ? ", " : "") + set.Members[i];
    return out + "]";
  }
};

// Writes all properties before the children, so how the two were interleaved in the input is lost;
// SameTree compares the two lists separately and doesn't notice.
void Write(const FormNode& node, std::string& out) {
  out += node.Name + ": " + node.ClassName + " {\n";
  for (const FormProperty& property : node.Properties)
    out += property.Path + " = " + std::visit(ValueText{}, property.Value) + "\n";
  for (const FormNode& child : node.Children) Write(child, out);
  out += "}\n";
}

// Leaves Line out, because the rewritten text is laid out anew. The sizes are compared first,
// which keeps the indexed loops below within b.
bool SameTree(const FormNode& a, const FormNode& b) {
  if (a.Name != b.Name || a.ClassName != b.ClassName || a.Properties.size() != b.Properties.size() ||
      a.Children.size() != b.Children.size())
    return false;
  for (std::size_t i = 0; i < a.Properties.size(); ++i)
    if (a.Properties[i].Path != b.Properties[i].Path || a.Properties[i].Value != b.Properties[i].Value) return false;
  for (std::size_t i = 0; i < a.Children.size(); ++i)
    if (!SameTree(a.Children[i], b.Children[i])) return false;
  return true;
}

// Every line number lies within the text.
bool LinesWithin(const FormNode& node, int lines) {
  if (node.Line < 1 || node.Line > lines) return false;
  for (const FormProperty& property : node.Properties)
    if (property.Line < node.Line || property.Line > lines) return false;
  // A child may share its parent's line but not precede it; siblings aren't compared with each
  // other.
  for (const FormNode& child : node.Children)
    if (child.Line < node.Line || !LinesWithin(child, lines)) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  FormNode tree;
  try {
    tree = ParseFormDescription(text);
  } catch (const Exception& e) {
    FuzzCheck(e.Message().starts_with("Form description line "), "a fault names its line");
    return 0;
  }
  // Starts at 1, as text without a line break is still one line; "a\nb\n" counts as 3.
  int lines = 1;
  for (char c : text) lines += c == '\n';
  FuzzCheck(LinesWithin(tree, lines), "every line number lies within the text, in order");
  std::string written;
  Write(tree, written);
  FormNode again;
  try {
    again = ParseFormDescription(written);
  } catch (const Exception&) {
    // Unlike the first parse, a refusal here is a failure; FuzzCheck aborts, so SameTree never
    // sees an unfilled tree.
    FuzzCheck(false, "a tree written out reads again");
  }
  FuzzCheck(SameTree(tree, again), "a tree written out reads back the same");
  return 0;
}
