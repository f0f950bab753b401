#pragma once
// JSON records. A record lists its saved members once, in declaration order:
//
//   struct Pair {
//     std::string Key; int Number = 0;
//     template <class V> void Members(V&& v) { v("Key", Key); v("Number", Number); }
//   };
//
// Writing keeps that order; reading leaves absent members at their defaults,
// ignores unknown members, and keeps the default of a member whose JSON has the
// wrong type (each such member is reported back to the caller).

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace platform {

using Json = nlohmann::ordered_json;

// Parses a whole document; nothing (and the parser's message in error) when it is not JSON.
std::optional<Json> ParseJson(std::string_view text, std::string* error = nullptr);

namespace json_detail {
struct MemberProbe {
  template <class U>
  void operator()(const char*, U&) const {}
};
}  // namespace json_detail

template <class T>
concept JsonRecord = requires(T& t) { t.Members(json_detail::MemberProbe{}); };

// Floats are written by their shortest decimal form (0.1f as 0.1, not 0.100000001).
inline double FloatForJson(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer - 1, value);
  *result.ptr = '\0';
  return std::strtod(buffer, nullptr);
}

template <class T>
Json ToJson(const T& value);

namespace json_detail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

struct Writer {
  Json& out;
  template <class U>
  void operator()(const char* name, const U& member) {
    out[name] = ToJson(member);
  }
};

}  // namespace json_detail

template <class T>
Json ToJson(const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return Json(value);
  } else if constexpr (std::is_same_v<T, float>) {
    return Json(FloatForJson(value));
  } else if constexpr (std::is_arithmetic_v<T>) {
    return Json(value);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return Json(value);
  } else if constexpr (json_detail::IsVector<T>::value) {
    Json array = Json::array();
    for (const auto& item : value) array.push_back(ToJson(item));
    return array;
  } else {
    static_assert(JsonRecord<T>, "type is not a JSON record");
    Json object = Json::object();
    const_cast<T&>(value).Members(json_detail::Writer{object});
    return object;
  }
}

// Reads into value; false when the JSON has the wrong type (value is then left as it was).
// `problems` gathers the names of members that were skipped for their type.
template <class T>
bool FromJson(const Json& json, T& value, std::vector<std::string>* problems = nullptr);

namespace json_detail {

struct Reader {
  const Json& in;
  std::vector<std::string>* problems;
  template <class U>
  void operator()(const char* name, U& member) {
    const auto it = in.find(name);
    if (it == in.end()) return;
    if (!FromJson(*it, member, problems) && problems != nullptr) problems->emplace_back(name);
  }
};

}  // namespace json_detail

template <class T>
bool FromJson(const Json& json, T& value, std::vector<std::string>* problems) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!json.is_boolean()) return false;
    value = json.get<bool>();
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!json.is_number()) return false;
    value = json.get<T>();
  } else if constexpr (std::is_integral_v<T>) {
    if (!json.is_number()) return false;
    if (json.is_number_float()) {
      value = static_cast<T>(json.get<double>());
    } else {
      value = json.get<T>();
    }
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (json.is_null()) {
      value.clear();
      return true;
    }
    if (!json.is_string()) return false;
    value = json.get<std::string>();
  } else if constexpr (json_detail::IsVector<T>::value) {
    if (json.is_null()) {
      value.clear();
      return true;
    }
    if (!json.is_array()) return false;
    T items;
    items.reserve(json.size());
    for (const auto& element : json) {
      typename T::value_type item{};
      if (!FromJson(element, item, problems)) return false;
      items.push_back(std::move(item));
    }
    value = std::move(items);
  } else {
    static_assert(JsonRecord<T>, "type is not a JSON record");
    if (!json.is_object()) return false;
    value.Members(json_detail::Reader{json, problems});
  }
  return true;
}

// The record as compact JSON text.
template <class T>
std::string ToJsonText(const T& value) {
  return ToJson(value).dump();
}

}  // namespace platform
