// Arbitrary text typed into the prompt against arbitrary bounds: the verdict and the accepted
// number must match a check worked out independently, on the decimal text itself.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "model/number_answer.h"

namespace {

void Require(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
  }
}

// Compares two runs of decimal digits without leading zeros as numbers.
int CompareDigits(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) {
    return a.size() < b.size() ? -1 : 1;
  }
  return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

std::string Decimal(std::int64_t n) {
  return std::to_string(n);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const int lowerBound = input.ConsumeIntegral<int>();
  const int upperBound = input.ConsumeIntegral<int>();
  const std::string text = input.ConsumeRemainingBytesAsString();

  NumberVerdict expected = NumberVerdict::Accepted;
  std::string digits;
  bool onlyDigits = !text.empty();
  for (char c : text) {
    onlyDigits = onlyDigits && c >= '0' && c <= '9';
  }
  if (onlyDigits) {
    digits = text.substr(std::min(text.find_first_not_of('0'), text.size() - 1));
  }
  if (!onlyDigits || CompareDigits(digits, "2147483647") > 0) {
    expected = NumberVerdict::NotANumber;
  } else if (upperBound < 0 || CompareDigits(digits, Decimal(upperBound)) > 0) {
    expected = NumberVerdict::TooLarge;
  } else if (lowerBound >= 0 && CompareDigits(digits, Decimal(lowerBound)) <= 0) {
    expected = NumberVerdict::TooSmall;
  }

  constexpr int untouched = -12345;
  int value = untouched;
  const NumberVerdict verdict = CheckNumberAnswer(text, lowerBound, upperBound, value);
  Require(verdict == expected, "verdict");
  if (verdict == NumberVerdict::Accepted) {
    Require(Decimal(value) == digits, "accepted number");
  } else {
    Require(value == untouched, "a refused answer leaves the value alone");
  }
  return 0;
}
