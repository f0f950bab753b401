#pragma once
// A strict JSON reader that reports each value as it meets it (SAX) instead of building a
// document tree. It accepts and refuses exactly the texts the shared JSON library (Json.h)
// does, and sorts numbers as it does: a number with '.', 'e' or 'E' is Real, a negative
// whole number that fits int64 is Integer, any other whole number that fits uint64 is
// Unsigned, and a whole number too large for either is Real. A byte order mark may open the
// text, and a NUL byte where a token would start ends it (what follows is not read), as in
// that library. The one difference: nesting deeper than CONST_JsonMaxDepth is refused.
//
// A handler has these members (a string or key may be moved from; its buffer is reused):
//   void Null(); void Bool(bool); void Integer(int64_t); void Unsigned(uint64_t); void Real(double);
//   void String(std::string&); void Key(std::string&);
//   void StartObject(); void EndObject(); void StartArray(); void EndArray();
//   void Error(size_t offset, const std::string& message);  // the byte offset and what was expected
// The events before an error have been reported by the time Error is called.

#include "platform/services/Utf8Sequence.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Deeper documents are refused; the reader keeps one byte per open level.
inline constexpr size_t CONST_JsonMaxDepth = 10'000;

// Reads JSON text piece by piece for JsonSaxParse: the caller looks at the next byte and
// asks for the value or punctuation it expects, so that the common path is a few compares.
class JsonScanner {
 public:
  enum class Number : uint8_t { Integer, Unsigned, Real, Error };

  explicit JsonScanner(std::string_view text);

  // The next byte after white space, which is skipped; 0 at the end of the text and at a
  // NUL byte (the shared library ends the text there too).
  unsigned char Peek() {
    while (m_At < m_End && *m_At <= ' ' &&
           (*m_At == ' ' || *m_At == '\n' || *m_At == '\r' || *m_At == '\t')) {
      ++m_At;
    }
    return m_At < m_End ? *m_At : 0;
  }
  // Steps over the byte Peek() gave.
  void Skip() { ++m_At; }
  size_t Offset() const { return static_cast<size_t>(m_At - m_Begin); }
  // What stands there, for a message: "a string", "'}'", "the end of the text"...
  std::string Found() const;

  // At '"': reads the string into StringValue(); false (see Problem) when it is malformed.
  bool ScanString() {
    const unsigned char* start = m_At + 1;
    const unsigned char* p = SkipPlainRun(start, m_End);
    if (p < m_End && *p == '"') {
      m_String.assign(reinterpret_cast<const char*>(start), static_cast<size_t>(p - start));
      m_At = p + 1;
      return true;
    }
    return ScanStringFrom(start, p);
  }
  // At '-' or a digit.
  Number ScanNumber();
  // At the first letter of `word`: false (see Problem) when the word is not there.
  bool ScanLiteral(std::string_view word);

  int64_t IntegerValue() const { return m_Integer; }
  uint64_t UnsignedValue() const { return m_Unsigned; }
  double RealValue() const { return m_Real; }
  std::string& StringValue() { return m_String; }

  // What the last failed scan met, and where.
  const char* Problem() const { return m_Problem; }
  size_t ErrorOffset() const { return m_ErrorOffset; }

 private:
  // The first byte from `p` that ends a plain run of a string: '"', '\\', a control byte or a
  // byte of a multi-byte sequence; `end` when there is none. Eight bytes at a time.
  static const unsigned char* SkipPlainRun(const unsigned char* p, const unsigned char* end) {
    constexpr uint64_t kOnes = 0x0101010101010101;
    constexpr uint64_t kHighs = 0x8080808080808080;
    while (end - p >= 8) {
      uint64_t word;
      std::memcpy(&word, p, sizeof word);
      const uint64_t quote = word ^ (kOnes * '"');
      const uint64_t backslash = word ^ (kOnes * '\\');
      // Each term flags its bytes exactly up to its first match, which is all that is used.
      const uint64_t special = (((quote - kOnes) & ~quote) | ((backslash - kOnes) & ~backslash) |
                                ((word - kOnes * 0x20) & ~word) | word) &
                               kHighs;
      if (special != 0) {
        const int bit = std::endian::native == std::endian::little ? std::countr_zero(special)
                                                                   : std::countl_zero(special);
        return p + bit / 8;
      }
      p += 8;
    }
    while (p < end && *p >= 0x20 && *p < 0x80 && *p != '"' && *p != '\\') ++p;
    return p;
  }

  // The rest of a string whose plain bytes from `run` end at `p`.
  bool ScanStringFrom(const unsigned char* run, const unsigned char* p);
  bool Unescape(const unsigned char*& p);
  bool Fail(const unsigned char* at, const char* problem);

  const unsigned char* m_Begin;
  const unsigned char* m_At;
  const unsigned char* m_End;
  int64_t m_Integer = 0;
  uint64_t m_Unsigned = 0;
  double m_Real = 0.0;
  std::string m_String;
  size_t m_ErrorOffset = 0;
  const char* m_Problem = "";
};

// "syntax error at byte N: expected <expected>, found <what is there>"; with no `expected`,
// the scanner's own problem and its place.
std::string JsonSyntaxError(const JsonScanner& scanner, const char* expected);

template <class H>
concept JsonSaxHandler = requires(H& h, std::string& s) {
  h.Null();
  h.Bool(true);
  h.Integer(int64_t{});
  h.Unsigned(uint64_t{});
  h.Real(0.0);
  h.String(s);
  h.Key(s);
  h.StartObject();
  h.EndObject();
  h.StartArray();
  h.EndArray();
  h.Error(size_t{}, s);
};

// Reads one whole document (white space around it allowed), reporting it to `handler`;
// false (after handler.Error) when the text is not JSON.
template <JsonSaxHandler Handler>
bool JsonSaxParse(std::string_view text, Handler& handler) {
  JsonScanner in(text);
  const auto fail = [&](const char* expected) {
    handler.Error(expected != nullptr ? in.Offset() : in.ErrorOffset(), JsonSyntaxError(in, expected));
    return false;
  };
  // After '{' or ',' in an object: the key and its ':'.
  const auto member = [&] {
    if (in.Peek() != '"') return fail("a string key");
    if (!in.ScanString()) return fail(nullptr);
    handler.Key(in.StringValue());
    if (in.Peek() != ':') return fail("':'");
    in.Skip();
    return true;
  };

  std::vector<bool> open;  // the open objects (true) and arrays (false), innermost last
  for (;;) {
    // A value starts here.
    const unsigned char c = in.Peek();
    if (c == '"') {
      if (!in.ScanString()) return fail(nullptr);
      handler.String(in.StringValue());
    } else if (c == '-' || (c >= '0' && c <= '9')) {
      switch (in.ScanNumber()) {
        case JsonScanner::Number::Integer:
          handler.Integer(in.IntegerValue());
          break;
        case JsonScanner::Number::Unsigned:
          handler.Unsigned(in.UnsignedValue());
          break;
        case JsonScanner::Number::Real:
          handler.Real(in.RealValue());
          break;
        case JsonScanner::Number::Error:
          return fail(nullptr);
      }
    } else if (c == '{' || c == '[') {
      if (open.size() == CONST_JsonMaxDepth) return fail("no more than 10000 levels of nesting");
      in.Skip();
      const bool object = c == '{';
      object ? handler.StartObject() : handler.StartArray();
      if (in.Peek() != (object ? '}' : ']')) {
        open.push_back(object);
        if (object && !member()) return false;
        continue;
      }
      in.Skip();
      object ? handler.EndObject() : handler.EndArray();
    } else if (c == 't' || c == 'f') {
      if (!in.ScanLiteral(c == 't' ? "true" : "false")) return fail(nullptr);
      handler.Bool(c == 't');
    } else if (c == 'n') {
      if (!in.ScanLiteral("null")) return fail(nullptr);
      handler.Null();
    } else {
      return fail("a value");
    }
    // A value is complete: close what it completes, up to the start of the next value.
    for (;;) {
      const unsigned char after = in.Peek();
      if (open.empty()) return after == 0 || fail("the end of the text");
      const bool object = open.back();
      if (after == ',') {
        in.Skip();
        if (object && !member()) return false;
        break;
      }
      if (after != (object ? '}' : ']')) return fail(object ? "',' or '}'" : "',' or ']'");
      in.Skip();
      open.pop_back();
      object ? handler.EndObject() : handler.EndArray();
    }
  }
}

}  // namespace platform
