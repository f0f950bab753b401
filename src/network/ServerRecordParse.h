#pragma once
// Reading a server record from a response text: a JSON object fills the record, JSON
// null is an empty result, anything else is a parse error. Members of the wrong type keep
// their defaults; their names go to `wrongTypes` when it is given.

#include "platform/services/Json.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zantho {

enum class RecordParse { Parsed, Empty, Error };

template <class T>
RecordParse ParseServerRecord(std::string_view text, T& out, std::string* error = nullptr,
                              std::vector<std::string>* wrongTypes = nullptr) {
  const std::optional<platform::Json> json = platform::ParseJson(text, error);
  if (!json) return RecordParse::Error;
  if (json->is_null()) return RecordParse::Empty;
  if (!json->is_object() || !platform::FromJson(*json, out, wrongTypes)) {
    if (error != nullptr) *error = "not a JSON object";
    return RecordParse::Error;
  }
  return RecordParse::Parsed;
}

}  // namespace zantho
