#pragma once
// Comma-separated text as the localisation table ships it: fields holding commas,
// quotes or line breaks are quoted, with quotes doubled; a leading byte-order mark
// is skipped; lines may end in "\n" or "\r\n".

#include <string>
#include <string_view>
#include <vector>

namespace platform {

using CsvRow = std::vector<std::string>;

// The rows of the text. An empty line gives no row. A quote left open at the end
// of the text keeps what was read so far and sets `unterminated` (when given).
std::vector<CsvRow> ParseCsv(std::string_view text, bool* unterminated = nullptr);

}  // namespace platform
