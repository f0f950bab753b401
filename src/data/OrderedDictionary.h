#pragma once
// A dictionary that enumerates its entries in the order they were added, as the game's
// tables are shown in their row order (the skill list follows the skill table).

#include <cstddef>
#include <map>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

namespace zantho {

template <class Key, class Value>
class OrderedDictionary {
 public:
  using value_type = std::pair<Key, Value>;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  iterator begin() { return m_Entries.begin(); }
  iterator end() { return m_Entries.end(); }
  const_iterator begin() const { return m_Entries.begin(); }
  const_iterator end() const { return m_Entries.end(); }
  size_t size() const { return m_Entries.size(); }
  bool empty() const { return m_Entries.empty(); }
  void clear() {
    m_Entries.clear();
    m_Index.clear();
  }

  template <class K>
  iterator find(const K& key) {
    const auto it = m_Index.find(key);
    return it == m_Index.end() ? end() : begin() + static_cast<std::ptrdiff_t>(it->second);
  }
  template <class K>
  const_iterator find(const K& key) const {
    const auto it = m_Index.find(key);
    return it == m_Index.end() ? end() : begin() + static_cast<std::ptrdiff_t>(it->second);
  }
  template <class K>
  bool contains(const K& key) const {
    return m_Index.find(key) != m_Index.end();
  }
  // Only for keys known to be present (tests and checked callers); a missing key is a bug.
  template <class K>
  const Value& at(const K& key) const {
    const auto it = find(key);
    if (it == end()) throw std::out_of_range("OrderedDictionary::at");
    return it->second;
  }

  // Adds the entry unless the key is there already; the flag tells which happened.
  // Arguments are taken by reference, so emplace(v.Key, std::move(v)) reads the key first.
  template <class K, class V>
  std::pair<iterator, bool> emplace(K&& key, V&& value) {
    Key ownKey(std::forward<K>(key));
    if (auto it = find(ownKey); it != end()) return {it, false};
    m_Index.emplace(ownKey, m_Entries.size());
    m_Entries.emplace_back(std::move(ownKey), Value(std::forward<V>(value)));
    return {std::prev(end()), true};
  }
  Value& operator[](const Key& key) { return emplace(key, Value{}).first->second; }

 private:
  std::vector<value_type> m_Entries;
  std::map<Key, size_t, std::less<>> m_Index;
};

}  // namespace zantho
