/*
 * Checks the conversion of text to 32-bit integers and back. TryStrToInt answers with a flag and
 * fills its output argument, while StrToInt raises EConvertError with the offending text in its
 * message.
 */
#include <gtest/gtest.h>

#include "platform/core/Exception.h"
#include "platform/text/IntText.h"

namespace {

struct Case {
  const char* text;
  bool ok;
  std::int32_t value;
};

// Leading spaces, one sign and a prefix of $, x or 0x may come before the digits, in that order;
// tabs and trailing spaces are refused. Decimal values must fit the signed range, but hexadecimal
// ones fill all 32 bits, so $FFFFFFFF is -1 and -$FFFFFFFF is 1.
TEST(IntText, AcceptsExactlyTheIntegerTexts) {
  const Case cases[] = {
      {"0", true, 0},
      {"42", true, 42},
      {" 007", true, 7},
      {"   -12", true, -12},
      {"+7", true, 7},
      {"2147483647", true, 2147483647},
      {"-2147483648", true, INT32_MIN},
      {"2147483648", false, 0},
      {"-2147483649", false, 0},
      {"99999999999999999999", false, 0},
      {"$10", true, 16},
      {"-$10", true, -16},
      {"x1e", true, 30},
      {"X1E", true, 30},
      {"0x1E", true, 30},
      {"0XfF", true, 255},
      {"$FFFFFFFF", true, -1},
      {"$7FFFFFFF", true, 2147483647},
      {"$80000000", true, INT32_MIN},
      {"-$80000000", true, INT32_MIN},
      {"-$FFFFFFFF", true, 1},
      {"$100000000", false, 0},
      {"$0000000001", true, 1},
      {"0x", false, 0},
      {"$", false, 0},
      {"+", false, 0},
      {"-", false, 0},
      {"", false, 0},
      {" ", false, 0},
      {"- 5", false, 0},
      {"+-5", false, 0},
      {"1 ", false, 0},
      {"\t1", false, 0},
      {"1a", false, 0},
      {"abc", false, 0},
      {"$G", false, 0},
      {"0x0x1", false, 0},
      {"1.5", false, 0},
  };
  for (const Case& c : cases) {
    std::int32_t value = 12345;
    bool ok = TryStrToInt(c.text, value);
    EXPECT_EQ(ok, c.ok) << '"' << c.text << '"';
    if (c.ok && ok) {
      EXPECT_EQ(value, c.value) << '"' << c.text << '"';
    }
  }
}

TEST(IntText, StrToIntRaisesConvertErrorWithTheText) {
  EXPECT_EQ(StrToInt(" $1E"), 30);
  try {
    StrToInt("abc");
    // Without this line the test would pass when nothing is thrown.
    FAIL() << "no error";
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "'abc' is not a valid integer value");
  }
}

TEST(IntText, IntToStrWritesPlainDecimal) {
  EXPECT_EQ(IntToStr(0), "0");
  EXPECT_EQ(IntToStr(-5), "-5");
  // The magnitude 2147483648 does not fit in an int32, so negating the value before writing its
  // digits would overflow.
  EXPECT_EQ(IntToStr(INT32_MIN), "-2147483648");
  EXPECT_EQ(IntToStr(600), "600");
}

}  // namespace
