/*
 * Turns typed digits into a bounded number; value is written only when the verdict is Accepted.
 */
#include "model/number_answer.h"

#include <cstdint>
#include <limits>

#include "model/graph_types.h"

NumberVerdict CheckNumberAnswer(const std::string& text, int lowerBound, int upperBound,
                                int& value) {
  if (!IsDigitString(text)) {
    return NumberVerdict::NotANumber;
  }
  std::int64_t n = 0;
  for (char c : text) {
    n = n * 10 + (c - '0');
    // Tested after each digit, so n never exceeds 21474836479 and cannot overflow however long the
    // text is.
    if (n > std::numeric_limits<std::int32_t>::max()) {
      return NumberVerdict::NotANumber;
    }
  }
  if (n > upperBound) {
    return NumberVerdict::TooLarge;
  }
  if (n <= lowerBound) {
    return NumberVerdict::TooSmall;
  }
  value = static_cast<int>(n);
  return NumberVerdict::Accepted;
}
