#pragma once
// Enumeration fields written in scene files by their names ("Center", "PingPong");
// a number is read as well. Specialise for an enumeration with its names table:
//   template <> struct FieldCodec<Pivot> : NamedEnumCodec<Pivot, CONST_PivotNames> {};

#include "platform/core/Fields.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

template <class E, const auto& Names>
struct NamedEnumCodec {
  static Json Encode(const E& value) {
    const auto index = static_cast<std::size_t>(value);
    return index < Names.size() ? Json(std::string(Names[index])) : Json(static_cast<int>(index));
  }
  static bool Decode(const Json& json, E& value) {
    if (json.is_string()) {
      const auto& text = json.template get_ref<const std::string&>();
      for (std::size_t i = 0; i < Names.size(); ++i) {
        if (Names[i] == text) {
          value = static_cast<E>(i);
          return true;
        }
      }
      return false;
    }
    if (json.is_number_integer()) {
      const auto number = json.template get<long long>();
      if (number < 0 || static_cast<std::size_t>(number) >= Names.size()) return false;
      value = static_cast<E>(number);
      return true;
    }
    return false;
  }
};

}  // namespace platform
