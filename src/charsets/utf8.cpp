#include "charsets/utf8.h"

#include <cstring>
#include <iterator>

#include "charsets/byte_sink.h"
#include "charsets/byte_source.h"

namespace quarv {
namespace {

constexpr bool isContinuation(int byte) {
  return (byte & 0xC0) == 0x80;
}

struct Utf8Range {
  int32_t minimum, maximum;
};

// The values each sequence length may carry, by length; a smaller value is an
// overlong form. Five- and six-byte forms never name a character.
constexpr Utf8Range kRangeForLength[] = {
    {1, 0}, {0, 0x7F}, {0x80, 0x7FF}, {0x800, 0xFFFF}, {0x10000, 0x10FFFF}};

bool isInRange(int32_t value, uint32_t length) {
  if (length >= std::size(kRangeForLength)) return false;
  return value >= kRangeForLength[length].minimum && value <= kRangeForLength[length].maximum;
}

// Reads the continuation bytes through nextByte, which returns the next byte
// (or a value that is not a continuation to stop) and is told to put back a
// byte that broke the sequence.
template <typename NextByte, typename PutBack>
Utf8Decoded decode(int lead, NextByte nextByte, PutBack putBack) {
  if (lead < 0) return {-1, 1, false};
  uint32_t expected;
  int32_t value;
  if (lead < 0x80) {
    return {lead, 1, false};
  } else if ((lead & 0xE0) == 0xC0) {
    expected = 1;
    value = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    expected = 2;
    value = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    expected = 3;
    value = lead & 0x07;
  } else if ((lead & 0xFC) == 0xF8) {
    expected = 4;
    value = lead & 0x03;
  } else if ((lead & 0xFE) == 0xFC) {
    expected = 5;
    value = lead & 0x01;
  } else {
    return {lead, 1, true};  // a continuation byte, FE or FF in lead position
  }

  uint32_t length = 1;
  for (uint32_t i = 0; i < expected; ++i) {
    const int byte = nextByte();
    if (!isContinuation(byte)) {
      putBack(byte);
      return {value, length, true};
    }
    value = (value << 6) | (byte & 0x3F);
    ++length;
  }
  const bool error = value == 0xFFFE || value == 0xFFFF || !isInRange(value, length);
  return {value, length, error};
}

}  // namespace

Utf8Decoded decodeUtf8(int lead, const char* continuation) {
  const char* next = continuation;
  return decode(
      lead,
      [&next]() -> int {
        const int byte = static_cast<unsigned char>(*next);
        if (byte != 0) ++next;
        return byte;
      },
      [](int) {});
}

Utf8Decoded decodeUtf8(int lead, ByteSource* source) {
  return decode(
      lead, [source]() { return source->getByte(); },
      [source](int byte) {
        if (byte >= 0) source->ungetByte(byte);
      });
}

Utf8Encoded encodeUtf8(uint32_t c, char* buffer, ByteSink* sink) {
  uint8_t bytes[6];
  uint32_t length;
  if (c < 0x80) {
    bytes[0] = uint8_t(c);
    length = 1;
  } else if (c >= 0x80000000u) {
    return {0, true};
  } else {
    // Lead byte marks and the number of continuation bytes by form length.
    static constexpr uint8_t kLeadMark[] = {0, 0, 0xC0, 0xE0, 0xF0, 0xF8, 0xFC};
    length = c < 0x800 ? 2 : c < 0x10000 ? 3 : c < 0x200000 ? 4 : c < 0x4000000 ? 5 : 6;
    uint32_t rest = c;
    for (uint32_t i = length - 1; i > 0; --i) {
      bytes[i] = uint8_t(0x80 | (rest & 0x3F));
      rest >>= 6;
    }
    bytes[0] = uint8_t(kLeadMark[length] | rest);
  }
  const bool error = c == 0xFFFE || c == 0xFFFF || c > 0x10FFFF;
  if (buffer) std::memcpy(buffer, bytes, length);
  if (sink && !error)
    for (uint32_t i = 0; i < length; ++i) sink->putByte(bytes[i]);
  return {length, error};
}

uint32_t getUtf8(const char* bytes, uint32_t* c) {
  const Utf8Decoded decoded = decodeUtf8(static_cast<unsigned char>(bytes[0]), bytes + 1);
  *c = decoded.error ? 0xFFFD : uint32_t(decoded.value);
  return decoded.length - 1;
}

char* putUtf8(char* buffer, uint32_t c) {
  char bytes[6];
  const Utf8Encoded encoded = encodeUtf8(c, bytes, nullptr);
  if (encoded.error || encoded.length == 0) {
    static constexpr char kReplacement[] = "\xEF\xBF\xBD";
    std::memcpy(buffer, kReplacement, 3);
    return buffer + 3;
  }
  std::memcpy(buffer, bytes, encoded.length);
  return buffer + encoded.length;
}

}  // namespace quarv
