#pragma once
// Writes a record (a type listing its members with Members) as compact JSON text
// straight into a string, without building a document tree first: a large player
// record saves several times faster this way. The text is byte for byte what
// platform::ToJsonText writes for valid records, except that malformed UTF-8 inside a
// string is written as U+FFFD (ToJsonText would throw), so a saved text always reads back.

#include "platform/services/Json.h"

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace zantho {

class RecordJsonWriter {
 public:
  explicit RecordJsonWriter(std::string& out) : m_Out(out) {}

  void Write(bool value) { m_Out += value ? "true" : "false"; }
  void Write(float value);
  void Write(int32_t value) { WriteInteger(value); }
  void Write(int64_t value) { WriteInteger(value); }
  void Write(const std::string& value);

  template <class T>
  void Write(const std::vector<T>& items) {
    m_Out += '[';
    for (size_t i = 0; i < items.size(); ++i) {
      if (i != 0) m_Out += ',';
      Write(items[i]);
    }
    m_Out += ']';
  }

  template <platform::JsonRecord T>
  void Write(const T& record) {
    m_Out += '{';
    bool first = true;
    const_cast<T&>(record).Members([this, &first](const char* name, const auto& member) {
      if (!first) m_Out += ',';
      first = false;
      m_Out += '"';
      m_Out += name;  // member names are plain identifiers
      m_Out += "\":";
      Write(member);
    });
    m_Out += '}';
  }

 private:
  void WriteInteger(int64_t value);

  std::string& m_Out;
};

// Into `out`, replacing what it held; its room is reused.
template <platform::JsonRecord T>
void WriteRecordJson(const T& record, std::string& out, size_t expectedSize = 0) {
  out.clear();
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
