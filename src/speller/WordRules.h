#pragma once
// Which characters separate words, in the Mac OS Roman dictionary encoding. Plain C++ so
// that the build-time packer leaves out every word that could never be looked up whole.

namespace speller {

// The separators that every encoding shares (their codes are ASCII).
inline constexpr char16_t kAsciiSeparators[] = {33, 34, 40, 41, 44, 46, 47, 58, 59, 60, 62, 63,
                                                91, 92, 93, 123, 124, 125, 126};
// Codes of the dictionary encoding that separate words too: in Mac OS Roman the inverted
// question and exclamation marks, the ellipsis, the middle dot and the low quotes.
inline constexpr int kEncodingSeparatorCodes[] = {192, 193, 201, 225, 226, 227};
// The curly double quotes.
inline constexpr char16_t kCurlyDoubleQuotes[] = {0x201C, 0x201D};

}  // namespace speller
