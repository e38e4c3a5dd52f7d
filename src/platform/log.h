#pragma once
// One small logger to stderr. Tests can capture what the game logs through a sink.

#include <functional>
#include <string>
#include <string_view>

namespace hexfront {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

namespace Log {

// Messages below this level are dropped (default Info).
void SetLevel(LogLevel level);

// Replaces where messages go (default: stderr); an empty function restores stderr. Returns the
// previous sink so a test can put it back.
using Sink = std::function<void(LogLevel, std::string_view)>;
Sink SetSink(Sink sink);

void Write(LogLevel level, std::string_view message);
inline void Debug(std::string_view m) {
    Write(LogLevel::Debug, m);
}
inline void Info(std::string_view m) {
    Write(LogLevel::Info, m);
}
inline void Warning(std::string_view m) {
    Write(LogLevel::Warning, m);
}
inline void Error(std::string_view m) {
    Write(LogLevel::Error, m);
}

}  // namespace Log
}  // namespace hexfront
