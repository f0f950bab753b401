/*
 * Passes each log line to stderr and to registered sinks. Info, Warning and Error all go through
 * Write, which applies the console settings first and then calls the sinks whatever the level. The
 * settings and sinks sit in one shared state without a lock. LogCapture is such a sink, registered
 * for as long as the object lives.
 */
#include "platform/services/Log.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace platform {
namespace {

struct LogState {
  LogLevel consoleLevel = LogLevel::Info;
  bool consoleEnabled = true;
  int nextSinkId = 1;
  std::map<int, Log::Sink> sinks;
};

// Built on first use, so logging also works while other static objects are being constructed.
LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "info";
}

bool ParseLogLevel(std::string_view text, LogLevel& out) {
  std::string lower(text);
  // The unsigned char parameter matters: tolower is undefined for negative values other than EOF,
  // which a plain char may hold.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  for (LogLevel level : {LogLevel::Info, LogLevel::Warning, LogLevel::Error}) {
    if (lower == LogLevelName(level)) {
      out = level;
      return true;
    }
  }
  return false;
}

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
  LogState& state = State();
  if (state.consoleEnabled && level >= state.consoleLevel) {
    std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(text.size()), text.data());
  }
  if (state.sinks.empty()) return;
  const LogLine line{level, std::string(text)};
  // Copy so that a sink may add or remove sinks while being called.
  const auto sinks = state.sinks;
  for (const auto& [id, sink] : sinks) sink(line);
}

void Log::SetConsoleLevel(LogLevel level) { State().consoleLevel = level; }
void Log::SetConsoleEnabled(bool enabled) { State().consoleEnabled = enabled; }

int Log::AddSink(Sink sink) {
  LogState& state = State();
  // Ids count up and are not reused, so removing an old id twice cannot hit a newer sink.
  const int id = state.nextSinkId++;
  state.sinks.emplace(id, std::move(sink));
  return id;
}

void Log::RemoveSink(int id) { State().sinks.erase(id); }

LogCapture::LogCapture() {
  // The sink holds this object's address, so it must be removed before the object goes away.
  m_SinkId = Log::AddSink([this](const LogLine& line) { m_Lines.push_back(line); });
}

LogCapture::~LogCapture() { Log::RemoveSink(m_SinkId); }

bool LogCapture::Contains(std::string_view text) const {
  return std::any_of(m_Lines.begin(), m_Lines.end(), [&](const LogLine& l) { return l.text == text; });
}

bool LogCapture::ContainsPrefix(std::string_view prefix) const {
  return std::any_of(m_Lines.begin(), m_Lines.end(), [&](const LogLine& l) {
    // substr stops at the end of a shorter line, which then compares unequal; an empty prefix
    // matches any line.
    return std::string_view(l.text).substr(0, prefix.size()) == prefix;
  });
}

int LogCapture::Count(LogLevel level) const {
  return static_cast<int>(
      std::count_if(m_Lines.begin(), m_Lines.end(), [&](const LogLine& l) { return l.level == level; }));
}

}  // namespace platform
