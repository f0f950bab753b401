/*
 * Keeps string pairs in a working dictionary and copies them to and from two parallel arrays for
 * saving. Numbers are parsed from their text on each read, and changes reach the arrays only when
 * PrepareArray runs.
 */
#include "progress/DictionarySaver.h"

#include "data/NumberText.h"
#include "platform/services/Log.h"

namespace zantho {

std::optional<std::string> DictionarySaver::GetValue(std::string_view key) const {
  const auto it = m_Dict.find(key);
  if (it == m_Dict.end()) return std::nullopt;
  return it->second;
}

int DictionarySaver::GetInt(std::string_view key) const {
  const auto it = m_Dict.find(key);
  return it == m_Dict.end() ? 0 : ParseIntOrZero(it->second);
}

float DictionarySaver::GetFloat(std::string_view key) const {
  const auto it = m_Dict.find(key);
  return it == m_Dict.end() ? 0.0f : ParseFloatOrZero(it->second);
}

// Despite the name, an existing key gets its value replaced.
void DictionarySaver::TryAdd(std::string_view key, std::string value) {
  // A key already there is looked up as it is: a counter raised in play makes no key text.
  if (const auto it = m_Dict.find(key); it != m_Dict.end()) {
    it->second = std::move(value);
    return;
  }
  m_Dict[std::string(key)] = std::move(value);
}

void DictionarySaver::ParseFromArray() {
  m_Dict.clear();
  // Pairs match by index only, so unequal arrays leave the dictionary empty.
  if (Keys.size() != Values.size()) {
    platform::Log::Error("this.Keys.Length != this.Values.Length");
    return;
  }
  // A key listed twice ends with its later value.
  for (size_t i = 0; i < Keys.size(); ++i) m_Dict[Keys[i]] = Values[i];
}

void DictionarySaver::PrepareArray() {
  Keys.clear();
  Values.clear();
  Keys.reserve(m_Dict.size());
  Values.reserve(m_Dict.size());
  for (const auto& [key, value] : m_Dict) {
    Keys.push_back(key);
    Values.push_back(value);
  }
}

}  // namespace zantho
