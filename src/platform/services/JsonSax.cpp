/*
 * Turns the bytes of a JSON text into strings, numbers and literals for JsonSaxParse, which picks
 * the scan by the byte Peek returns. A successful scan stores its value in a member, to be read
 * before the next scan of that kind overwrites it, and moves m_At past the token. A failed one
 * records a problem and its offset through Fail. JsonSyntaxError words either that record or what
 * the parser expected at the current place.
 */
#include "platform/services/JsonSax.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstring>
#include <limits>
#include <system_error>

namespace platform {

namespace {

bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }

// The value of four hex digits at `p`, or -1.
int32_t HexQuad(const unsigned char* p, const unsigned char* end) {
  if (end - p < 4) return -1;
  // Four digits give at most 65535, so -1 can never be a real value.
  int32_t value = 0;
  for (int i = 0; i < 4; ++i) {
    const unsigned char c = p[i];
    int digit;
    if (IsDigit(c)) {
      digit = c - '0';
    } else if (c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else {
      return -1;
    }
    value = value * 16 + digit;
  }
  return value;
}

// The lead byte carries the top bits and each following byte six more: 0x20AC becomes E2 82 AC.
// Unescape pairs or refuses surrogates first, so none arrives here.
void AppendUtf8(std::string& out, uint32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// For a number too far from 1 to be a finite, non-zero double (as from_chars reports it):
// whether it is too large (rather than too small). The number's syntax is already checked.
bool IsHugeNumber(const unsigned char* p, const unsigned char* end) {
  if (*p == '-') ++p;
  while (p < end && *p == '0') ++p;
  int64_t magnitude = 0;  // the power of ten of the first significant digit, before the exponent
  if (p < end && IsDigit(*p)) {
    while (p < end && IsDigit(*p)) {
      ++magnitude;
      ++p;
    }
    // The first of n digits stands for the power n - 1: 123 counts three digits and gives 2.
    --magnitude;
    if (p < end && *p == '.') ++p;
    while (p < end && IsDigit(*p)) ++p;
  } else if (p < end && *p == '.') {
    ++p;
    // The first decimal place is 10^-1 and each zero lowers it by one, so 0.001 gives -3.
    magnitude = -1;
    for (; p < end && *p == '0'; ++p) --magnitude;
    while (p < end && IsDigit(*p)) ++p;
  }
  int64_t exponent = 0;
  if (p < end) {
    ++p;  // 'e' or 'E'
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    // Past a billion the sign alone decides.
    for (; p < end; ++p) exponent = std::min<int64_t>(exponent * 10 + (*p - '0'), 1'000'000'000);
    if (negative) exponent = -exponent;
  }
  // The number is known to be outside the range of double, so the sign of its rough power of ten
  // is enough: 1e400 gives 400 and is huge, 0.001e-400 gives -403 and is tiny.
  return magnitude + exponent >= 0;
}

}  // namespace

JsonScanner::JsonScanner(std::string_view text)
    : m_Begin(reinterpret_cast<const unsigned char*>(text.data())),
      m_At(m_Begin),
      m_End(m_Begin + text.size()) {
  // m_Begin stays in front of the mark, so reported offsets count its three bytes.
  if (text.starts_with("\xEF\xBB\xBF")) m_At += 3;  // a byte order mark
}

// Keeps the pointer without copying the text, so a problem must outlive the scanner, as a string
// literal does. The constant false lets callers fail in one return statement.
bool JsonScanner::Fail(const unsigned char* at, const char* problem) {
  m_ErrorOffset = static_cast<size_t>(at - m_Begin);
  m_Problem = problem;
  return false;
}

bool JsonScanner::ScanLiteral(std::string_view word) {
  if (static_cast<size_t>(m_End - m_At) < word.size() || std::memcmp(m_At, word.data(), word.size()) != 0) {
    return Fail(m_At, "an invalid literal");
  }
  // What follows the word is left to the parser: in "nullx" the scan succeeds and the x is refused
  // at the next Peek.
  m_At += word.size();
  return true;
}

// Handles strings that the inline fast path cannot finish. Bytes from run up to p are accepted but
// not yet copied; they go into m_String together at an escape or the closing quote. Until the end
// m_At stays on the opening quote, which is where an unclosed string is reported.
bool JsonScanner::ScanStringFrom(const unsigned char* run, const unsigned char* p) {
  m_String.clear();
  for (;; p = SkipPlainRun(p, m_End)) {
    if (p == m_End) return Fail(m_At, "a string without its closing '\"'");
    const unsigned char c = *p;
    if (c == '"') break;
    if (c >= 0x80) {
      // A valid sequence joins the pending run uncopied; only its length is needed.
      const size_t length = Utf8SequenceLength(p, m_End);
      if (length == 0) return Fail(p, "invalid UTF-8 in a string");
      p += length;
    } else if (c < 0x20) {
      return Fail(p, "a control character in a string (it must be escaped)");
    } else {
      m_String.append(reinterpret_cast<const char*>(run), static_cast<size_t>(p - run));
      if (!Unescape(p)) return false;
      // The escape has already been appended in decoded form, so the next run starts after it.
      run = p;
    }
  }
  m_String.append(reinterpret_cast<const char*>(run), static_cast<size_t>(p - run));
  m_At = p + 1;
  return true;
}

// Appends the character of the escape at `p` (a backslash) and moves `p` past it.
bool JsonScanner::Unescape(const unsigned char*& p) {
  const unsigned char* escape = p;
  if (m_End - p < 2) return Fail(m_At, "a string without its closing '\"'");
  char plain;
  switch (p[1]) {
    case '"':
    case '\\':
    case '/':
      plain = static_cast<char>(p[1]);
      break;
    case 'b':
      plain = '\b';
      break;
    case 'f':
      plain = '\f';
      break;
    case 'n':
      plain = '\n';
      break;
    case 'r':
      plain = '\r';
      break;
    case 't':
      plain = '\t';
      break;
    case 'u': {
      const int32_t unit = HexQuad(p + 2, m_End);
      if (unit < 0) return Fail(escape, "a \\u escape without four hex digits");
      p += 6;
      uint32_t code = static_cast<uint32_t>(unit);
      if (code >= 0xDC00 && code <= 0xDFFF)
        return Fail(escape, "a low surrogate \\uDC00..\\uDFFF not after a high one");
      if (code >= 0xD800 && code <= 0xDBFF) {
        // A missing or malformed second escape yields -1, so the range test below catches it
        // together with a wrong value.
        const int32_t low = m_End - p >= 2 && p[0] == '\\' && p[1] == 'u' ? HexQuad(p + 2, m_End) : -1;
        if (low < 0xDC00 || low > 0xDFFF) {
          return Fail(escape, "a high surrogate \\uD800..\\uDBFF not followed by a low one \\uDC00..\\uDFFF");
        }
        p += 6;
        // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
        code = 0x10000 + ((code - 0xD800) << 10) + (static_cast<uint32_t>(low) - 0xDC00);
      }
      AppendUtf8(m_String, code);
      return true;
    }
    default:
      return Fail(escape, "an invalid escape in a string");
  }
  m_String += plain;
  p += 2;
  return true;
}

JsonScanner::Number JsonScanner::ScanNumber() {
  const auto fail = [this](const unsigned char* at, const char* problem) {
    Fail(at, problem);
    return Number::Error;
  };
  const unsigned char* start = m_At;
  const unsigned char* p = m_At;
  const bool negative = *p == '-';
  if (negative) ++p;
  const unsigned char* digits = p;
  if (p == m_End || !IsDigit(*p)) return fail(p, "a number without digits");
  uint64_t value = 0;  // the whole part, exact up to nineteen digits
  // A leading zero ends the whole part, so in "01" the 1 is left over and the parser refuses it.
  if (*p == '0') {
    ++p;
  } else {
    // May wrap around beyond nineteen digits; such a value is recounted or discarded below.
    for (; p < m_End && IsDigit(*p); ++p) value = value * 10 + (*p - '0');
  }
  const unsigned char* wholeEnd = p;
  bool real = false;
  if (p < m_End && *p == '.') {
    ++p;
    if (p == m_End || !IsDigit(*p)) return fail(p, "a number without digits after '.'");
    while (p < m_End && IsDigit(*p)) ++p;
    real = true;
  }
  if (p < m_End && (*p == 'e' || *p == 'E')) {
    ++p;
    if (p < m_End && (*p == '+' || *p == '-')) ++p;
    if (p == m_End || !IsDigit(*p)) return fail(p, "a number without digits in its exponent");
    while (p < m_End && IsDigit(*p)) ++p;
    real = true;
  }
  m_At = p;

  if (!real) {
    // Nineteen digits always fit; twenty are counted again, watching for overflow.
    const size_t count = static_cast<size_t>(wholeEnd - digits);
    bool fits = count <= 19;
    if (count == 20) {
      constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();
      fits = true;
      value = 0;
      for (const unsigned char* d = digits; fits && d < wholeEnd; ++d) {
        const auto digit = static_cast<uint64_t>(*d - '0');
        // Tests before multiplying, as the product could wrap. With 1844674407370955161 so far, a
        // final 5 fits exactly, but for a 6 the bound is one lower and the number becomes a Real.
        fits = value <= (kMax - digit) / 10;
        value = value * 10 + digit;
      }
    }
    if (fits && !negative) {
      m_Unsigned = value;
      return Number::Unsigned;
    }
    constexpr auto kLowest = static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) + 1;
    if (fits && value <= kLowest) {
      // The lowest int64 has no positive counterpart, so it cannot be made by negation.
      m_Integer = value == kLowest ? std::numeric_limits<int64_t>::min() : -static_cast<int64_t>(value);
      return Number::Integer;
    }
  }

  // Reached by fractions and exponents, and by whole numbers that fit neither integer type, such
  // as 18446744073709551616.
  const auto result =
      std::from_chars(reinterpret_cast<const char*>(start), reinterpret_cast<const char*>(p), m_Real);
  if (result.ec == std::errc::result_out_of_range) {
    // Too large is refused as the shared library refuses infinities; too small is zero.
    if (IsHugeNumber(start, p)) return fail(start, "a number too large for a double");
    // from_chars leaves its output untouched when out of range, so the zero is set here, with its
    // sign kept.
    m_Real = negative ? -0.0 : 0.0;
  }
  return Number::Real;
}

std::string JsonScanner::Found() const {
  const unsigned char* p = m_At;
  // A NUL counts as the end here because Peek treats it so.
  if (p == m_End || *p == '\0') return "the end of the text";
  if (*p == '"') return "a string";
  if (*p == '-' || IsDigit(*p)) return "a number";
  if (*p > ' ' && *p < 0x7F) return std::string("'") + static_cast<char>(*p) + "'";
  static constexpr char kHex[] = "0123456789ABCDEF";
  // Control bytes and those from 0x7F up are shown in hex, keeping the message printable.
  return std::string("byte 0x") + kHex[*p >> 4] + kHex[*p & 0xF];
}

std::string JsonSyntaxError(const JsonScanner& scanner, const char* expected) {
  if (expected == nullptr) {
    // Uses the recorded offset, since a fault inside a token can lie beyond m_At.
    return "syntax error at byte " + std::to_string(scanner.ErrorOffset()) + ": " + scanner.Problem();
  }
  return "syntax error at byte " + std::to_string(scanner.Offset()) + ": expected " + expected + ", found " +
         scanner.Found();
}

}  // namespace platform
