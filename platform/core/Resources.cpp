/*
 * Searches one active resource list: the module's own, or a replacement that a scoped object
 * installs and later puts back. Nested scopes must end in reverse order.
 */
#include "platform/core/Resources.h"

#include <algorithm>
#include <optional>

#include "platform/core/Types.h"

namespace {

std::optional<std::span<const ResourceEntry>>& Replacement() {
  static std::optional<std::span<const ResourceEntry>> replacement;
  return replacement;
}

}  // namespace

const ResourceEntry* FindResource(std::string_view name) {
  auto all = Replacement() ? *Replacement() : ModuleResources();
  auto it = std::find_if(all.begin(), all.end(), [name](const ResourceEntry& e) { return SameText(e.Name, name); });
  return it == all.end() ? nullptr : &*it;
}

ScopedResourceList::ScopedResourceList(std::span<const ResourceEntry> entries)
    : previous_(Replacement().value_or(std::span<const ResourceEntry>())), hadPrevious_(Replacement().has_value()) {
  Replacement() = entries;
}

ScopedResourceList::~ScopedResourceList() {
  // An empty replacement list still hides the module's resources, so the flag, not the span, tells
  // whether one was active.
  if (hadPrevious_)
    Replacement() = previous_;
  else
    Replacement().reset();
}
