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
#include <cmath>
#include <cstdint>
#include <limits>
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
concept JsonRecord = requires(T& t) {
  t.Members(json_detail::MemberProbe{});
};

// Floats are written by their shortest decimal form (0.1f as 0.1, not 0.100000001).
inline double FloatForJson(float value) {
  char buffer[32];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
  // Correctly rounded like strtod, without its locale and at a fraction of its cost.
  double number = value;
  std::from_chars(buffer, written.ptr, number);
  return number;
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
    // A number outside the member's range is a wrong value, not one to wrap or truncate.
    if (json.is_number_float()) {
      // [-2^digits, 2^digits) holds exactly the reals whose whole part fits T (for
      // int64, comparing with (double)INT64_MAX would let 2^63 through).
      const double whole = std::trunc(json.get<double>());
      const double limit = std::ldexp(1.0, std::numeric_limits<T>::digits);
      if (!(whole >= (std::is_signed_v<T> ? -limit : 0.0) && whole < limit)) return false;
      value = static_cast<T>(whole);
    } else if (json.is_number_unsigned()) {
      const auto whole = json.get<uint64_t>();
      if (whole > static_cast<uint64_t>(std::numeric_limits<T>::max())) return false;
      value = static_cast<T>(whole);
    } else if (json.is_number_integer()) {
      const auto whole = json.get<int64_t>();
      if (std::is_unsigned_v<T> && whole < 0) return false;
      if constexpr (std::is_signed_v<T>) {
        if (whole < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
            whole > static_cast<int64_t>(std::numeric_limits<T>::max())) {
          return false;
        }
      } else if (static_cast<uint64_t>(whole) > static_cast<uint64_t>(std::numeric_limits<T>::max())) {
        return false;
      }
      value = static_cast<T>(whole);
    } else {
      return false;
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
// Text that is not valid UTF-8 is written with replacement characters rather than failing.
template <class T>
std::string ToJsonText(const T& value) {
  return ToJson(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace platform
