/*
 * Checks JsonSaxParse by writing its callbacks down as a list of short strings and comparing
 * lists. Fixed cases pin the values, the error offsets and the messages, and a further test pins
 * the nesting limit. DocumentMaker then produces random texts, whole and damaged, which go through
 * both JsonSaxParse and the nlohmann parser; the two must agree on acceptance and on each event up
 * to a refusal.
 */
#include "platform/services/Json.h"
#include "platform/services/JsonSax.h"

#include <cinttypes>
#include <cstdio>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace platform {
namespace {

using Events = std::vector<std::string>;

// Values are written exactly: reals as hex floats, strings byte for byte.
std::string U(uint64_t u) { return "u:" + std::to_string(u); }
std::string I(int64_t i) { return "i:" + std::to_string(i); }
// Hex floats lose no bits and keep the sign of zero, so -0.0 and 0.0 give different events. The
// longest finite double, such as -0x1.fffffffffffffp+1023, takes 24 characters, so 48 bytes are
// ample with the prefix.
std::string R(double d) {
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "r:%a", d);
  return buffer;
}
std::string S(std::string_view s) { return "s:" + std::string(s); }
std::string K(std::string_view s) { return "k:" + std::string(s); }
std::string ErrorAt(size_t offset) { return "error@" + std::to_string(offset); }

// The set of callbacks that JsonSaxParse makes on its handler. String and Key receive a reference
// and copy the bytes, so the events do not depend on the parser's buffer afterwards.
struct Recorder {
  Events events;
  std::string message;
  void Null() { events.emplace_back("null"); }
  void Bool(bool b) { events.emplace_back(b ? "true" : "false"); }
  void Integer(int64_t i) { events.push_back(I(i)); }
  void Unsigned(uint64_t u) { events.push_back(U(u)); }
  void Real(double d) { events.push_back(R(d)); }
  void String(std::string& s) { events.push_back(S(s)); }
  void Key(std::string& s) { events.push_back(K(s)); }
  void StartObject() { events.emplace_back("{"); }
  void EndObject() { events.emplace_back("}"); }
  void StartArray() { events.emplace_back("["); }
  void EndArray() { events.emplace_back("]"); }
  // The error goes into the event list as well, which makes it the last entry and shows how much
  // was reported before it.
  void Error(size_t offset, const std::string& text) {
    events.push_back(ErrorAt(offset));
    message = text;
  }
};

// The shared library's own SAX parser, recording the same events (its error without an offset).
struct LibraryRecorder : nlohmann::json_sax<Json> {
  Events events;
  bool null() override { return Add("null"); }
  bool boolean(bool b) override { return Add(b ? "true" : "false"); }
  bool number_integer(number_integer_t i) override { return Add(I(i)); }
  bool number_unsigned(number_unsigned_t u) override { return Add(U(u)); }
  bool number_float(number_float_t d, const string_t&) override { return Add(R(d)); }
  bool string(string_t& s) override { return Add(S(s)); }
  bool binary(binary_t&) override { return Add("binary"); }
  bool start_object(std::size_t) override { return Add("{"); }
  bool key(string_t& s) override { return Add(K(s)); }
  bool end_object() override { return Add("}"); }
  bool start_array(std::size_t) override { return Add("["); }
  bool end_array() override { return Add("]"); }
  // Returning false ends the parse. The offset is left out here, so the comparison has to strip it
  // from the other list too.
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    events.emplace_back("error");
    return false;
  }
  // The library goes on only while a callback returns true.
  bool Add(std::string event) {
    events.push_back(std::move(event));
    return true;
  }
};

// Also checks a rule for each text parsed: the result is false exactly when an error message was
// delivered.
Events Parse(std::string_view text, bool* accepted = nullptr) {
  Recorder recorder;
  const bool ok = JsonSaxParse(text, recorder);
  if (accepted != nullptr) *accepted = ok;
  EXPECT_EQ(ok, recorder.message.empty()) << text;
  return recorder.events;
}

TEST(JsonSaxTest, ReportsEachValueInOrder) {
  using namespace std::string_literals;
  // text is a std::string and not a const char*, so that cases with the s suffix can carry NUL
  // bytes; a plain literal would be cut at the first one.
  struct Case {
    std::string text;
    Events events;
  };
  // Whole numbers choose their event by range: 18446744073709551615 still fits uint64_t, one more
  // becomes a real, and "-0" is a signed 0 while "-0.0" is a real. Near the bottom,
  // 2.4703282292062328e-324 lies just above half the smallest denormal and rounds up to it, while
  // the same number ending in 7 rounds to zero.
  const Case cases[] = {
      {R"({"a":[1,-2,3.5,true,false,null,"x"],"b":{}})",
       {"{", K("a"), "[", U(1), I(-2), R(3.5), "true", "false", "null", S("x"), "]", K("b"), "{", "}", "}"}},
      {" \t\r\n[ [ ] , { \"k\" : [ ] } ] \n", {"[", "[", "]", "{", K("k"), "[", "]", "}", "]"}},
      {"\xEF\xBB\xBF[]", {"[", "]"}},
      {"0", {U(0)}},
      {"-0", {I(0)}},
      {"-0.0", {R(-0.0)}},
      {"1E2", {R(100.0)}},
      {"1e+2", {R(100.0)}},
      {"25e-1", {R(2.5)}},
      {"18446744073709551615", {U(std::numeric_limits<uint64_t>::max())}},
      {"18446744073709551616", {R(18446744073709551616.0)}},
      {"-9223372036854775808", {I(std::numeric_limits<int64_t>::min())}},
      {"-9223372036854775809", {R(-9223372036854775808.0)}},
      {"123456789012345678901234567890", {R(1.2345678901234568e29)}},
      {"0.1", {R(0.1)}},
      {"1.7976931348623157e308", {R(std::numeric_limits<double>::max())}},
      {"4.9e-324", {R(std::numeric_limits<double>::denorm_min())}},
      {"2.4703282292062328e-324", {R(std::numeric_limits<double>::denorm_min())}},
      {"2.4703282292062327e-324", {R(0.0)}},
      {"-1e-400", {R(-0.0)}},
      {"0.00000e99999999999999999999", {R(0.0)}},
      {R"("\"\\\/\b\f\n\r\t")", {S("\"\\/\b\f\n\r\t")}},
      {R"("\u0041\u00e9\u20AC\ud83d\ude00")", {S("A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80")}},
      {R"("a\u0000b")", {S("a\0b"s)}},
      {"\"\x7F \xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80 \xF4\x8F\xBF\xBF\"",
       {S("\x7F \xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80 \xF4\x8F\xBF\xBF")}},
      {"\"a long plain run that spans several words: 0123456789abcdef\"",
       {S("a long plain run that spans several words: 0123456789abcdef")}},
      // Refused texts report what was read before the fault, then where it is.
      {"", {ErrorAt(0)}},
      {"  ", {ErrorAt(2)}},
      {"\xEF\xBB\xBF", {ErrorAt(3)}},
      {"\xEF\xBB", {ErrorAt(0)}},
      {"[1,]", {"[", U(1), ErrorAt(3)}},
      {R"({"a":1,})", {"{", K("a"), U(1), ErrorAt(7)}},
      {"[1 2]", {"[", U(1), ErrorAt(3)}},
      {R"({"a" 1})", {"{", K("a"), ErrorAt(5)}},
      {"{1:2}", {"{", ErrorAt(1)}},
      {"{'a':1}", {"{", ErrorAt(1)}},
      {"[}", {"[", ErrorAt(1)}},
      {"{]", {"{", ErrorAt(1)}},
      {"[[]", {"[", "[", "]", ErrorAt(3)}},
      {"[] []", {"[", "]", ErrorAt(3)}},
      {"1x", {U(1), ErrorAt(1)}},
      {"01", {U(0), ErrorAt(1)}},
      {"-", {ErrorAt(1)}},
      {"-a", {ErrorAt(1)}},
      {"1.", {ErrorAt(2)}},
      {"1.e5", {ErrorAt(2)}},
      {".5", {ErrorAt(0)}},
      {"+1", {ErrorAt(0)}},
      {"1e", {ErrorAt(2)}},
      {"1e+", {ErrorAt(3)}},
      {"1e309", {ErrorAt(0)}},
      {"-1e309", {ErrorAt(0)}},
      {"tru", {ErrorAt(0)}},
      {"True", {ErrorAt(0)}},
      {"nul", {ErrorAt(0)}},
      {"[true false]", {"[", "true", ErrorAt(6)}},
      {"/*c*/1", {ErrorAt(0)}},
      {"1 //", {U(1), ErrorAt(2)}},
      {"\f1", {ErrorAt(0)}},
      {"\v1", {ErrorAt(0)}},
      // As in the shared library, a NUL byte between tokens ends the text.
      {"[1]\0 ]x"s, {"[", U(1), "]"}},
      {"\0"s, {ErrorAt(0)}},
      {"[1\0]"s, {"[", U(1), ErrorAt(2)}},
      {"tr\0e"s, {ErrorAt(0)}},
      {"\"abc", {ErrorAt(0)}},
      {"\"abc\\", {ErrorAt(0)}},
      {R"("\x")", {ErrorAt(1)}},
      {R"("\u12G4")", {ErrorAt(1)}},
      {R"("\u12")", {ErrorAt(1)}},
      {R"("ab\ud800")", {ErrorAt(3)}},
      {R"("\ud800\u0041")", {ErrorAt(1)}},
      {R"("\ud800\ud800")", {ErrorAt(1)}},
      {R"("\udc00\ud800")", {ErrorAt(1)}},
      {"\"a\x01\"", {ErrorAt(2)}},
      {"\"\t\"", {ErrorAt(1)}},
      {"\"\n\"", {ErrorAt(1)}},
      {"\"ab\x80\"", {ErrorAt(3)}},
      {"\"\xC0\x80\"", {ErrorAt(1)}},
      {"\"\xC3\"", {ErrorAt(1)}},
      {"\"\xED\xA0\x80\"", {ErrorAt(1)}},
      {"\"\xF4\x90\x80\x80\"", {ErrorAt(1)}},
      {"\"\xF0\x9F\x98\"", {ErrorAt(1)}},
      {"\"\xFF\"", {ErrorAt(1)}},
      {"[\"ok\",\"bad\xFE\"]", {"[", S("ok"), ErrorAt(10)}},
  };
  // Offsets count bytes from 0 and include a byte order mark. An unfinished number points to where
  // a digit is missing, so "1e+" gives 3, but one that is too large points to its start. An
  // unclosed string points to its opening quote, a bad escape to its backslash, and a bad UTF-8
  // sequence to its first byte: in the last case, 0xFE is byte 10.
  for (const Case& c : cases) EXPECT_EQ(Parse(c.text), c.events) << c.text;
}

TEST(JsonSaxTest, ErrorsSayWhereAndWhatWasExpected) {
  // A token in the wrong place reads "expected ..., found ...", while a token that is itself
  // malformed is only named. Strings and numbers are described by kind, other printable characters
  // are quoted, and a control byte is shown in hex.
  const std::pair<const char*, const char*> cases[] = {
      {"[1,]", "syntax error at byte 3: expected a value, found ']'"},
      {R"({"a":1 "b":2})", "syntax error at byte 7: expected ',' or '}', found a string"},
      {"[1", "syntax error at byte 2: expected ',' or ']', found the end of the text"},
      {R"({"a"})", "syntax error at byte 4: expected ':', found '}'"},
      {"{3:1}", "syntax error at byte 1: expected a string key, found a number"},
      {"[] x", "syntax error at byte 3: expected the end of the text, found 'x'"},
      {"[\x01]", "syntax error at byte 1: expected a value, found byte 0x01"},
      {"[tru]", "syntax error at byte 1: an invalid literal"},
      {"{} {}", "syntax error at byte 3: expected the end of the text, found '{'"},
      {"\"a\x01\"", "syntax error at byte 2: a control character in a string (it must be escaped)"},
      {"1e999", "syntax error at byte 0: a number too large for a double"},
  };
  for (const auto& [text, message] : cases) {
    Recorder recorder;
    EXPECT_FALSE(JsonSaxParse(text, recorder)) << text;
    EXPECT_EQ(recorder.message, message) << text;
  }
}

TEST(JsonSaxTest, NestingIsRefusedBeyondTheLimitOnly) {
  // The limit itself must pass and one level more must fail, for lists and for objects alike.
  for (const size_t depth : {CONST_JsonMaxDepth, CONST_JsonMaxDepth + 1}) {
    const std::string arrays = std::string(depth, '[') + std::string(depth, ']');
    std::string objects;
    for (size_t i = 0; i < depth; ++i) objects += "{\"k\":";
    objects += "1" + std::string(depth, '}');
    for (const std::string& text : {arrays, objects}) {
      bool accepted = false;
      const Events events = Parse(text, &accepted);
      EXPECT_EQ(accepted, depth <= CONST_JsonMaxDepth) << depth;
      if (!accepted) {
        // The error points to the first bracket over the limit. A list level takes one byte and an
        // object level five, {"k":, so with a limit of 100 the offsets would be 100 and 500.
        EXPECT_EQ(events.back(), ErrorAt(CONST_JsonMaxDepth * (text[0] == '[' ? 1 : 5)));
      }
    }
  }
}

// Random documents, valid and spoiled, against the shared library's parser.

// Escapes, whole and cut, with the surrogates at the edges of their ranges.
const char* const kOddEscapes[] = {"\\u",     "\\uD7FF", "\\uD800", "\\uDBFF", "\\uDC00", "\\uDFFF",
                                   "\\uE000", "\\ud83d", "\\ude00", "\\u00",   "\\",      "\\x"};

// Generates JSON text from a seed. The sequence of mt19937_64 is fixed by the C++ standard, and
// the numbers are reduced with % instead of a library distribution, so a seed gives the same
// documents on each platform. Adding, removing or reordering a draw changes every text that
// follows it.
class DocumentMaker {
 public:
  explicit DocumentMaker(uint64_t seed) : m_Random(seed) {}

  // Gives 0 to n - 1. n must not be 0, as the remainder would be undefined.
  uint64_t Below(uint64_t n) { return m_Random() % n; }
  bool OneIn(uint64_t n) { return Below(n) == 0; }
  // Also accepts a braced list such as {"e", "E"}: the temporary array ends with the call's full
  // expression, but the returned pointer refers to a string literal, which stays valid.
  template <size_t N>
  const char* Pick(const char* const (&choices)[N]) {
    return choices[Below(N)];
  }

  std::string Document() {
    std::string out;
    Space(out);
    Value(out, 0);
    Space(out);
    return out;
  }

  // `depth` arrays around a small document.
  std::string Deep(size_t depth) {
    std::string out(depth, '[');
    // Starting at 3 leaves room for at most two more container levels, since Value stops nesting
    // at 5.
    Value(out, 3);
    out += std::string(depth, ']');
    return out;
  }

  // The text with one fault of a kind the reader must notice (or a change that keeps it valid).
  std::string Spoil(std::string text) {
    static const char kBytes[] = {'"',    '\\',   '\x01', '\x1f', '\x7f', '\x80', '\xbf', '\xc3',
                                  '\xed', '\xf4', '\xff', ',',    ':',    ']',    '}',    '[',
                                  '{',    '0',    '-',    'e',    '.',    ' ',    'u',    '\0'};
    // Below(0) is not allowed, so an empty text uses position 0. That can happen when several
    // faults are applied in a row and an earlier one cut everything off.
    const size_t at = text.empty() ? 0 : Below(text.size());
    // One time in four the byte can be any of the 256; otherwise it comes from the table of bytes
    // that matter to a JSON or UTF-8 reader.
    const char byte = OneIn(4) ? static_cast<char>(Below(256)) : kBytes[Below(sizeof kBytes)];
    switch (Below(6)) {
      case 0:
        if (!text.empty()) text[at] = byte;
        break;
      case 1:
        text.insert(text.begin() + static_cast<std::ptrdiff_t>(at), byte);
        break;
      case 2:
        text.resize(at);
        // Cuts the text at the chosen position, possibly down to nothing.
        break;
      case 3: {
        text.insert(at, Utf8ish());
        break;
      }
      case 4:
        text.insert(at, Pick(kOddEscapes));
        break;
      default:
        if (!text.empty()) text.erase(at, 1);
    }
    return text;
  }

  // A string value with a byte sequence above 0x7F or an escape somewhere inside.
  std::string StringWithOddPiece() {
    std::string out;
    String(out);
    // String returns at least the two quotes, so the position is between 1 and size - 1: after the
    // opening quote and no later than just before the closing one. For "" it is 1. The piece may
    // land inside an existing escape or UTF-8 sequence and split it.
    const size_t at = 1 + Below(out.size() - 1);
    out.insert(at, OneIn(4) ? std::string(Pick(kOddEscapes)) : Utf8ish());
    return out;
  }

 private:
  // A lead byte and as many continuation bytes as it asks for, mostly: well-formed
  // sequences and every kind of malformed one (overlong, surrogate, beyond U+10FFFF, cut).
  std::string Utf8ish() {
    static const unsigned char kLeads[] = {0x80, 0xBF, 0xC0, 0xC1, 0xC2, 0xDF, 0xE0, 0xE1, 0xEC, 0xED,
                                           0xEE, 0xEF, 0xF0, 0xF1, 0xF3, 0xF4, 0xF5, 0xF7, 0xF8, 0xFF};
    const auto lead =
        OneIn(2) ? kLeads[Below(sizeof kLeads)] : static_cast<unsigned char>(0x80 + Below(0x80));
    std::string sequence(1, static_cast<char>(lead));
    // The lead decides the length: 0xF0 and up take four bytes, 0xE0 three, 0xC0 two. Anything
    // from 0x80 to 0xBF stands alone, as a continuation byte without a lead.
    const int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    for (int i = 1; i < length; ++i) {
      // Continuation bytes near the edges of the ranges the leads allow.
      static const unsigned char kEdges[] = {0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF};
      // One byte in eight can be anything, which often breaks the sequence. The rest are split
      // evenly between the edge values and the full range 0x80 to 0xBF. The edges matter because
      // some leads narrow the second byte: 0xE0 needs at least 0xA0, 0xED at most 0x9F, 0xF0 at
      // least 0x90 and 0xF4 at most 0x8F.
      sequence += static_cast<char>(OneIn(8)   ? Below(256)
                                    : OneIn(2) ? kEdges[Below(sizeof kEdges)]
                                               : 0x80 + Below(0x40));
    }
    return sequence;
  }

  void Space(std::string& out) {
    static const char* const kSpaces[] = {"", "", "", " ", "\n", "\t", "\r\n  "};
    out += Pick(kSpaces);
  }

  void Value(std::string& out, int depth) {
    // Kinds 6 to 8 are the containers. From depth 5 on they can no longer be drawn, and that is
    // what ends the recursion.
    const uint64_t kind = Below(depth >= 5 ? 6 : 9);
    switch (kind) {
      case 0:
        out += Pick({"null", "true", "false"});
        break;
      case 1:
      case 2:
        Number(out);
        break;
      case 3:
      case 4:
      case 5:
        String(out);
        break;
      case 6:
      case 7: {
        out += '{';
        // Up to four members, and zero gives a plain {}. Keys may repeat, which is fine here
        // because both parsers report events and build no object.
        const uint64_t count = Below(5);
        for (uint64_t i = 0; i < count; ++i) {
          if (i != 0) out += ',';
          Space(out);
          String(out);
          Space(out);
          out += ':';
          Space(out);
          Value(out, depth + 1);
          Space(out);
        }
        out += '}';
        break;
      }
      default: {
        out += '[';
        const uint64_t count = Below(5);
        for (uint64_t i = 0; i < count; ++i) {
          if (i != 0) out += ',';
          Space(out);
          Value(out, depth + 1);
          Space(out);
        }
        out += ']';
      }
    }
  }

  void Digits(std::string& out, uint64_t most) {
    // At least one digit comes out, so a point or an exponent is never left without the digits
    // JSON requires.
    const uint64_t count = 1 + Below(most);
    for (uint64_t i = 0; i < count; ++i) out += static_cast<char>('0' + Below(10));
  }

  void Number(std::string& out) {
    static const char* const kEdges[] = {"0",
                                         "-0",
                                         "-0.0",
                                         "18446744073709551615",
                                         "18446744073709551616",
                                         "-9223372036854775808",
                                         "-9223372036854775809",
                                         "9223372036854775808",
                                         "1.7976931348623157e308",
                                         "1.7976931348623159e308",
                                         "4.9406564584124654e-324",
                                         "2.4703282292062328e-324",
                                         "2.4703282292062327e-324",
                                         "1e-400",
                                         "-1e400",
                                         "2.2250738585072011e-308",
                                         "2.2250738585072014e-308",
                                         "0.1e-330",
                                         "1000e305"};
    // One number in five sits at a limit of uint64_t, int64_t or double, where a wrong choice of
    // type or rounding would show.
    if (OneIn(5)) {
      out += Pick(kEdges);
      return;
    }
    if (OneIn(3)) out += '-';
    // A leading 0 has to stand alone before the point or exponent, since JSON does not allow 01.
    // Otherwise the first digit is 1 to 9 and up to 24 more may follow, beyond the 20 digits of
    // the largest uint64_t.
    if (OneIn(4)) {
      out += '0';
    } else {
      out += static_cast<char>('1' + Below(9));
      if (!OneIn(3)) Digits(out, OneIn(4) ? 24 : 8);
    }
    if (OneIn(2)) {
      out += '.';
      Digits(out, OneIn(4) ? 30 : 6);
    }
    if (OneIn(3)) {
      out += Pick({"e", "E"});
      out += Pick({"", "+", "-"});
      // Three digits reach exponents such as 999, too large for a double. An undamaged document
      // can therefore be refused as well, and the test must not assume that it is accepted.
      Digits(out, 3);
    }
  }

  void String(std::string& out) {
    // Each piece is valid inside a string by itself: quotes and backslashes are escaped, UTF-8
    // sequences are complete and surrogates come in pairs. Any concatenation of them is valid too,
    // so faults enter strings only through Spoil and StringWithOddPiece.
    static const char* const kPieces[] = {"\xC2\x80",
                                          "\xDF\xBF",
                                          "\xE0\xA0\x80",
                                          "\xED\x9F\xBF",
                                          "\xEE\x80\x80",
                                          "\xF0\x90\x80\x80",
                                          "\xF4\x8F\xBF\xBF",
                                          "a",
                                          "Key",
                                          " ",
                                          "Wei Chen 42",
                                          "\\\"",
                                          "\\\\",
                                          "\\/",
                                          "\\b",
                                          "\\f",
                                          "\\n",
                                          "\\r",
                                          "\\t",
                                          "\\u0000",
                                          "\\u001f",
                                          "\\u00e9",
                                          "\\u20AC",
                                          "\\uFFFF",
                                          "\\ud83d\\ude00",
                                          "\\uDBFF\\uDFFF",
                                          "\xC3\xA9",
                                          "\xE9\x99\xB3",
                                          "\xF0\x9F\x98\x80",
                                          "\x7F",
                                          "0123456789abcdefghij"};
    out += '"';
    const uint64_t count = Below(6);
    for (uint64_t i = 0; i < count; ++i) out += Pick(kPieces);
    out += '"';
  }

  std::mt19937_64 m_Random;
};

TEST(JsonSaxTest, AgreesWithTheSharedLibraryOnRandomAndSpoiledDocuments) {
  DocumentMaker maker(20261223);
  int accepted = 0;
  int refused = 0;
  // The library decides what is right, so no expected result is kept with a text. An ASSERT in a
  // lambda leaves only the lambda, and the loops below carry on with the next text after a
  // failure.
  const auto compare = [&](const std::string& text) {
    LibraryRecorder library;
    const bool libraryAccepts = Json::sax_parse(text, &library);
    Recorder ours;
    const bool weAccept = JsonSaxParse(text, ours);
    ASSERT_EQ(weAccept, libraryAccepts) << text << "\n" << ours.message;
    // Up to a refusal, both report the same events.
    if (!weAccept) {
      // The last event of a refused text is our error with its offset; it is replaced by the bare
      // word that LibraryRecorder writes, so that the lists can be equal.
      ours.events.back() = "error";
      ++refused;
    } else {
      ++accepted;
    }
    ASSERT_EQ(ours.events, library.events) << text;
  };
  for (int i = 0; i < 3000; ++i) {
    const std::string document = maker.Document();
    compare(document);
    std::string spoiled = document;
    // One to three faults, each applied to the result of the one before. They may cancel out or
    // leave the text valid, which the comparison allows for.
    for (uint64_t faults = 1 + maker.Below(3); faults > 0; --faults) spoiled = maker.Spoil(spoiled);
    compare(spoiled);
  }
  for (int i = 0; i < 3000; ++i) compare(maker.StringWithOddPiece());
  for (int i = 0; i < 40; ++i) {
    // Up to 3000 lists around a value that can add two levels. The library has no nesting limit of
    // its own, so CONST_JsonMaxDepth has to stay a little above 3000 for the two to agree.
    const std::string deep = maker.Deep(1 + maker.Below(3000));
    compare(deep);
    compare(maker.Spoil(deep));
  }
  // Both kinds must be well represented for the comparison to mean anything.
  EXPECT_GT(accepted, 3500);
  // The loops make 3000 * 2 + 3000 + 40 * 2 = 9080 comparisons, and each one that agrees on
  // acceptance raises one of the two counters. A change to the generator that makes nearly all
  // texts valid, or nearly all invalid, fails here.
  EXPECT_GT(refused, 3000);
}

}  // namespace
}  // namespace platform
