#pragma once
// The ustar archive layout that the dictionary volume uses: 512-byte blocks, one header
// block per entry followed by its data padded to whole blocks, two zero blocks at the
// end. Plain C++ so that the build-time packer writes what the layer reads.

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace fw::ustar {

inline constexpr size_t kBlock = 512;
inline constexpr size_t kNameSize = 100;
inline constexpr size_t kSizeOffset = 124;
inline constexpr size_t kChecksumOffset = 148;
inline constexpr size_t kTypeOffset = 156;
inline constexpr size_t kMagicOffset = 257;

// The checksum of a header block: its bytes summed, the checksum field counted as blanks.
inline unsigned Checksum(const unsigned char* header) {
  unsigned sum = 0;
  for (size_t i = 0; i < kBlock; ++i)
    sum += (i >= kChecksumOffset && i < kChecksumOffset + 8) ? unsigned(' ') : header[i];
  return sum;
}

struct Entry {
  std::string name;  // at most 100 bytes, no folder
  std::string data;
};

// The whole archive. Owner, mode and time are fixed, so the same entries always give
// the same bytes.
inline std::string Write(const std::vector<Entry>& entries) {
  std::string out;
  for (const Entry& e : entries) {
    unsigned char h[kBlock] = {};
    std::memcpy(h, e.name.data(), std::min(e.name.size(), kNameSize));
    auto octal = [&h](size_t offset, size_t width, unsigned long long v) {
      std::snprintf(reinterpret_cast<char*>(h + offset), width, "%0*llo", int(width - 1), v);
    };
    octal(100, 8, 0644);       // mode
    octal(108, 8, 0);          // owner
    octal(116, 8, 0);          // group
    octal(kSizeOffset, 12, e.data.size());
    octal(136, 12, 946684800);  // 2000-01-01, fixed
    h[kTypeOffset] = '0';
    std::memcpy(h + kMagicOffset, "ustar", 6);
    std::memcpy(h + 263, "00", 2);
    std::snprintf(reinterpret_cast<char*>(h + kChecksumOffset), 8, "%06o", Checksum(h));
    h[kChecksumOffset + 7] = ' ';
    out.append(reinterpret_cast<const char*>(h), kBlock);
    out += e.data;
    out.append((kBlock - e.data.size() % kBlock) % kBlock, '\0');
  }
  out.append(2 * kBlock, '\0');
  return out;
}

}  // namespace fw::ustar
