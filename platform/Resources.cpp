/*
 * Finds an embedded resource by a linear search that returns the first match.
 */
#include "platform/Resources.h"

#include <algorithm>
#include <cctype>

const ResourceEntry* FindResource(std::string_view name) {
  auto same = [name](const ResourceEntry& e) {
    std::string_view n(e.Name);
    return n.size() == name.size() &&
           std::equal(n.begin(), n.end(), name.begin(), [](char a, char b) {
             // The cast keeps toupper defined for bytes above 127, which a signed char would pass
             // as negative numbers.
             return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
           });
  };
  auto all = ModuleResources();
  auto it = std::find_if(all.begin(), all.end(), same);
  return it == all.end() ? nullptr : &*it;
}
