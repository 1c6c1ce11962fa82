/*
 * Sends each line to the optional sink and then to standard error, with resource errors first
 * checked against a set of lines already reported.
 */
#include "Core/Log.h"

#include <cstdarg>
#include <cstdio>
#include <set>
#include <vector>

namespace engine {

namespace {
LogSink& sink()
{
    static LogSink s;
    return s;
}
std::set<std::string>& reported()
{
    static std::set<std::string> r;
    return r;
}

void emit(LogKind kind, const std::string& line)
{
    if (auto& s = sink())
        s(kind, line);
    std::fprintf(stderr, "%s\n", line.c_str());
}
} // namespace

void log(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    // The measuring call uses up its argument list, so it gets a copy and args stays usable for
    // the write. A length of 3 needs 4 bytes with the closing zero.
    va_list copy;
    va_copy(copy, args);
    int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::vector<char> buffer(length > 0 ? length + 1 : 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    va_end(args);
    emit(LogKind::Plain, buffer.data());
}

bool logAssert(bool condition, const char* message)
{
    if (!condition)
        emit(LogKind::Assertion, std::string("Assert failed: ") + (message ? message : ""));
    return condition;
}

void logResourceError(const std::string& name, const std::string& what)
{
    std::string line = name + ": " + what;
    // The key is the whole line, so the same name with a different fault is still logged.
    if (reported().insert(line).second)
        emit(LogKind::MissingResource, line);
}

void setLogSink(LogSink s)
{
    sink() = std::move(s);
}

void resetResourceErrorLog()
{
    reported().clear();
}

} // namespace engine
