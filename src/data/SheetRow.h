#pragma once
// One row of a tab-separated sheet. The row keeps its own copy of its line in a single
// block, with the end of every cell, and hands cells out as views into it: parsing a
// multi-megabyte downloaded table then costs one allocation per row, not one per cell.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zantho {

// A cell: a view into its row, usable wherever the game wants a string (it converts
// to std::string and joins strings with +), so readers stay as plain as with strings.
struct SheetCell : std::string_view {
  SheetCell() = default;
  SheetCell(std::string_view text) : std::string_view(text) {}
  operator std::string() const { return std::string(data(), size()); }
};

inline std::string operator+(std::string left, SheetCell right) { return left.append(right); }
inline std::string operator+(SheetCell left, const std::string& right) {
  return std::string(left).append(right);
}
inline std::string operator+(const char* left, SheetCell right) { return std::string(left).append(right); }
inline std::string operator+(SheetCell left, const char* right) { return std::string(left).append(right); }

class SheetRow {
 public:
  class const_iterator {
   public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = SheetCell;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = SheetCell;

    const_iterator() = default;
    SheetCell operator*() const { return (*m_Row)[m_Index]; }
    SheetCell operator[](difference_type n) const { return (*m_Row)[m_Index + static_cast<size_t>(n)]; }
    const_iterator& operator++() { return ++m_Index, *this; }
    const_iterator operator++(int) {
      const_iterator old = *this;
      return ++m_Index, old;
    }
    const_iterator& operator--() { return --m_Index, *this; }
    const_iterator operator--(int) {
      const_iterator old = *this;
      return --m_Index, old;
    }
    const_iterator& operator+=(difference_type n) { return m_Index += static_cast<size_t>(n), *this; }
    const_iterator& operator-=(difference_type n) { return m_Index -= static_cast<size_t>(n), *this; }
    friend const_iterator operator+(const_iterator it, difference_type n) { return it += n; }
    friend const_iterator operator+(difference_type n, const_iterator it) { return it += n; }
    friend const_iterator operator-(const_iterator it, difference_type n) { return it -= n; }
    friend difference_type operator-(const const_iterator& a, const const_iterator& b) {
      return static_cast<difference_type>(a.m_Index) - static_cast<difference_type>(b.m_Index);
    }
    friend bool operator==(const const_iterator& a, const const_iterator& b) {
      return a.m_Index == b.m_Index;
    }
    friend auto operator<=>(const const_iterator& a, const const_iterator& b) {
      return a.m_Index <=> b.m_Index;
    }

   private:
    friend class SheetRow;
    const_iterator(const SheetRow* row, size_t index) : m_Row(row), m_Index(index) {}
    const SheetRow* m_Row = nullptr;
    size_t m_Index = 0;
  };
  using iterator = const_iterator;
  using value_type = SheetCell;
  using size_type = size_t;

  SheetRow() = default;
  SheetRow(std::initializer_list<std::string_view> cells);
  explicit SheetRow(const std::vector<std::string>& cells);
  // The row of one line whose tabs stand at the given offsets (in order).
  SheetRow(std::string_view line, const uint32_t* tabs, size_t tabCount);

  SheetRow(const SheetRow& other);
  SheetRow& operator=(const SheetRow& other);
  SheetRow(SheetRow&&) noexcept = default;
  SheetRow& operator=(SheetRow&&) noexcept = default;

  size_t size() const { return m_Count; }
  bool empty() const { return m_Count == 0; }
  SheetCell operator[](size_t index) const {
    const uint32_t* ends = Ends();
    const uint32_t begin = index == 0 ? 0 : ends[index - 1] + 1;
    return std::string_view(Text() + begin, ends[index] - begin);
  }
  SheetCell front() const { return (*this)[0]; }
  SheetCell back() const { return (*this)[m_Count - 1]; }
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, m_Count}; }
  std::vector<std::string> ToStrings() const { return {begin(), end()}; }

  friend bool operator==(const SheetRow& a, const SheetRow& b);

 private:
  // The block holds the cell ends (uint32 each) followed by the line's text; cells are
  // separated by one character, so a cell begins one past the previous end.
  const uint32_t* Ends() const { return m_Block.get(); }
  const char* Text() const { return reinterpret_cast<const char*>(m_Block.get() + m_Count); }
  size_t TextSize() const { return m_Count == 0 ? 0 : Ends()[m_Count - 1]; }
  // Makes a block for `count` ends and `textSize` characters; answers where the text goes.
  char* Allocate(size_t count, size_t textSize);
  void Assign(const std::string_view* cells, size_t count);

  std::unique_ptr<uint32_t[]> m_Block;
  uint32_t m_Count = 0;
};

// Prints the cells, for test failure messages.
std::ostream& operator<<(std::ostream& out, const SheetRow& row);

}  // namespace zantho
