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

// The first byte from `p` that ends a plain run of a string: '"', '\\', a control byte or a
// byte of a multi-byte sequence; `end` when there is none. Eight bytes at a time.
const unsigned char* SkipPlainRun(const unsigned char* p, const unsigned char* end) {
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
      const int bit =
          std::endian::native == std::endian::little ? std::countr_zero(special) : std::countl_zero(special);
      return p + bit / 8;
    }
    p += 8;
  }
  while (p < end && *p >= 0x20 && *p < 0x80 && *p != '"' && *p != '\\') ++p;
  return p;
}

// The value of four hex digits at `p`, or -1.
int32_t HexQuad(const unsigned char* p, const unsigned char* end) {
  if (end - p < 4) return -1;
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
    --magnitude;
    if (p < end && *p == '.') ++p;
    while (p < end && IsDigit(*p)) ++p;
  } else if (p < end && *p == '.') {
    ++p;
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
  return magnitude + exponent >= 0;
}

const char* Describe(JsonTokenizer::Token token) {
  using Token = JsonTokenizer::Token;
  switch (token) {
    case Token::End:
      return "the end of the text";
    case Token::BeginObject:
      return "'{'";
    case Token::EndObject:
      return "'}'";
    case Token::BeginArray:
      return "'['";
    case Token::EndArray:
      return "']'";
    case Token::Colon:
      return "':'";
    case Token::Comma:
      return "','";
    case Token::Null:
      return "null";
    case Token::True:
      return "true";
    case Token::False:
      return "false";
    case Token::Integer:
    case Token::Unsigned:
    case Token::Real:
      return "a number";
    case Token::String:
      return "a string";
    case Token::Error:
      break;
  }
  return "an error";
}

}  // namespace

size_t Utf8SequenceLength(const unsigned char* p, const unsigned char* end) {
  const unsigned char b0 = p[0];
  const auto trailing = [&](size_t i, unsigned char low, unsigned char high) {
    return p + i < end && p[i] >= low && p[i] <= high;
  };
  if (b0 < 0x80) return 1;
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

JsonTokenizer::JsonTokenizer(std::string_view text)
    : m_Begin(reinterpret_cast<const unsigned char*>(text.data())),
      m_At(m_Begin),
      m_End(m_Begin + text.size()),
      m_TokenStart(m_Begin) {
  if (text.starts_with("\xEF\xBB\xBF")) m_At += 3;  // a byte order mark
}

JsonTokenizer::Token JsonTokenizer::Next() {
  while (m_At < m_End && (*m_At == ' ' || *m_At == '\n' || *m_At == '\r' || *m_At == '\t')) ++m_At;
  m_TokenStart = m_At;
  // The shared library stops at a NUL byte where a token would start; so does this reader.
  if (m_At == m_End || *m_At == '\0') return Token::End;
  switch (*m_At) {
    case '{':
      ++m_At;
      return Token::BeginObject;
    case '}':
      ++m_At;
      return Token::EndObject;
    case '[':
      ++m_At;
      return Token::BeginArray;
    case ']':
      ++m_At;
      return Token::EndArray;
    case ':':
      ++m_At;
      return Token::Colon;
    case ',':
      ++m_At;
      return Token::Comma;
    case '"':
      return ScanString();
    case 't':
      return ScanLiteral("true", Token::True);
    case 'f':
      return ScanLiteral("false", Token::False);
    case 'n':
      return ScanLiteral("null", Token::Null);
    case '-':
    case '0':
    case '1':
    case '2':
    case '3':
    case '4':
    case '5':
    case '6':
    case '7':
    case '8':
    case '9':
      return ScanNumber();
    default:
      return Fail(m_At, "a byte that starts no value");
  }
}

JsonTokenizer::Token JsonTokenizer::Fail(const unsigned char* at, const char* problem) {
  m_ErrorOffset = static_cast<size_t>(at - m_Begin);
  m_Problem = problem;
  return Token::Error;
}

JsonTokenizer::Token JsonTokenizer::ScanLiteral(std::string_view word, Token token) {
  if (static_cast<size_t>(m_End - m_At) < word.size() || std::memcmp(m_At, word.data(), word.size()) != 0) {
    return Fail(m_At, "an invalid literal");
  }
  m_At += word.size();
  return token;
}

JsonTokenizer::Token JsonTokenizer::ScanString() {
  m_String.clear();
  const unsigned char* p = m_At + 1;
  const unsigned char* run = p;  // the plain bytes not yet copied
  for (;;) {
    p = SkipPlainRun(p, m_End);
    if (p == m_End) return Fail(m_TokenStart, "a string without its closing '\"'");
    const unsigned char c = *p;
    if (c == '"') break;
    if (c >= 0x80) {
      const size_t length = Utf8SequenceLength(p, m_End);
      if (length == 0) return Fail(p, "invalid UTF-8 in a string");
      p += length;
    } else if (c < 0x20) {
      return Fail(p, "a control character in a string (it must be escaped)");
    } else {
      m_String.append(reinterpret_cast<const char*>(run), static_cast<size_t>(p - run));
      if (!Unescape(p)) return Token::Error;
      run = p;
    }
  }
  m_String.append(reinterpret_cast<const char*>(run), static_cast<size_t>(p - run));
  m_At = p + 1;
  return Token::String;
}

// Appends the character of the escape at `p` (a backslash) and moves `p` past it.
bool JsonTokenizer::Unescape(const unsigned char*& p) {
  const unsigned char* escape = p;
  if (m_End - p < 2) {
    Fail(m_TokenStart, "a string without its closing '\"'");
    return false;
  }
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
      if (unit < 0) {
        Fail(escape, "a \\u escape without four hex digits");
        return false;
      }
      p += 6;
      uint32_t code = static_cast<uint32_t>(unit);
      if (code >= 0xDC00 && code <= 0xDFFF) {
        Fail(escape, "a low surrogate \\uDC00..\\uDFFF not after a high one");
        return false;
      }
      if (code >= 0xD800 && code <= 0xDBFF) {
        const int32_t low = m_End - p >= 2 && p[0] == '\\' && p[1] == 'u' ? HexQuad(p + 2, m_End) : -1;
        if (low < 0xDC00 || low > 0xDFFF) {
          Fail(escape, "a high surrogate \\uD800..\\uDBFF not followed by a low one \\uDC00..\\uDFFF");
          return false;
        }
        p += 6;
        code = 0x10000 + ((code - 0xD800) << 10) + (static_cast<uint32_t>(low) - 0xDC00);
      }
      AppendUtf8(m_String, code);
      return true;
    }
    default:
      Fail(escape, "an invalid escape in a string");
      return false;
  }
  m_String += plain;
  p += 2;
  return true;
}

JsonTokenizer::Token JsonTokenizer::ScanNumber() {
  const unsigned char* p = m_At;
  const bool negative = *p == '-';
  if (negative) ++p;
  const unsigned char* digits = p;
  if (p == m_End || !IsDigit(*p)) return Fail(p, "a number without digits");
  if (*p == '0') {
    ++p;
  } else {
    while (p < m_End && IsDigit(*p)) ++p;
  }
  const unsigned char* wholeEnd = p;
  bool real = false;
  if (p < m_End && *p == '.') {
    ++p;
    if (p == m_End || !IsDigit(*p)) return Fail(p, "a number without digits after '.'");
    while (p < m_End && IsDigit(*p)) ++p;
    real = true;
  }
  if (p < m_End && (*p == 'e' || *p == 'E')) {
    ++p;
    if (p < m_End && (*p == '+' || *p == '-')) ++p;
    if (p == m_End || !IsDigit(*p)) return Fail(p, "a number without digits in its exponent");
    while (p < m_End && IsDigit(*p)) ++p;
    real = true;
  }
  m_At = p;

  if (!real) {
    // Nineteen digits always fit; a twentieth may overflow.
    constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();
    const size_t count = static_cast<size_t>(wholeEnd - digits);
    uint64_t value = 0;
    bool fits = count <= 20;
    for (const unsigned char* d = digits; fits && d < wholeEnd; ++d) {
      const auto digit = static_cast<uint64_t>(*d - '0');
      if (count == 20 && value > (kMax - digit) / 10) fits = false;
      value = value * 10 + digit;
    }
    if (fits && !negative) {
      m_Unsigned = value;
      return Token::Unsigned;
    }
    constexpr auto kLowest = static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) + 1;
    if (fits && value <= kLowest) {
      m_Integer = value == kLowest ? std::numeric_limits<int64_t>::min() : -static_cast<int64_t>(value);
      return Token::Integer;
    }
  }

  const auto* first = reinterpret_cast<const char*>(m_TokenStart);
  const auto result = std::from_chars(first, reinterpret_cast<const char*>(p), m_Real);
  if (result.ec == std::errc::result_out_of_range) {
    // Too large is refused as the shared library refuses infinities; too small is zero.
    if (IsHugeNumber(m_TokenStart, p)) return Fail(m_TokenStart, "a number too large for a double");
    m_Real = negative ? -0.0 : 0.0;
  }
  return Token::Real;
}

std::string JsonSyntaxError(const JsonTokenizer& tokens, JsonTokenizer::Token found, const char* expected) {
  if (found == JsonTokenizer::Token::Error) {
    return "syntax error at byte " + std::to_string(tokens.ErrorOffset()) + ": " + tokens.Problem();
  }
  return "syntax error at byte " + std::to_string(tokens.TokenOffset()) + ": expected " + expected +
         ", found " + Describe(found);
}

}  // namespace platform
