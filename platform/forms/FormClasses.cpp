/*
 * Turns the stored values of a form description into the C++ values that property setters take,
 * and looks up the registered classes and constants. The setters that FormClasses::Builder makes
 * call the Read methods here, which check the kind of value, resolve identifiers, and end in Fail
 * with the property's line when something does not fit. The lookups in FormClasses match names
 * exactly, case included, and report an unknown one by a null pointer, leaving the error to the
 * caller.
 */
#include "platform/forms/FormClasses.h"

#include <limits>

#include "platform/text/IntText.h"
#include "platform/text/Text1251.h"

void FormValueContext::Fail(const std::string& what) const { FailFormDescription(property_.Line, what); }

int FormValueContext::ReadInt(const FormValue& value, const std::string& constants) const {
  std::int64_t number = 0;
  if (const auto* n = std::get_if<std::int64_t>(&value)) {
    number = *n;
  } else if (const auto* id = std::get_if<FormIdentifier>(&value); id && !constants.empty()) {
    const std::int64_t* constant = classes_.FindConstant(constants, id->Name);
    if (!constant) Fail("unknown identifier " + id->Name + " for " + property_.Path);
    number = *constant;
  } else {
    Fail(property_.Path + " needs a number");
  }
  // Numbers are stored in 64 bits but setters take an int: 2147483648 is refused here, before the
  // cast could change it.
  if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max())
    Fail(IntToStr(number) + " is out of range for " + property_.Path);
  return static_cast<int>(number);
}

bool FormValueContext::ReadBool(const FormValue& value) const {
  const std::string& name = ReadIdentifier(value);
  if (name == "True") return true;
  if (name == "False") return false;
  Fail("unknown identifier " + name + " for " + property_.Path);
}

AnsiString FormValueContext::ReadText(const FormValue& value) const {
  const auto* text = std::get_if<std::string>(&value);
  if (!text) Fail(property_.Path + " needs a string");
  return Utf8ToAnsi(*text);
}

std::int64_t FormValueContext::ReadSet(const FormValue& value, const std::string& constants) const {
  const auto* set = std::get_if<FormSet>(&value);
  if (!set) Fail(property_.Path + " needs a set");
  std::int64_t bits = 0;
  for (const std::string& member : set->Members) {
    const std::int64_t* constant = classes_.FindConstant(constants, member);
    if (!constant) Fail("unknown identifier " + member + " for " + property_.Path);
    // Members worth 1 and 4 give 5; a repeated member changes nothing, and an empty set gives 0.
    bits |= *constant;
  }
  return bits;
}

const std::string& FormValueContext::ReadIdentifier(const FormValue& value) const {
  const auto* id = std::get_if<FormIdentifier>(&value);
  if (!id) Fail(property_.Path + " needs an identifier");
  return id->Name;
}

// Resolves the name only; Builder::Event checks that the handler's type fits the event.
const std::any& FormValueContext::ReadHandler(const FormValue& value) const {
  const std::string& name = ReadIdentifier(value);
  const std::any* handler = handlers_.Find(name);
  if (!handler) Fail("unknown handler " + name + " for " + property_.Path);
  return *handler;
}

void FormClasses::Constants(const std::string& set, std::initializer_list<std::pair<const char*, std::int64_t>> values) {
  auto& table = constants_[set];
  // Naming a set again adds to it, and a repeated name takes the later value.
  for (const auto& [name, value] : values) table[name] = value;
}

const std::int64_t* FormClasses::FindConstant(const std::string& set, const std::string& name) const {
  auto table = constants_.find(set);
  if (table == constants_.end()) return nullptr;
  auto it = table->second.find(name);
  return it == table->second.end() ? nullptr : &it->second;
}

const FormClasses::ClassInfo* FormClasses::Find(const std::string& name) const {
  auto it = classes_.find(name);
  return it == classes_.end() ? nullptr : &it->second;
}

std::vector<const FormClasses::ClassInfo*> FormClasses::Chain(const std::string& name) const {
  std::vector<const ClassInfo*> chain;
  // An unknown name gives an empty chain, and an unregistered base simply ends it.
  for (const ClassInfo* info = Find(name); info; info = info->Base.empty() ? nullptr : Find(info->Base)) {
    chain.push_back(info);
    if (chain.size() > classes_.size()) break;  // a cycle of bases
  }
  return chain;
}
