// The text of a form description: components with their class, stored properties and children.
//
//   MainForm: TMainForm {
//     Caption = "Zorvik"          # strings are UTF-8 in double quotes
//     Font.Style = [fsBold]       # sets in brackets, identifiers bare, numbers in decimal
//     MainTimer: TTimer { OnTimer = MainTimerTimer }
//   }
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/core/Types.h"

struct FormIdentifier {
  std::string Name;
  friend bool operator==(const FormIdentifier&, const FormIdentifier&) = default;
};

struct FormSet {
  std::vector<std::string> Members;
  friend bool operator==(const FormSet&, const FormSet&) = default;
};

// A number, a UTF-8 string, an identifier (enumeration value, True/False, handler name) or a set.
using FormValue = std::variant<std::int64_t, std::string, FormIdentifier, FormSet>;

struct FormProperty {
  std::string Path;  // "Left", "Font.Name"
  FormValue Value;
  int Line = 0;
};

struct FormNode {
  std::string Name;
  std::string ClassName;
  std::vector<FormProperty> Properties;  // in stored order
  std::vector<FormNode> Children;        // in creation order
  int Line = 0;
};

// Parses one top-level component; raises Exception naming the line of the first fault.
FormNode ParseFormDescription(std::string_view text);

// Raises Exception "Form description line N: <what>", the one form of every fault found in a
// form description, whether in parsing it or in building the components that it describes.
[[noreturn]] void FailFormDescription(int line, const std::string& what);
