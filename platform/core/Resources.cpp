#include "platform/core/Resources.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace {

std::optional<std::span<const ResourceEntry>>& Replacement() {
  static std::optional<std::span<const ResourceEntry>> replacement;
  return replacement;
}

}  // namespace

const ResourceEntry* FindResource(std::string_view name) {
  auto same = [name](const ResourceEntry& e) {
    std::string_view n(e.Name);
    return n.size() == name.size() &&
           std::equal(n.begin(), n.end(), name.begin(), [](char a, char b) {
             return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
           });
  };
  auto all = Replacement() ? *Replacement() : ModuleResources();
  auto it = std::find_if(all.begin(), all.end(), same);
  return it == all.end() ? nullptr : &*it;
}

ScopedResourceList::ScopedResourceList(std::span<const ResourceEntry> entries)
    : previous_(Replacement().value_or(std::span<const ResourceEntry>())), hadPrevious_(Replacement().has_value()) {
  Replacement() = entries;
}

ScopedResourceList::~ScopedResourceList() {
  if (hadPrevious_)
    Replacement() = previous_;
  else
    Replacement().reset();
}
