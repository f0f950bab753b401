#pragma once
// The game's log: three levels, a console sink and capture sinks for tests.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

const char* LogLevelName(LogLevel level);
// Parses "info", "warning" or "error" (any case); false when the text names no level.
bool ParseLogLevel(std::string_view text, LogLevel& out);

struct LogLine {
  LogLevel level;
  std::string text;
  bool operator==(const LogLine&) const = default;
};

class Log {
 public:
  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Write(LogLevel level, std::string_view text);

  // Lines below this level are not printed on the console (captures still see them).
  static void SetConsoleLevel(LogLevel level);
  static void SetConsoleEnabled(bool enabled);

  using Sink = std::function<void(const LogLine&)>;
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
};

// Collects every line written while it lives; tests assert on exact lines.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& Lines() const { return m_Lines; }
  bool Contains(std::string_view text) const;          // a line equal to text
  bool ContainsPrefix(std::string_view prefix) const;  // a line beginning with prefix
  int Count(LogLevel level) const;
  void Clear() { m_Lines.clear(); }

 private:
  std::vector<LogLine> m_Lines;
  int m_SinkId = -1;
};

}  // namespace platform
