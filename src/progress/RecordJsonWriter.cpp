#include "progress/RecordJsonWriter.h"

#include "platform/services/Utf8Sequence.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace zantho {

namespace {

constexpr const char* kReplacementCharacter = "\xEF\xBF\xBD";
// A JSON number of an int64 or a float, with room to spare.
constexpr size_t kNumberRoom = 32;

// What one byte of a string becomes at most: "\u00XX".
constexpr size_t kWorstEscape = 6;

}  // namespace

RecordJsonWriter::RecordJsonWriter(std::string& out) : m_Out(out) {
  // The whole room the string has is used; only what lies beyond its old text is cleared.
  m_Out.resize(std::max<size_t>(m_Out.capacity(), 64));
  m_At = m_Out.data();
  m_End = m_At + m_Out.size();
}

RecordJsonWriter::~RecordJsonWriter() { m_Out.resize(static_cast<size_t>(m_At - m_Out.data())); }

void RecordJsonWriter::Grow(size_t bytes) {
  const size_t written = static_cast<size_t>(m_At - m_Out.data());
  m_Out.resize(std::max(m_Out.size() * 2, written + bytes));
  m_At = m_Out.data() + written;
  m_End = m_Out.data() + m_Out.size();
}

void RecordJsonWriter::WriteInteger(int64_t value) {
  Room(kNumberRoom);
  m_At = std::to_chars(m_At, m_End, value).ptr;
}

void RecordJsonWriter::Write(float value) {
  // The shared serialiser's number form: the float's shortest digits, "x.0" for whole
  // numbers, null for NaN and infinities. Its own number formatter is called directly,
  // which spares a document value and a string per number.
  const double number = platform::FloatForJson(value);
  if (!std::isfinite(number)) {
    Put("null");
    return;
  }
  Room(kNumberRoom * 2);
  m_At = nlohmann::detail::to_chars(m_At, m_End, number);
}

void RecordJsonWriter::Write(const std::string& value) {
  static constexpr char kHex[] = "0123456789abcdef";
  Room(value.size() * kWorstEscape + 2);
  *m_At++ = '"';
  const auto* p = reinterpret_cast<const unsigned char*>(value.data());
  const auto* end = p + value.size();
  while (p < end) {
    const auto* run = p;
    while (p < end && *p >= 0x20 && *p < 0x80 && *p != '"' && *p != '\\') ++p;
    std::memcpy(m_At, run, static_cast<size_t>(p - run));
    m_At += p - run;
    if (p == end) break;
    const unsigned char c = *p;
    if (c >= 0x80) {
      const size_t length = platform::Utf8SequenceLength(p, end);
      if (length == 0) {
        // Three bytes for one: within the room, which allows six per byte.
        std::memcpy(m_At, kReplacementCharacter, 3);
        m_At += 3;
        ++p;
      } else {
        std::memcpy(m_At, p, length);
        m_At += length;
        p += length;
      }
      continue;
    }
    *m_At++ = '\\';
    switch (c) {
      case '"':
      case '\\':
        *m_At++ = static_cast<char>(c);
        break;
      case '\b':
        *m_At++ = 'b';
        break;
      case '\f':
        *m_At++ = 'f';
        break;
      case '\n':
        *m_At++ = 'n';
        break;
      case '\r':
        *m_At++ = 'r';
        break;
      case '\t':
        *m_At++ = 't';
        break;
      default:
        std::memcpy(m_At, "u00", 3);
        m_At += 3;
        *m_At++ = kHex[c >> 4];
        *m_At++ = kHex[c & 0xF];
    }
    ++p;
  }
  *m_At++ = '"';
}

}  // namespace zantho
