#pragma once

#include <map>
#include <string>
#include <vector>

struct sqlite3;

// A thin connection to one SQLite file in the writable directory. Every statement is prepared with its
// texts bound as parameters; table names are the program's own and go in as quoted identifiers. Each
// change runs in a transaction of its own, and the file keeps its last commit whenever the process dies.
class DBUtil {
public:
    using Row = std::map<std::string, std::string>;
    using Parameters = std::vector<std::string>;

    explicit DBUtil(std::string fileName);
    // The owner closes the connection first.
    virtual ~DBUtil();
    DBUtil(const DBUtil&) = delete;
    DBUtil& operator=(const DBUtil&) = delete;

    // Opens the file after its full integrity check; damage confined to an index is logged and mended from the
    // rows, any other damage is logged, kept aside and replaced by a new file, a read-only one (or one in a
    // folder that cannot be written) is logged and read as it is. One that cannot be read for a reason that may
    // pass (a lock another program holds, an I/O error) is logged, left as it is, and not opened.
    bool openDB();
    void closeDB();
    bool isReadOnly() const;
    const std::string& filePath() const { return path; }

    bool isExistTableByName(const std::string& name);
    void createTable(const std::string& statement, const std::string& name);
    int insertData(const std::string& statement, const Parameters& parameters);
    int updateData(const std::string& statement, const Parameters& parameters);
    int deleteData(const std::string& statement, const Parameters& parameters);
    int deleteTable(const std::string& statement, const std::string& name);
    // Every result row in order; on an error the rows read so far. `result`, when given, receives SQLite's code.
    std::vector<Row> searchData(const std::string& statement, const Parameters& parameters = {}, int* result = nullptr);
    int searchDataCount(const std::string& statement, const Parameters& parameters = {});

    int beginTransaction();
    // Commits when `code` is 0 and rolls back otherwise.
    int comitTransaction(int code);

    // "name" with inner quotes doubled.
    static std::string quoteIdentifier(const std::string& name);

private:
    enum class Health { Sound, Damaged, Unknown };

    bool openFile(const std::string& name, int flags);
    Health checkHealth();
    // Runs one statement to its end; the SQLite code, with a failure logged by `message` (a format that takes
    // the code and SQLite's text).
    int run(const std::string& statement, const Parameters& parameters, const char* message);
    int change(const std::string& statement, const Parameters& parameters, const char* message);
    void logError(const char* message, int code);

    std::string fileName;
    std::string path;
    sqlite3* db = nullptr;
};
