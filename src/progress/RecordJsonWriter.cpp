/*
 * Appends the JSON form of integers, floats and strings to the output string. The templates in the
 * header walk records and arrays and call these overloads for the values they reach.
 */
#include "progress/RecordJsonWriter.h"

#include "platform/services/Utf8Sequence.h"

#include <charconv>
#include <cmath>

namespace zantho {

namespace {

constexpr const char* kReplacementCharacter = "\xEF\xBF\xBD";

}  // namespace

void RecordJsonWriter::WriteInteger(int64_t value) {
  // The longest value, -9223372036854775808, takes 20 characters, so the conversion cannot run out
  // of room.
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  m_Out.append(buffer, result.ptr);
}

void RecordJsonWriter::Write(float value) {
  // The shared serialiser's number form: the float's shortest digits, "x.0" for whole
  // numbers, null for NaN and infinities. Its own number formatter is called directly,
  // which spares a document value and a string per number.
  const double number = platform::FloatForJson(value);
  // JSON has no notation for NaN or infinity.
  if (!std::isfinite(number)) {
    m_Out += "null";
    return;
  }
  char buffer[64];
  const char* end = nlohmann::detail::to_chars(buffer, buffer + sizeof buffer, number);
  // The length comes from the returned end pointer, as the buffer is not null-terminated.
  m_Out.append(buffer, static_cast<size_t>(end - buffer));
}

void RecordJsonWriter::Write(const std::string& value) {
  static constexpr char kHex[] = "0123456789abcdef";
  m_Out += '"';
  // Bytes are read as unsigned so that those from 0x80 up do not compare as negative where char is
  // signed.
  const auto* p = reinterpret_cast<const unsigned char*>(value.data());
  const auto* end = p + value.size();
  while (p < end) {
    // Characters that need no escape are appended as one run instead of one by one.
    const auto* run = p;
    while (p < end && *p >= 0x20 && *p < 0x80 && *p != '"' && *p != '\\') ++p;
    m_Out.append(reinterpret_cast<const char*>(run), static_cast<size_t>(p - run));
    if (p == end) break;
    const unsigned char c = *p;
    if (c >= 0x80) {
      const size_t length = platform::Utf8SequenceLength(p, end);
      if (length == 0) {
        // Only one byte is skipped, so a valid character right after a broken one is still kept.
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
