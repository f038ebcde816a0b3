// The part of the file system interface that is the same on every OS; the rest lives in the
// backend of each (platform/backend/posix/ on Linux).
#include "platform/files/FileSystem.h"

#include "platform/text/Text1251.h"

AnsiString PathToAnsi(const AnsiString& path) { return Utf8ToAnsi(path); }
