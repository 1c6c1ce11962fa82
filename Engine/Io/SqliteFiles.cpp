#include "Io/SqliteFiles.h"

#include <sqlite3.h>

#include <filesystem>
#include <unistd.h>

namespace engine::sqlitefiles {

namespace {

// The check's first line: "ok", or the first fault it found. It answers with a row even for damage; a failure to
// run at all is about the file's state.
int firstAnswer(sqlite3* db, std::string& answer)
{
    sqlite3_stmt* check = nullptr;
    int code = sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr);
    if (code == SQLITE_OK) {
        code = sqlite3_step(check);
        if (code == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
            answer = text ? text : "";
            code = SQLITE_OK;
        }
    }
    sqlite3_finalize(check);
    return code;
}

IntegrityReport failed(int code)
{
    return {isDamage(code) ? Integrity::Damaged : Integrity::Unknown, code, {}};
}

} // namespace

std::string unlockedUri(const std::string& path)
{
    std::string uri = "file:";
    for (char c : path) {
        if (c == '%')
            uri += "%25";
        else if (c == '?')
            uri += "%3f";
        else if (c == '#')
            uri += "%23";
        else
            uri += c;
    }
    return uri + "?immutable=1";
}

bool isDamage(int code)
{
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

bool folderIsWritable(const std::string& path)
{
    const auto folder = std::filesystem::path(path).parent_path();
    return ::access(folder.empty() ? "." : folder.c_str(), W_OK) == 0;
}

IntegrityReport checkIntegrity(sqlite3* db)
{
    // The full check reads every page and every index entry, which is cheap for a few hundred values.
    std::string answer;
    if (int code = firstAnswer(db, answer); code != SQLITE_OK)
        return failed(code);
    if (answer == "ok")
        return {Integrity::Sound, SQLITE_OK, {}};
    IntegrityReport report{Integrity::Damaged, SQLITE_CORRUPT, answer};
    // Indexes hold nothing of their own: building them again from the rows mends damage confined to them, and a
    // second check tells whether the rows are sound.
    if (int code = sqlite3_exec(db, "REINDEX", nullptr, nullptr, nullptr); code != SQLITE_OK) {
        // A file that cannot be written now may be mended later; a failure for any other reason is the damage.
        const int primary = code & 0xff;
        if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED || primary == SQLITE_READONLY || primary == SQLITE_IOERR
            || primary == SQLITE_FULL || primary == SQLITE_CANTOPEN)
            report.integrity = Integrity::Unknown;
        report.code = code;
        return report;
    }
    if (int code = firstAnswer(db, answer); code != SQLITE_OK) {
        report.integrity = failed(code).integrity;
        report.code = code;
        return report;
    }
    if (answer == "ok")
        report.integrity = Integrity::Repaired;
    return report;
}

} // namespace engine::sqlitefiles
