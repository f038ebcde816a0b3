/*
 * Splices an argument into a message pattern; a pattern without "%s" comes back unchanged.
 */
#include "platform/core/Exception.h"

AnsiString FormatMessage(const AnsiString& pattern, const AnsiString& argument) {
  auto at = pattern.find("%s");
  if (at == AnsiString::npos) return pattern;
  return pattern.substr(0, at) + argument + pattern.substr(at + 2);
}
