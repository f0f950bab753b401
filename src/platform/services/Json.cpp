#include "platform/services/Json.h"

namespace platform {

std::optional<Json> ParseJson(std::string_view text, std::string* error) {
  Json document = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (document.is_discarded()) {
    if (error != nullptr) {
      // Parse again with exceptions only to recover the parser's message.
      try {
        const Json ignored = Json::parse(text);
        static_cast<void>(ignored);
      } catch (const Json::exception& e) {
        *error = e.what();
      }
    }
    return std::nullopt;
  }
  return document;
}

}  // namespace platform
