/*
 * Filters messages by level, escapes them and hands them to the installed sink, or to stderr when
 * there is none. The level and the sink are process-wide state behind two accessor functions, read
 * anew by each Write.
 */
#include "platform/log.h"

#include <cstdio>
#include <utility>

#include "platform/safe_text.h"

namespace hexfront::Log {

namespace {

// A static inside a function is built on first use, so logging works even while other files'
// globals are still being initialized.
LogLevel& CurrentLevel() {
    static LogLevel level = LogLevel::Info;
    return level;
}

Sink& CurrentSink() {
    static Sink sink;
    return sink;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

}  // namespace

void SetLevel(LogLevel level) {
    CurrentLevel() = level;
}

Sink SetSink(Sink sink) {
    return std::exchange(CurrentSink(), std::move(sink));
}

void Write(LogLevel level, std::string_view message) {
    if (static_cast<int>(level) < static_cast<int>(CurrentLevel())) {
        return;
    }
    // A message may quote a file's bytes; what reaches the log is valid text all the same.
    const std::string text = EscapedText(message);
    if (const Sink& sink = CurrentSink()) {
        sink(level, text);
        return;
    }
    // The explicit length prints the text without relying on a terminator.
    std::fprintf(stderr, "[hexfront %s] %.*s\n", LevelName(level), static_cast<int>(text.size()),
                 text.data());
}

}  // namespace hexfront::Log
