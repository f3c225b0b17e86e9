// Throughput of the character streams: decoding large inputs through an
// InputStream and encoding characters through an OutputStream.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "base/text_buffer.h"
#include "charsets/encoding_names.h"
#include "charsets/input_stream.h"
#include "charsets/output_stream.h"
#include "charsets/utf8.h"

namespace quarv {
namespace {

// At 33,554,432 bytes, the inputs fit the 32-bit length that initTextBuffer takes.
constexpr std::size_t kInputBytes = 32 << 20;

// Markup-like text: mostly ASCII with lines of about 80 characters.
uint32_t sampleChar(std::mt19937& random, bool wide) {
  // One draw picks the class of character, and the tests run from the lowest threshold up. With
  // wide set, 95 gives a CJK character. Without it, every draw from 4 upwards gives a letter, so
  // the result is pure ASCII.
  const uint32_t pick = random() % 100;
  if (pick < 2) return '\n';
  if (pick < 4) return '<';
  if (!wide || pick < 80) return 'a' + random() % 26;
  if (pick < 92) return 0xA0 + random() % 0x60;      // Latin-1 letters
  if (pick < 98) return 0x4E00 + random() % 0x1000;  // CJK
  return 0x1F600 + random() % 0x50;                  // beyond the BMP
}

std::vector<uint32_t> sampleChars(std::size_t count, bool wide) {
  // The fixed seed makes each run encode the same characters, which keeps timings comparable.
  std::mt19937 random(42);
  std::vector<uint32_t> chars(count);
  for (uint32_t& c : chars) c = sampleChar(random, wide);
  return chars;
}

const std::string& utf8Input() {
  // Built once, on the first call. Callers fetch it before their timing loop, so generation is not
  // measured, and the memory and file benchmarks decode identical bytes.
  static const std::string text = [] {
    std::string bytes;
    // The size is tested before each append, so a four-byte character can end up to 3 bytes past
    // the target. The 8 spare bytes absorb that without a reallocation.
    bytes.reserve(kInputBytes + 8);
    std::mt19937 random(7);
    char buffer[8];
    while (bytes.size() < kInputBytes)
      bytes.append(buffer, putUtf8(buffer, sampleChar(random, true)));
    return bytes;
  }();
  return text;
}

const std::string& latin1Input() {
  static const std::string text = [] {
    std::string bytes;
    bytes.reserve(kInputBytes);
    std::mt19937 random(9);
    while (bytes.size() < kInputBytes) {
      const uint32_t c = sampleChar(random, true);
      // Latin-1 has one byte per character, so anything above 0xFF becomes 'x' and the text ends
      // at exactly kInputBytes.
      bytes += char(c <= 0xFF ? c : 'x');
    }
    return bytes;
  }();
  return text;
}

void decodeAll(benchmark::State& state, const std::string& input, Encoding encoding) {
  for (auto _ : state) {
    TextBuffer text;
    initTextBuffer(&text, input.data(), uint32_t(input.size()));
    InputStream* in = newBufferInputStream({}, &text, encoding);
    // Summing the characters and passing the sum to DoNotOptimize keeps the compiler from dropping
    // the decoding. The loop ends at -1, the end of input.
    uint64_t sum = 0;
    for (int32_t c = readChar(in); c != -1; c = readChar(in)) sum += uint32_t(c);
    benchmark::DoNotOptimize(sum);
    closeInputStream(in);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(input.size()));
}

void BM_DecodeUtf8(benchmark::State& state) {
  decodeAll(state, utf8Input(), Encoding::Utf8);
}
void BM_DecodeLatin1(benchmark::State& state) {
  decodeAll(state, latin1Input(), Encoding::Latin1);
}

// The same UTF-8 text read from a file, as parseFile reads its input.
void BM_DecodeUtf8FromFile(benchmark::State& state) {
  const std::string& input = utf8Input();
  std::FILE* file = std::tmpfile();
  std::fwrite(input.data(), 1, input.size(), file);
  for (auto _ : state) {
    // The write, and later each full read, leaves the position at the end of the file. Rewinding
    // restarts the input, and C also requires a reposition or flush between writing and reading
    // one stream.
    std::rewind(file);
    InputStream* in = newFileInputStream({}, file, Encoding::Utf8);
    uint64_t sum = 0;
    for (int32_t c = readChar(in); c != -1; c = readChar(in)) sum += uint32_t(c);
    benchmark::DoNotOptimize(sum);
    closeInputStream(in);
  }
  std::fclose(file);
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(input.size()));
}

// Bytes processed are the bytes written, so the figures compare with decoding.
void encodeAll(benchmark::State& state, const std::vector<uint32_t>& chars, Encoding encoding) {
  std::FILE* sink = std::fopen("/dev/null", "wb");
  std::size_t written = 0;
  for (auto _ : state) {
    OutputStream* out = newOutputStream(sink, encoding, int(Newline::Lf));
    for (uint32_t c : chars) putChar(c, out);
    // Flushing inside the loop charges the bytes still held by stdio to the iteration that
    // produced them.
    std::fflush(sink);
    freeOutputStream(out);
    written += chars.size();
  }
  std::fclose(sink);
  state.SetItemsProcessed(int64_t(written));
}

void BM_EncodeAscii(benchmark::State& state) {
  static const std::vector<uint32_t> chars = sampleChars(kInputBytes, false);
  encodeAll(state, chars, Encoding::Ascii);
  // In ASCII each character is one byte, newlines included since the stream uses Newline::Lf, so
  // the character count serves as the byte count.
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(chars.size()));
}

void BM_EncodeUtf8(benchmark::State& state) {
  // The mix averages about 1.3 bytes a character (80 of one byte, 12 of two, 6 of three and 2 of
  // four in 100), so these 22,369,621 characters encode to roughly 29 million bytes.
  static const std::vector<uint32_t> chars = sampleChars(kInputBytes * 2 / 3, true);
  // The exact encoded size is summed once, outside the timing loop, with null arguments because
  // only the length is wanted.
  static const std::size_t bytes = [] {
    std::size_t total = 0;
    for (uint32_t c : chars) total += encodeUtf8(c, nullptr, nullptr).length;
    return total;
  }();
  encodeAll(state, chars, Encoding::Utf8);
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
}

BENCHMARK(BM_DecodeUtf8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeUtf8FromFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeLatin1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeAscii)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeUtf8)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quarv
