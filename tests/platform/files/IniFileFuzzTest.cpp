// Random, truncated and broken files: a write never fails on them and never changes a byte that
// is not the written key's old value.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/files/IniFile.h"
#include "platform/files/IniText.h"
#include "platform/text/Text1251.h"
#include "tests/support/TempWorkingDirectory.h"

namespace {

using namespace std::string_literals;

const char* const kSections[] = {"Application", "Beep", "beep", "Timer", "Other"};
const char* const kKeys[] = {"Position_X", "Freq", "FREQ", "Min", "Sec"};
const char* const kValues[] = {"", "0", "2600", "abc def", "$1E", "\xCE\xF8\xE8\xE1\xEA\xE0"};
// The s suffix keeps the NUL in the last two pieces; as plain literals they would end at it and
// become "" and "Sec=".
const std::string kPieces[] = {
    "[Application]", "[Beep]",   "[ beep ]", "[Timer", "[Other] ; x",    "[]", "[",  "Freq=1",    " freq = 2 ", "Min=",
    "Sec",           ";Freq=3",  "=",        "==",     "Position_X=-50", "\t", "\v", "Min=\"5\"", "Sec='",      "",
    "\xEF\xBB\xBF",  "\xFF\xFE", "\xFE\xFF", "\0"s,    "Sec=\0x"s};
const char* const kLineEnds[] = {"\n", "\r\n", "\r", "", "\n\n", "\r\r\n"};

const char kReference[] =
    "; settings\r\n[Application]\r\nPosition_X=189\r\nPosition_Y = 170\r\n\r\n[Beep]\r\nEnabled=True\r\n"
    "Repeat=3\r\nFreq=2600\r\nDuration=50\r\n[Timer]\r\nMin=10\r\nSec=0\r\n";

// N is deduced from the array, and the distribution includes both bounds, hence N - 1. The result
// refers into the array, so nothing is copied here.
template <typename T, std::size_t N>
const T& Pick(std::mt19937& random, const T (&items)[N]) {
  return items[std::uniform_int_distribution<std::size_t>(0, N - 1)(random)];
}

// The round number, not chance, picks the kind of file, so the five kinds get equal shares: 600
// each in 3000 rounds, 16 each in 80.
std::string RandomFile(std::mt19937& random, int round) {
  std::string file;
  switch (round % 5) {
    case 0: {  // lines made of pieces that look like INI text
      int lines = std::uniform_int_distribution<int>(0, 30)(random);
      for (int i = 0; i < lines; ++i) file += Pick(random, kPieces) + Pick(random, kLineEnds);
      break;
    }
    case 1: {  // binary garbage
      int size = std::uniform_int_distribution<int>(0, 2000)(random);
      for (int i = 0; i < size; ++i) file += static_cast<char>(random() & 0xFF);
      break;
    }
    case 2: {  // a good file cut anywhere
      std::string reference = kReference;
      // Both bounds are possible: length 0 gives an empty file, the full size an uncut one.
      file = reference.substr(0, std::uniform_int_distribution<std::size_t>(0, reference.size())(random));
      break;
    }
    case 3: {  // a good file with a very long line and a NUL somewhere
      file = kReference;
      std::size_t at = std::uniform_int_distribution<std::size_t>(0, file.size())(random);
      // The run of x may land inside a section name, a key or a value as well as between lines.
      file.insert(at, std::string(std::uniform_int_distribution<std::size_t>(1, 200000)(random), 'x'));
      // The size is taken again after the first insertion, so the NUL can also fall within the
      // long run.
      file.insert(std::uniform_int_distribution<std::size_t>(0, file.size())(random), 1, '\0');
      break;
    }
    case 4: {  // lines of pieces as UTF-16 text of either byte order
      const bool bigEndian = random() & 1;
      file = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
      std::string text;
      int lines = std::uniform_int_distribution<int>(0, 30)(random);
      for (int i = 0; i < lines; ++i) text += Pick(random, kPieces) + Pick(random, kLineEnds);
      for (char c : text) {
        // Each character becomes one 16-bit unit, written high byte first for big-endian: 'F'
        // (0x46) gives 00 46, and 46 00 in the other order.
        const char32_t unit = AnsiCharToUnicode(static_cast<unsigned char>(c));
        file += static_cast<char>(bigEndian ? unit >> 8 : unit & 0xFF);
        file += static_cast<char>(bigEndian ? unit & 0xFF : unit >> 8);
      }
      break;
    }
  }
  return file;
}

// The file under test: in memory, or on disk through TIniFile.
class Store {
 public:
  virtual ~Store() = default;
  virtual void Put(const std::string& bytes) = 0;
  virtual std::string Bytes() = 0;
  virtual AnsiString Read(const std::string& section, const std::string& key, const AnsiString& def) = 0;
  virtual void Write(const std::string& section, const std::string& key, const std::string& value) = 0;
};

// Runs the text editing alone, without a file: Put parses the bytes anew, and Read returns the
// default only when Find reports no such key, so a key with an empty value reads as empty.
class MemoryStore : public Store {
 public:
  void Put(const std::string& bytes) override { text_ = IniText(bytes); }
  std::string Bytes() override { return text_.Bytes(); }
  AnsiString Read(const std::string& section, const std::string& key, const AnsiString& def) override {
    AnsiString value;
    return text_.Find(section, key, value) ? value : def;
  }
  void Write(const std::string& section, const std::string& key, const std::string& value) override {
    text_.Set(section, key, value);
  }

 private:
  IniText text_;
};

// Each call makes its own TIniFile, so no object carries state from a write to the next read; the
// bytes have to come back through the file.
class DiskStore : public Store {
 public:
  void Put(const std::string& bytes) override { WriteWholeFile(path_, bytes); }
  std::string Bytes() override { return ReadWholeFile(path_); }
  AnsiString Read(const std::string& section, const std::string& key, const AnsiString& def) override {
    return TIniFile(path_).ReadString(section, key, def);
  }
  void Write(const std::string& section, const std::string& key, const std::string& value) override {
    TIniFile(path_).WriteString(section, key, value);
  }

 private:
  // Must stay declared before path_, whose initializer uses it; members are initialized in order
  // of declaration.
  TempWorkingDirectory dir_;
  std::string path_ = dir_.File("Zorvik.ini");
};

// Each round stores a random file, notes what every section and key pair reads as, writes one
// value, then checks the result twice: by bytes, through the common prefix and suffix of the old
// and new file, and by reading all pairs again.
void WriteRandomFiles(Store& store, int rounds) {
  // None of kValues equals this default, so an absent key is told apart from one with an empty
  // value.
  const AnsiString missing = "\x01missing";
  // The fixed seed repeats the same files and writes on each run with the same standard library,
  // so a failing round can be reproduced.
  std::mt19937 random(20240611);
  for (int round = 0; round < rounds; ++round) {
    const std::string before = RandomFile(random, round);
    store.Put(before);
    const std::string section = Pick(random, kSections);
    const std::string key = Pick(random, kKeys);
    const std::string value = Pick(random, kValues);
    // Holds 25 answers, section by section; the loop after the write must visit the pairs in the
    // same order.
    std::vector<AnsiString> others;
    for (const char* s : kSections)
      for (const char* k : kKeys) others.push_back(store.Read(s, k, missing));
    const AnsiString old = store.Read(section, key, missing);

    store.Write(section, key, value);

    const std::string after = store.Bytes();
    SCOPED_TRACE("round " + std::to_string(round) + ", [" + section + "] " + key);
    std::size_t prefix = 0;
    while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix]) ++prefix;
    // The suffix may not overlap the prefix. For "11" turned into "111" the prefix is 2 and leaves
    // no room for a suffix; counting 2 more would make the unsigned subtraction for lost wrap
    // around.
    std::size_t suffix = 0;
    while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
      ++suffix;
    // Every byte of the old file is in the new one except those of the old value, its quotes
    // among them. A UTF-16 character takes two bytes, or four for a surrogate pair read as one '?'.
    const std::size_t lost = before.size() - prefix - suffix;
    // compare stops at the end of the string, so a file shorter than two bytes is simply unequal.
    const bool utf16 = before.compare(0, 2, "\xFF\xFE") == 0 || before.compare(0, 2, "\xFE\xFF") == 0;
    // A key that was absent may only add bytes, so nothing can be lost. Replacing 2600 may lose 4
    // + 2 = 6 bytes, or 24 in a UTF-16 file.
    EXPECT_LE(lost, old == missing ? 0 : (old.size() + 2) * (utf16 ? 4 : 1));
    EXPECT_EQ(store.Read(section, key, missing), value);
    std::size_t i = 0;
    for (const char* s : kSections)
      for (const char* k : kKeys) {
        // Names match in any case, so a write to [Beep] Freq also changes what [beep] FREQ reads
        // as; all four such spellings are skipped.
        if (!(AnsiSameText(s, section) && AnsiSameText(k, key))) {
          EXPECT_EQ(store.Read(s, k, missing), others[i]) << "[" << s << "] " << k;
        }
        // Advances for skipped pairs too, or the later answers would be compared with the wrong
        // pair.
        ++i;
      }
    if (::testing::Test::HasFailure()) return;
  }
}

TEST(IniFileFuzz, InMemoryWritesNeverLoseABytePastTheReplacedValue) {
  MemoryStore store;
  WriteRandomFiles(store, 3000);
}

// Fewer rounds: every write on disk waits for the disk.
TEST(IniFileFuzz, FileWritesNeverLoseABytePastTheReplacedValue) {
  DiskStore store;
  WriteRandomFiles(store, 80);
}

}  // namespace
