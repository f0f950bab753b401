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

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Deeper documents are refused; the reader keeps one byte per open level.
inline constexpr size_t CONST_JsonMaxDepth = 10'000;

// Length of the well-formed UTF-8 sequence at `p` (Unicode table 3-7), or 0 when malformed; p < end.
size_t Utf8SequenceLength(const unsigned char* p, const unsigned char* end);

// Splits JSON text into tokens, one at a time.
class JsonTokenizer {
 public:
  enum class Token : uint8_t {
    End,
    BeginObject,
    EndObject,
    BeginArray,
    EndArray,
    Colon,
    Comma,
    Null,
    True,
    False,
    Integer,
    Unsigned,
    Real,
    String,
    Error,  // Problem() says what is wrong at ErrorOffset()
  };

  explicit JsonTokenizer(std::string_view text);

  Token Next();

  int64_t IntegerValue() const { return m_Integer; }
  uint64_t UnsignedValue() const { return m_Unsigned; }
  double RealValue() const { return m_Real; }
  std::string& StringValue() { return m_String; }

  // Where the last token began.
  size_t TokenOffset() const { return static_cast<size_t>(m_TokenStart - m_Begin); }
  size_t ErrorOffset() const { return m_ErrorOffset; }
  const char* Problem() const { return m_Problem; }

 private:
  Token ScanString();
  bool Unescape(const unsigned char*& p);
  Token ScanNumber();
  Token ScanLiteral(std::string_view word, Token token);
  Token Fail(const unsigned char* at, const char* problem);

  const unsigned char* m_Begin;
  const unsigned char* m_At;
  const unsigned char* m_End;
  const unsigned char* m_TokenStart;
  int64_t m_Integer = 0;
  uint64_t m_Unsigned = 0;
  double m_Real = 0.0;
  std::string m_String;
  size_t m_ErrorOffset = 0;
  const char* m_Problem = "";
};

// "syntax error at byte N: ..." for a token that is not one of `expected` (or, for an
// Error token, for the tokenizer's problem).
std::string JsonSyntaxError(const JsonTokenizer& tokens, JsonTokenizer::Token found, const char* expected);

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
  using Token = JsonTokenizer::Token;
  JsonTokenizer tokens(text);
  const auto fail = [&](Token found, const char* expected) {
    handler.Error(found == Token::Error ? tokens.ErrorOffset() : tokens.TokenOffset(),
                  JsonSyntaxError(tokens, found, expected));
    return false;
  };
  // After '{' or ',' in an object: the key and its ':'; then `t` opens the member's value.
  const auto member = [&](Token& t) {
    if (t != Token::String) return fail(t, "a string key");
    handler.Key(tokens.StringValue());
    t = tokens.Next();
    if (t != Token::Colon) return fail(t, "':'");
    t = tokens.Next();
    return true;
  };

  std::vector<bool> open;  // the open objects (true) and arrays (false), innermost last
  Token t = tokens.Next();
  for (;;) {
    // `t` opens a value.
    switch (t) {
      case Token::BeginObject:
      case Token::BeginArray: {
        if (open.size() == CONST_JsonMaxDepth) return fail(t, "no more than 10000 levels of nesting");
        const bool object = t == Token::BeginObject;
        t = tokens.Next();
        if (object) {
          handler.StartObject();
          if (t == Token::EndObject) {
            handler.EndObject();
            break;
          }
          open.push_back(true);
          if (!member(t)) return false;
        } else {
          handler.StartArray();
          if (t == Token::EndArray) {
            handler.EndArray();
            break;
          }
          open.push_back(false);
        }
        continue;
      }
      case Token::String:
        handler.String(tokens.StringValue());
        break;
      case Token::Integer:
        handler.Integer(tokens.IntegerValue());
        break;
      case Token::Unsigned:
        handler.Unsigned(tokens.UnsignedValue());
        break;
      case Token::Real:
        handler.Real(tokens.RealValue());
        break;
      case Token::True:
      case Token::False:
        handler.Bool(t == Token::True);
        break;
      case Token::Null:
        handler.Null();
        break;
      default:
        return fail(t, "a value");
    }
    // A value is complete: close what it completes, up to the start of the next value.
    for (;;) {
      t = tokens.Next();
      if (open.empty()) return t == Token::End || fail(t, "the end of the text");
      const bool object = open.back();
      if (t == Token::Comma) {
        t = tokens.Next();
        if (object && !member(t)) return false;
        break;
      }
      if (t != (object ? Token::EndObject : Token::EndArray))
        return fail(t, object ? "',' or '}'" : "',' or ']'");
      open.pop_back();
      object ? handler.EndObject() : handler.EndArray();
    }
  }
}

}  // namespace platform
