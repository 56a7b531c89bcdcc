// The check of a number typed into the prompt panel.
#pragma once

#include <string>

enum class NumberVerdict { Accepted, NotANumber, TooLarge, TooSmall };

// Accepts a non-empty string of the digits 0-9 whose number n satisfies
// lowerBound < n <= upperBound; n is then stored in value. A string of digits too long for a
// 32-bit integer is not a number.
NumberVerdict CheckNumberAnswer(const std::string& text, int lowerBound, int upperBound,
                                int& value);
