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

// Defined by the generated resource module (resources/Embed.cmake).
std::span<const ResourceEntry> ModuleResources();

// Looks a resource up by name without regard to case; nullptr when there is none.
const ResourceEntry* FindResource(std::string_view name);
