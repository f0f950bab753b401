#pragma once
// A string-to-string store saved as two parallel arrays. All reads and writes go
// through the working dictionary; PrepareArray and ParseFromArray move it to and
// from the saved arrays around a save and a load.

#include "data/OrderedDictionary.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zantho {

// Enumerates in insertion order, which the saved arrays keep.
using StringDictionary = OrderedDictionary<std::string, std::string>;

class DictionarySaver {
 public:
  std::vector<std::string> Keys;
  std::vector<std::string> Values;

  template <class V>
  void Members(V&& v) {
    v("Keys", Keys);
    v("Values", Values);
  }

  std::optional<std::string> GetValue(std::string_view key) const;
  // 0 when the key is missing or its text is not a decimal integer.
  int GetInt(std::string_view key) const;
  // 0 when the key is missing or its text is not a number.
  float GetFloat(std::string_view key) const;
  void TryAdd(std::string_view key, std::string value);

  const StringDictionary& Dict() const { return m_Dict; }

  void ParseFromArray();
  void PrepareArray();

 private:
  StringDictionary m_Dict;
};

}  // namespace zantho
