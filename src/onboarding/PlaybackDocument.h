#pragma once
// Reading a stored session record (the replay snapshot or the victory record) back.

#include "platform/services/Json.h"
#include "platform/services/Log.h"

#include <string>
#include <string_view>

namespace zantho {

// The record in `text`; an empty or unreadable text gives an empty record, with a warning.
template <class Record>
Record ReadPlaybackDocument(std::string_view text) {
  if (text.empty()) {
    platform::Log::Warning("replayStr == string.Empty=" + std::string(text));
    return Record{};
  }
  Record record;
  const auto json = platform::ParseJson(text);
  if (!json || !platform::FromJson(*json, record)) {
    platform::Log::Warning("null == data");
    return Record{};
  }
  return record;
}

}  // namespace zantho
