#pragma once
// Writes a record (a type listing its members with Members) as compact JSON text
// straight into a string, without building a document tree first: a large player
// record saves several times faster this way. The text is byte for byte what
// platform::ToJsonText writes for valid records, except that malformed UTF-8 inside a
// string is written as U+FFFD (ToJsonText would throw), so a saved text always reads back.

#include "platform/services/Json.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace zantho {

class RecordJsonWriter {
 public:
  // Replaces what `out` holds, in its room; the text is whole once the writer is gone.
  explicit RecordJsonWriter(std::string& out);
  ~RecordJsonWriter();
  RecordJsonWriter(const RecordJsonWriter&) = delete;
  RecordJsonWriter& operator=(const RecordJsonWriter&) = delete;

  void Write(bool value) { Put(value ? "true" : "false"); }
  void Write(float value);
  void Write(int32_t value) { WriteInteger(value); }
  void Write(int64_t value) { WriteInteger(value); }
  void Write(const std::string& value);

  template <class T>
  void Write(const std::vector<T>& items) {
    Put('[');
    for (size_t i = 0; i < items.size(); ++i) {
      if (i != 0) Put(',');
      Write(items[i]);
    }
    Put(']');
  }

  template <platform::JsonRecord T>
  void Write(const T& record) {
    Put('{');
    bool first = true;
    const_cast<T&>(record).Members([this, &first](const char* name, const auto& member) {
      // Member names are plain identifiers: nothing in them needs escaping.
      const size_t length = std::strlen(name);
      Room(length + 4);
      if (!first) *m_At++ = ',';
      first = false;
      *m_At++ = '"';
      std::memcpy(m_At, name, length);
      m_At += length;
      *m_At++ = '"';
      *m_At++ = ':';
      Write(member);
    });
    Put('}');
  }

 private:
  // Makes room for `bytes` more at m_At. The string is kept at its full length while
  // writing (what lies past m_At is scratch) and cut to the text at the end, so most
  // pieces cost a compare and a copy rather than a string append each.
  void Room(size_t bytes) {
    if (static_cast<size_t>(m_End - m_At) < bytes) Grow(bytes);
  }
  void Grow(size_t bytes);
  void Put(char c) {
    Room(1);
    *m_At++ = c;
  }
  void Put(const char* text) {
    const size_t length = std::strlen(text);
    Room(length);
    std::memcpy(m_At, text, length);
    m_At += length;
  }
  void WriteInteger(int64_t value);

  std::string& m_Out;
  char* m_At;
  char* m_End;
};

// Into `out`, replacing what it held; its room is reused.
template <platform::JsonRecord T>
void WriteRecordJson(const T& record, std::string& out, size_t expectedSize = 0) {
  out.reserve(expectedSize);
  RecordJsonWriter(out).Write(record);
}

template <platform::JsonRecord T>
std::string WriteRecordJson(const T& record, size_t expectedSize = 0) {
  std::string out;
  WriteRecordJson(record, out, expectedSize);
  return out;
}

}  // namespace zantho
