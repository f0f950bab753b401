#include "progress/RecordJsonWriter.h"

#include <charconv>
#include <cmath>

namespace zantho {

namespace {

constexpr const char* kReplacementCharacter = "\xEF\xBF\xBD";

// Length of the well-formed UTF-8 sequence at `p` (Unicode table 3-7), or 0 when malformed.
size_t Utf8SequenceLength(const unsigned char* p, const unsigned char* end) {
  const unsigned char b0 = p[0];
  const auto trailing = [&](size_t i, unsigned char low, unsigned char high) {
    return p + i < end && p[i] >= low && p[i] <= high;
  };
  if (b0 >= 0xC2 && b0 <= 0xDF) return trailing(1, 0x80, 0xBF) ? 2 : 0;
  if (b0 >= 0xE0 && b0 <= 0xEF) {
    const unsigned char low = b0 == 0xE0 ? 0xA0 : 0x80;
    const unsigned char high = b0 == 0xED ? 0x9F : 0xBF;
    return trailing(1, low, high) && trailing(2, 0x80, 0xBF) ? 3 : 0;
  }
  if (b0 >= 0xF0 && b0 <= 0xF4) {
    const unsigned char low = b0 == 0xF0 ? 0x90 : 0x80;
    const unsigned char high = b0 == 0xF4 ? 0x8F : 0xBF;
    return trailing(1, low, high) && trailing(2, 0x80, 0xBF) && trailing(3, 0x80, 0xBF) ? 4 : 0;
  }
  return 0;
}

}  // namespace

void RecordJsonWriter::WriteInteger(int64_t value) {
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  m_Out.append(buffer, result.ptr);
}

void RecordJsonWriter::Write(float value) {
  // The shared serialiser's number form: the float's shortest digits, "x.0" for whole
  // numbers, null for NaN and infinities. Its own number formatter is called directly,
  // which spares a document value and a string per number.
  const double number = platform::FloatForJson(value);
  if (!std::isfinite(number)) {
    m_Out += "null";
    return;
  }
  char buffer[64];
  const char* end = nlohmann::detail::to_chars(buffer, buffer + sizeof buffer, number);
  m_Out.append(buffer, static_cast<size_t>(end - buffer));
}

void RecordJsonWriter::Write(const std::string& value) {
  static constexpr char kHex[] = "0123456789abcdef";
  m_Out += '"';
  const auto* p = reinterpret_cast<const unsigned char*>(value.data());
  const auto* end = p + value.size();
  while (p < end) {
    const auto* run = p;
    while (p < end && *p >= 0x20 && *p < 0x80 && *p != '"' && *p != '\\') ++p;
    m_Out.append(reinterpret_cast<const char*>(run), static_cast<size_t>(p - run));
    if (p == end) break;
    const unsigned char c = *p;
    if (c >= 0x80) {
      const size_t length = Utf8SequenceLength(p, end);
      if (length == 0) {
        m_Out += kReplacementCharacter;
        ++p;
      } else {
        m_Out.append(reinterpret_cast<const char*>(p), length);
        p += length;
      }
      continue;
    }
    switch (c) {
      case '"':
        m_Out += "\\\"";
        break;
      case '\\':
        m_Out += "\\\\";
        break;
      case '\b':
        m_Out += "\\b";
        break;
      case '\f':
        m_Out += "\\f";
        break;
      case '\n':
        m_Out += "\\n";
        break;
      case '\r':
        m_Out += "\\r";
        break;
      case '\t':
        m_Out += "\\t";
        break;
      default:
        m_Out += "\\u00";
        m_Out += kHex[c >> 4];
        m_Out += kHex[c & 0xF];
    }
    ++p;
  }
  m_Out += '"';
}

}  // namespace zantho
