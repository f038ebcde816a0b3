// Resources compiled into the program: bitmaps, the form description, the icon.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

struct ResourceEntry {
  const char* Name;
  const unsigned char* Data;
  std::size_t Size;
};

// Defined only in generated code: resources/Embed.cmake writes it into ResourceData.cpp in the
// build tree, from the files in resources/data, into the zorvik_resources library.
std::span<const ResourceEntry> ModuleResources();

// Looks a resource up by name without regard to case; nullptr when there is none.
const ResourceEntry* FindResource(std::string_view name);

// While it lives, FindResource looks in the given list instead of the module's: lets a test
// show what a missing or broken resource does. The list must outlive it.
class ScopedResourceList {
 public:
  explicit ScopedResourceList(std::span<const ResourceEntry> entries);
  ~ScopedResourceList();
  ScopedResourceList(const ScopedResourceList&) = delete;
  ScopedResourceList& operator=(const ScopedResourceList&) = delete;

 private:
  std::span<const ResourceEntry> previous_;
  bool hadPrevious_;
};
