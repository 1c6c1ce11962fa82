#pragma once

#include <functional>
#include <string>

namespace engine {

// Writes one line to the log (standard error unless a sink is set).
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The non-stopping assertion: logs "Assert failed: <message>" and goes on.
// Returns the condition so that callers can write `if (!logAssert(p, "...")) return;`.
bool logAssert(bool condition, const char* message);

enum class LogKind { Plain, Assertion, MissingResource };

// Logs that a resource is missing or malformed: "<name>: <what is wrong>". Each pair is logged once.
void logResourceError(const std::string& name, const std::string& what);

// Receives every line before it is written; the test driver uses it to fail on unexpected assertions.
using LogSink = std::function<void(LogKind, const std::string&)>;
void setLogSink(LogSink sink);
// Forgets which resource errors were logged already.
void resetResourceErrorLog();

} // namespace engine
