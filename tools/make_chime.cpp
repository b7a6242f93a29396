// Writes the start-up chime: a short two-note bell (a rising fifth with soft overtones
// and an exponential fade), 16-bit mono AIFF.
//
// Usage: hw_make_chime <output.aif>

#include <cmath>
#include <cstdint>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Synthesizes 1.4 seconds of two overlapping decaying notes into 16-bit samples, then packs them
// into a big-endian AIFF file and writes it with a single fwrite. The file has a COMM chunk
// holding channels, frame count, sample size and rate, then an SSND chunk holding the sample data.
// Put16 and Put32 append big-endian bytes, and PutExtended encodes the rate.
constexpr int kRate = 22050;

void Put16(std::vector<unsigned char>& out, unsigned v) {
  out.push_back((v >> 8) & 0xFF);
  out.push_back(v & 0xFF);
}
void Put32(std::vector<unsigned char>& out, std::uint32_t v) {
  Put16(out, v >> 16);
  Put16(out, v & 0xFFFF);
}
// The sample rate as an 80-bit IEEE extended number, as AIFF stores it.
void PutExtended(std::vector<unsigned char>& out, std::uint32_t value) {
  // Starts at bias plus 63, then shifts until bit 63 is set, lowering the exponent once per shift.
  // For 22050, whose top bit is bit 14, that takes 49 shifts and leaves exponent 16397.
  int exponent = 16383 + 63;
  std::uint64_t mantissa = value;
  while (!(mantissa & 0x8000000000000000ull)) {
    mantissa <<= 1;
    --exponent;
  }
  Put16(out, static_cast<unsigned>(exponent));
  Put32(out, static_cast<std::uint32_t>(mantissa >> 32));
  Put32(out, static_cast<std::uint32_t>(mantissa & 0xFFFFFFFFu));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output.aif>\n", argv[0]);
    return 2;
  }
  const double kPi = 3.14159265358979323846;
  // 22050 * 14 / 10 = 30870 frames.
  const int frames = kRate * 14 / 10;  // 1.4 s
  std::vector<std::int16_t> samples(frames);
  struct Note { double start, freq; };
  const Note notes[] = {{0.0, 659.25}, {0.22, 987.77}};
  for (int i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / kRate;
    double v = 0;
    for (const Note& n : notes) {
      if (t < n.start) continue;
      const double u = t - n.start;
      // The attack ramps linearly to 1 over the first 5 ms, then e^(-3.2u) decays to about 0.04 by
      // one second.
      const double env = std::exp(-u * 3.2) * std::min(1.0, u * 200.0);
      v += env * (0.55 * std::sin(2 * kPi * n.freq * u) + 0.2 * std::sin(2 * kPi * n.freq * 2.01 * u) +
                  0.08 * std::sin(2 * kPi * n.freq * 3.98 * u));
    }
    // This ramps the last 0.05 s (1102.5 frames) down toward zero, so the final frame is scaled by
    // 1/1102.5.
    const double tail = std::min(1.0, (frames - i) / (kRate * 0.05));  // no click at the end
    // Each note's partial weights sum to 0.83, so two notes peak below 1.66; times 0.45 that stays
    // under full scale.
    samples[i] = static_cast<std::int16_t>(std::lround(v * tail * 0.45 * 32767));
  }

  std::vector<unsigned char> comm, ssnd, file;
  Put16(comm, 1);  // channels
  Put32(comm, static_cast<std::uint32_t>(frames));
  Put16(comm, 16);  // bits per sample
  PutExtended(comm, kRate);
  Put32(ssnd, 0);  // offset
  Put32(ssnd, 0);  // block size
  for (std::int16_t s : samples) Put16(ssnd, static_cast<std::uint16_t>(s));

  // The size counts "AIFF" (4 bytes), plus each chunk's 8-byte header and its data. COMM data is
  // 18 bytes.
  const std::uint32_t formSize = 4 + 8 + static_cast<std::uint32_t>(comm.size()) + 8 +
                                 static_cast<std::uint32_t>(ssnd.size());
  for (char c : {'F', 'O', 'R', 'M'}) file.push_back(c);
  Put32(file, formSize);
  for (char c : {'A', 'I', 'F', 'F', 'C', 'O', 'M', 'M'}) file.push_back(c);
  Put32(file, static_cast<std::uint32_t>(comm.size()));
  file.insert(file.end(), comm.begin(), comm.end());
  for (char c : {'S', 'S', 'N', 'D'}) file.push_back(c);
  Put32(file, static_cast<std::uint32_t>(ssnd.size()));
  file.insert(file.end(), ssnd.begin(), ssnd.end());

  std::FILE* f = std::fopen(argv[1], "wb");
  if (!f) return 1;
  const bool ok = std::fwrite(file.data(), 1, file.size(), f) == file.size();
  // fclose is checked too, because buffered write errors can surface only on close.
  return std::fclose(f) == 0 && ok ? 0 : 1;
}
