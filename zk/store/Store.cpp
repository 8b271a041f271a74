#include "zk/store/Store.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <ctime>
#include <sstream>
#include <system_error>

#include <sqlite3.h>

#include "engine/Log.h"
#include "zk/store/TableText.h"

namespace zk {
namespace {

using nlohmann::json;

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS store_entries("
    " shared INTEGER NOT NULL,"
    " package TEXT NOT NULL,"
    " key TEXT NOT NULL,"
    " kind TEXT NOT NULL,"
    " value,"
    " PRIMARY KEY(shared, package, key)) WITHOUT ROWID";

// Copies of stored values that could not be read, kept before anything replaces them.
constexpr const char* kKeptSchema =
    "CREATE TABLE IF NOT EXISTS store_kept("
    " kept_at TEXT NOT NULL,"
    " shared INTEGER NOT NULL,"
    " package TEXT NOT NULL,"
    " key TEXT NOT NULL,"
    " kind TEXT,"
    " value)";

// A list written entry by entry (setListFromTexts) keeps its entries here, one row each at
// its position 0, 1, ...; its row in store_entries has the kind "list" and the number of
// entries as its value. Writing one changed entry then writes one small row, not the list.
// The table has row ids, its positions in an index beside it: a row of a table with row ids
// keeps up to about a page of text in its own page, where a table without them (an index)
// keeps only about a quarter of a page there and the rest in pages of its own, so that an
// entry of a few kB changed would write two to four pages to the log instead of one.
constexpr const char* kListColumnsSql =
    "(shared INTEGER NOT NULL,"
    " package TEXT NOT NULL,"
    " key TEXT NOT NULL,"
    " pos INTEGER NOT NULL,"
    " value,"
    " UNIQUE(shared, package, key, pos))";
const std::string kListSchema = std::string("CREATE TABLE IF NOT EXISTS store_list_entries") + kListColumnsSql;
// Files of an earlier version made the table without row ids; it is made again with them,
// its rows as they were, in one transaction.
const std::string kListRebuild = std::string("BEGIN IMMEDIATE;"
                                             "CREATE TABLE store_list_entries_rebuilt") +
                                 kListColumnsSql +
                                 ";"
                                 "INSERT INTO store_list_entries_rebuilt(shared, package, key, pos, value)"
                                 " SELECT shared, package, key, pos, value FROM store_list_entries;"
                                 "DROP TABLE store_list_entries;"
                                 "ALTER TABLE store_list_entries_rebuilt RENAME TO store_list_entries;"
                                 "COMMIT";
constexpr const char* kListKind = "list";

// The columns of each table of a store file, in order: a file with other tables or other
// columns belongs to another program.
constexpr const char* kEntriesColumns = "shared,package,key,kind,value";
constexpr const char* kKeptColumns = "kept_at,shared,package,key,kind,value";
constexpr const char* kListColumns = "shared,package,key,pos,value";

constexpr const char* kSelect =
    "SELECT kind, value FROM store_entries WHERE shared = ?1 AND package = ?2 AND key = ?3";
constexpr const char* kUpsert =
    "INSERT OR REPLACE INTO store_entries(shared, package, key, kind, value) VALUES(?1, ?2, ?3, ?4, ?5)";
constexpr const char* kDelete = "DELETE FROM store_entries WHERE shared = ?1 AND package = ?2 AND key = ?3";
constexpr const char* kList =
    "SELECT shared, package, key, kind, value FROM store_entries ORDER BY shared, package, key";
// The same value of the same key is kept once, however often it is read.
constexpr const char* kKeep =
    "INSERT INTO store_kept(kept_at, shared, package, key, kind, value)"
    " SELECT ?4, e.shared, e.package, e.key, e.kind, e.value FROM store_entries e"
    " WHERE e.shared = ?1 AND e.package = ?2 AND e.key = ?3 AND NOT EXISTS("
    "  SELECT 1 FROM store_kept k WHERE k.shared = e.shared AND k.package = e.package AND k.key = e.key"
    "  AND k.kind IS e.kind AND k.value IS e.value)";

constexpr const char* kListRows =
    "SELECT pos, value FROM store_list_entries WHERE shared = ?1 AND package = ?2 AND key = ?3 ORDER BY pos";
constexpr const char* kListPut =
    "INSERT OR REPLACE INTO store_list_entries(shared, package, key, pos, value) VALUES(?1, ?2, ?3, ?4, ?5)";
// An entry the list holds already is changed in its row: a text of the same length is then
// written over the old one in place, and only the database pages whose bytes differ go into
// the log (a replace would free the row's pages and take new ones).
constexpr const char* kListSet =
    "UPDATE store_list_entries SET value = ?5 WHERE shared = ?1 AND package = ?2 AND key = ?3 AND pos = ?4";
// The entries from a position on: all of them from 0.
constexpr const char* kListCut =
    "DELETE FROM store_list_entries WHERE shared = ?1 AND package = ?2 AND key = ?3 AND pos >= ?4";
// A kept copy of a value given as it was read (a list's entries joined into its text).
constexpr const char* kKeepGiven =
    "INSERT INTO store_kept(kept_at, shared, package, key, kind, value)"
    " SELECT ?4, ?1, ?2, ?3, ?5, ?6 WHERE NOT EXISTS("
    "  SELECT 1 FROM store_kept k WHERE k.shared = ?1 AND k.package = ?2 AND k.key = ?3"
    "  AND k.kind IS ?5 AND k.value IS ?6)";

// Resets a cached statement when a call is done with it, whatever way the call leaves.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) : _statement(statement) {}
    ~StatementUse() {
        sqlite3_reset(_statement);
        sqlite3_clear_bindings(_statement);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* _statement;
};

void bindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // A null pointer would bind SQL NULL; an empty text must stay an empty text.
    sqlite3_bind_text(statement, index, text.data() ? text.data() : "", static_cast<int>(text.size()), SQLITE_STATIC);
}

// Binds a key and its namespace to the parameters 1 to 3 of a statement.
void bindKey(sqlite3_stmt* statement, bool shared, std::string_view package, std::string_view key) {
    sqlite3_bind_int(statement, 1, shared ? 1 : 0);
    bindText(statement, 2, shared ? std::string_view() : package);
    bindText(statement, 3, key);
}

// The name a list is known by in memory: its namespace and key.
std::string listId(bool shared, std::string_view package, std::string_view key) {
    std::string id(shared ? "1" : "0");
    if (!shared) id += package;
    id += '\0';
    id += key;
    return id;
}

// Runs a statement without parameters or rows (a transaction's begin or end) and makes it
// ready to run again.
bool step(sqlite3_stmt* statement) {
    StatementUse use(statement);
    return sqlite3_step(statement) == SQLITE_DONE;
}

std::string columnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

bool isNumeric(int columnType) { return columnType == SQLITE_INTEGER || columnType == SQLITE_FLOAT; }

// What a stored value is, in words, for the warning about a read of the wrong kind.
std::string describeStored(const std::string& kind, int columnType) {
    if (kind == "number") return isNumeric(columnType) ? "a number" : "a number entry whose value is not a number";
    if (kind == "table") return "a table";
    if (kind == "text") return "a table in text form";
    return "a value of unknown kind \"" + kind + "\"";
}

std::string withSuffix(const std::filesystem::path& file, std::string_view suffix) {
    return file.string() + std::string(suffix);
}

// Whether the program may write the file or folder. One that nobody may write (chmod a-w) counts
// as read-only even for a user the system lets write anything.
bool writable(const std::filesystem::path& path) {
    std::error_code error;
    const auto permissions = std::filesystem::status(path, error).permissions();
    using std::filesystem::perms;
    const bool anyWrite = (permissions & (perms::owner_write | perms::group_write | perms::others_write)) != perms::none;
    return !error && anyWrite && ::access(path.c_str(), W_OK) == 0;
}

// A file name as an SQLite URI: every byte that is not plainly safe is percent-encoded, so no
// character of the path can be read as a URI parameter.
std::string fileUri(const std::filesystem::path& file) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (unsigned char c : file.string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 15];
        }
    }
    return uri;
}

std::string utcNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

// Runs one query and joins the first column of its rows with commas.
std::string joinedColumn(sqlite3* db, const char* sql, int& rc) {
    sqlite3_stmt* statement = nullptr;
    rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc != SQLITE_OK) return {};
    std::string joined;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) joined += (joined.empty() ? "" : ",") + columnText(statement, 0);
    sqlite3_finalize(statement);
    if (rc == SQLITE_DONE) rc = SQLITE_OK;
    return joined;
}

}  // namespace

struct Store::Stored {
    std::string kind;
    int columnType = SQLITE_NULL;
    double number = 0;
    std::string text;
    // A list kept entry by entry reads as a table whose text is its entries joined; whole is
    // false when its rows are not the entries 0 to n - 1 its count names (the text is then cut
    // after the last entry in order, and reads as damaged).
    bool list = false;
    bool whole = false;
    std::vector<std::string> entries;
};

Store::Store() { startInMemory(); }

Store::~Store() {
    flush();
    detach();
}

std::string_view Store::kindName(Kind kind) {
    switch (kind) {
        case Kind::Number: return "number";
        case Kind::Table: return "table";
        case Kind::Text: return "text";
        case Kind::Removed: return "removed";
        case Kind::Unreadable: return "unreadable";
    }
    return "unreadable";
}

bool Store::open(const std::filesystem::path& file) {
    flush();
    detach();
    _file.clear();
    _readOnly = false;
    const std::string name = file.string();
    std::string reason;
    bool readOnly = false;
    if (!usable(file, readOnly, reason)) {
        engine::Log::error("ST: " + name + " cannot be a store file: " + reason);
        startInMemory();
        return false;
    }
    Attach result = attach(name, readOnly, reason);
    if (result == Attach::Unreadable && readOnly) {
        detach();
        engine::Log::error("ST: database file " + name + " cannot be read (" + reason +
                           ") and is read-only, so it is left as it is; the store keeps this session only");
        startInMemory();
        return false;
    }
    if (result == Attach::Unreadable) {
        detach();
        std::optional<std::filesystem::path> aside = moveAside(file);
        if (!aside) {
            engine::Log::error("ST: database file " + name + " cannot be read (" + reason +
                               ") and could not be moved aside; the store keeps this session only");
            startInMemory();
            return false;
        }
        engine::Log::warning("ST: database file " + name + " cannot be read (" + reason + "); moved it to " +
                             aside->string() + " and started a fresh one");
        result = attach(name, false, reason);
    }
    if (result != Attach::Ok) {
        detach();
        engine::Log::error("ST: cannot open database file " + name + " (" + reason +
                           "); the store keeps this session only");
        startInMemory();
        return false;
    }
    _file = file;
    _readOnly = readOnly;
    return true;
}

bool Store::usable(const std::filesystem::path& file, bool& readOnly, std::string& reason) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path absolute = fs::absolute(file, error);
    const fs::file_status status = fs::status(absolute, error);
    if (fs::is_directory(status)) {
        reason = "it is a folder";
        return false;
    }
    const fs::path folder = absolute.parent_path();
    const fs::file_status folderStatus = fs::status(folder, error);
    if (!fs::exists(folderStatus)) {
        reason = "its folder " + folder.string() + " does not exist";
        return false;
    }
    if (!fs::is_directory(folderStatus)) {
        reason = folder.string() + " is not a folder";
        return false;
    }
    const bool exists = fs::exists(status);
    if (exists && !fs::is_regular_file(status)) {
        reason = "it is not a regular file";
        return false;
    }
    const bool folderWritable = writable(folder);
    if (!exists && !folderWritable) {
        reason = "there is no such file and its folder " + folder.string() + " is read-only";
        return false;
    }
    // A file that cannot be written, or one in a folder where its write-ahead log cannot be made,
    // is read as it is and never written.
    readOnly = exists && (!writable(absolute) || !folderWritable);
    return true;
}
void Store::close() {
    flush();
    detach();
    _file.clear();
    startInMemory();
}

void Store::setPackage(std::string name) {
    _package = std::move(name);
    _shared = false;
}

void Store::startInMemory() {
    std::string reason;
    if (attach(":memory:", false, reason) != Attach::Ok) {
        detach();
        engine::Log::error("ST: cannot start a session-only database (" + reason + "); nothing is stored");
    }
}

Store::Attach Store::attach(const std::string& name, bool readOnly, std::string& reason) {
    // A damaged file, or another program's, must be recognised before anything is written to it,
    // so the read-only checks run before the journal mode (which writes the header) and the schema.
    auto failure = [&](int code, bool schemaError) {
        reason = _db ? sqlite3_errmsg(_db) : sqlite3_errstr(code);
        int primary = code & 0xff;
        bool unreadable = primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || (schemaError && primary == SQLITE_ERROR);
        return unreadable ? Attach::Unreadable : Attach::Failed;
    };
    int rc;
    if (readOnly) {
        // Without a write-ahead log beside it the file is read as unchanging: no lock or
        // shared-memory file has to be made next to it.
        std::error_code error;
        const bool hasLog = std::filesystem::exists(withSuffix(name, "-wal"), error);
        const std::string uri = fileUri(std::filesystem::absolute(name, error)) + (hasLog ? "?mode=ro" : "?mode=ro&immutable=1");
        rc = sqlite3_open_v2(uri.c_str(), &_db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    } else {
        rc = sqlite3_open_v2(name.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    }
    if (rc != SQLITE_OK) return failure(rc, false);
    sqlite3_extended_result_codes(_db, 1);
    sqlite3_busy_timeout(_db, 1000);
    // Closing the last connection would copy the write-ahead log into the main file; a file found
    // damaged or foreign is closed without that, so it is moved aside exactly as it was found.
    sqlite3_db_config(_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    sqlite3_stmt* check = nullptr;
    rc = sqlite3_prepare_v2(_db, "PRAGMA quick_check", -1, &check, nullptr);
    if (rc != SQLITE_OK) return failure(rc, false);
    std::string verdict;
    while ((rc = sqlite3_step(check)) == SQLITE_ROW) {
        if (verdict.empty()) verdict = columnText(check, 0);
    }
    sqlite3_finalize(check);
    if (rc != SQLITE_DONE) return failure(rc, false);
    if (verdict != "ok") {
        // The verdict lists problems on several lines; the log line keeps the start of it.
        std::replace(verdict.begin(), verdict.end(), '\n', ' ');
        reason = "quick check: " + verdict.substr(0, 200);
        return Attach::Unreadable;
    }
    bool hasEntries = false;
    bool hasLists = false;
    if (!ownSchema(hasEntries, hasLists, reason))
        return reason.empty() ? failure(SQLITE_ERROR, false) : Attach::Unreadable;
    sqlite3_db_config(_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    if (readOnly) {
        // Nothing is made or changed; a file without the table is an empty store.
        if (!hasEntries) return Attach::Ok;
        for (auto [sql, statement] : {std::pair{kSelect, &_select}, std::pair{kList, &_list}}) {
            rc = sqlite3_prepare_v3(_db, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
            if (rc != SQLITE_OK) return failure(rc, true);
        }
        // A file written before lists were kept entry by entry has no table for them, and no list.
        if (hasLists) {
            rc = sqlite3_prepare_v3(_db, kListRows, -1, SQLITE_PREPARE_PERSISTENT, &_listRows, nullptr);
            if (rc != SQLITE_OK) return failure(rc, true);
        }
        return Attach::Ok;
    }
    // In WAL mode with normal sync a commit is appended to the log without waiting for the disk:
    // a killed process loses nothing committed (the log is in the system's hands), and a power
    // cut loses at most the commits since the log was last synced, at a checkpoint.
    for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL"}) {
        rc = sqlite3_exec(_db, sql, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return failure(rc, false);
    }
    // A file of an earlier version gets the table of list entries here; its lists stored whole
    // read as they are and are kept entry by entry from their next write on.
    for (const char* sql : {kSchema, kKeptSchema, kListSchema.c_str()}) {
        rc = sqlite3_exec(_db, sql, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return failure(rc, true);
    }
    if (hasLists) rebuildListTable();
    const std::pair<const char*, sqlite3_stmt**> statements[] = {
        {kSelect, &_select},       {kUpsert, &_upsert},   {kDelete, &_delete},
        {kList, &_list},           {kKeep, &_keep},       {kKeepGiven, &_keepGiven},
        {kListRows, &_listRows},   {kListPut, &_listPut}, {kListSet, &_listSet},
        {kListCut, &_listCut},
        {"SAVEPOINT store_list", &_savepoint},            {"RELEASE store_list", &_release},
        {"ROLLBACK TO store_list", &_rollbackTo},         {"BEGIN", &_begin},
        {"COMMIT", &_commit}};
    for (auto [sql, statement] : statements) {
        rc = sqlite3_prepare_v3(_db, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
        if (rc != SQLITE_OK) return failure(rc, true);
    }
    return Attach::Ok;
}

void Store::rebuildListTable() {
    int rc = SQLITE_OK;
    const std::string sql = joinedColumn(
        _db, "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = 'store_list_entries'", rc);
    if (rc != SQLITE_OK || sql.find("WITHOUT ROWID") == std::string::npos) return;
    if (sqlite3_exec(_db, kListRebuild.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK) return;
    // The table as it was still holds every list; only its writes cost more pages.
    engine::Log::warning(std::string("ST: the table of list entries could not be made again: ") + sqlite3_errmsg(_db) +
                         "; it is used as it is");
    if (!sqlite3_get_autocommit(_db)) sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
}

bool Store::ownSchema(bool& hasEntries, bool& hasLists, std::string& reason) const {
    // Only reads: the file is not changed before it is known to be ours.
    reason.clear();
    int rc = SQLITE_OK;
    const std::string others = joinedColumn(
        _db,
        "SELECT name FROM sqlite_master WHERE tbl_name NOT IN ('store_entries', 'store_kept', 'store_list_entries')"
        " ORDER BY name",
        rc);
    if (rc != SQLITE_OK) return false;
    if (!others.empty()) {
        reason = "it is another program's database, holding " + others.substr(0, 200);
        return false;
    }
    const std::pair<const char*, const char*> tables[] = {
        {"store_entries", kEntriesColumns}, {"store_kept", kKeptColumns}, {"store_list_entries", kListColumns}};
    for (auto [table, expected] : tables) {
        const std::string columns =
            joinedColumn(_db, (std::string("SELECT name FROM pragma_table_info('") + table + "')").c_str(), rc);
        if (rc != SQLITE_OK) return false;
        if (table == std::string_view("store_entries")) hasEntries = !columns.empty();
        if (table == std::string_view("store_list_entries")) hasLists = !columns.empty();
        if (!columns.empty() && columns != expected) {
            reason = std::string("it is another program's database: its table ") + table + " has the columns " +
                     columns.substr(0, 200);
            return false;
        }
    }
    return true;
}

void Store::detach() {
    _batch = false;
    _told.clear();
    _lists.clear();
    for (sqlite3_stmt** statement : {&_select, &_upsert, &_delete, &_list, &_keep, &_keepGiven, &_listRows, &_listPut,
                                     &_listSet, &_listCut, &_savepoint, &_release, &_rollbackTo, &_begin, &_commit}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    sqlite3_close(_db);
    _db = nullptr;
}

std::optional<std::filesystem::path> Store::moveAside(const std::filesystem::path& file) const {
    // The -wal and -shm files belong to the damaged file: a fresh database must not replay them, and
    // under the new name they still sit beside it for anyone who wants to recover it.
    constexpr std::string_view kCompanions[] = {"-wal", "-shm", "-journal"};
    for (int n = 1; n <= 10000; ++n) {
        std::filesystem::path aside = withSuffix(file, ".corrupt-" + std::to_string(n));
        std::error_code error;
        bool taken = std::filesystem::exists(aside, error);
        for (std::string_view suffix : kCompanions) {
            taken = taken || std::filesystem::exists(withSuffix(aside, suffix), error);
        }
        if (taken) continue;
        std::filesystem::rename(file, aside, error);
        if (error) {
            engine::Log::error("ST: cannot rename " + file.string() + " to " + aside.string() + ": " + error.message());
            return std::nullopt;
        }
        for (std::string_view suffix : kCompanions) {
            std::filesystem::path companion = withSuffix(file, suffix);
            if (!std::filesystem::exists(companion, error)) continue;
            std::filesystem::rename(companion, withSuffix(aside, suffix), error);
            if (error) {
                // The damaged file is already out of the way; a companion left behind is reported.
                engine::Log::error("ST: cannot rename " + companion.string() + ": " + error.message());
                return std::nullopt;
            }
        }
        return aside;
    }
    engine::Log::error("ST: no free name to move " + file.string() + " aside");
    return std::nullopt;
}

std::string Store::where(std::string_view key) const {
    std::string space = _shared ? "the shared namespace" : "package \"" + _package + "\"";
    return "key \"" + std::string(key) + "\" of " + space;
}

void Store::warnUnreadable(std::string_view key, std::string_view what, const Stored* stored) const {
    std::string kept;
    if (_readOnly) kept = "; the file is read-only, so it stays as it is";
    else if (keepCopy(key, stored)) kept = "; a copy of it is kept in " + keptPlace();
    else kept = "; no copy of it could be kept";
    engine::Log::warning("ST: " + where(key) + " holds " + std::string(what) + "; read as absent" + kept);
}

std::string Store::keptPlace() const {
    return std::string("the table ") + kKeptTable + " of " +
           (_file.empty() ? std::string("this session's store") : _file.string());
}

bool Store::keepAside(std::string_view key) const {
    std::optional<Stored> stored = fetch(key);
    return keepCopy(key, stored ? &*stored : nullptr);
}

bool Store::keepCopy(std::string_view key, const Stored* stored) const {
    if (!_keep) return false;
    const std::string now = utcNow();
    // A value in one row is copied as it is; a list kept entry by entry is kept as the text of
    // its entries joined, as it was read.
    const bool given = stored && stored->list && _keepGiven;
    sqlite3_stmt* keep = given ? _keepGiven : _keep;
    StatementUse use(keep);
    bindKey(keep, _shared, _package, key);
    bindText(keep, 4, now);
    if (given) {
        bindText(keep, 5, kListKind);
        bindText(keep, 6, stored->text);
    }
    if (sqlite3_step(keep) != SQLITE_DONE) {
        engine::Log::error("ST: cannot keep a copy of " + where(key) + ": " + sqlite3_errmsg(_db));
        return false;
    }
    return true;
}

std::optional<json> Store::getLeadingEntries(std::string_view key) const {
    std::optional<Stored> stored = fetch(key);
    if (!stored || stored->columnType != SQLITE_TEXT) return std::nullopt;
    if (stored->kind != kindName(Kind::Table) && stored->kind != kindName(Kind::Text)) return std::nullopt;
    return TableText::decodeLeading(stored->text);
}

std::optional<Store::Stored> Store::fetch(std::string_view key, bool joined) const {
    if (!_select) return std::nullopt;
    StatementUse use(_select);
    bindKey(_select, _shared, _package, key);
    int rc = sqlite3_step(_select);
    if (rc == SQLITE_DONE) return std::nullopt;
    if (rc != SQLITE_ROW) {
        engine::Log::error("ST: cannot read " + where(key) + ": " + sqlite3_errmsg(_db));
        return std::nullopt;
    }
    Stored stored;
    stored.kind = columnText(_select, 0);
    stored.columnType = sqlite3_column_type(_select, 1);
    if (isNumeric(stored.columnType)) {
        stored.number = sqlite3_column_double(_select, 1);
    } else {
        stored.text = columnText(_select, 1);
    }
    if (stored.kind == kListKind) readListEntries(_shared, _package, key, stored, joined);
    return stored;
}

void Store::readListEntries(bool shared, std::string_view package, std::string_view key, Stored& stored,
                            bool joined) const {
    // The row's value is the number of entries.
    const bool counted = stored.columnType == SQLITE_INTEGER && stored.number >= 0;
    const auto count = static_cast<std::size_t>(counted ? stored.number : 0);
    stored.list = true;
    stored.kind = kindName(Kind::Table);
    stored.columnType = SQLITE_TEXT;
    stored.entries.clear();
    bool inOrder = counted && _listRows;
    if (inOrder) {
        StatementUse use(_listRows);
        bindKey(_listRows, shared, package, key);
        int rc;
        while (inOrder && (rc = sqlite3_step(_listRows)) == SQLITE_ROW) {
            inOrder = sqlite3_column_type(_listRows, 0) == SQLITE_INTEGER &&
                      sqlite3_column_int64(_listRows, 0) == static_cast<sqlite3_int64>(stored.entries.size()) &&
                      sqlite3_column_type(_listRows, 1) == SQLITE_TEXT;
            if (inOrder) stored.entries.push_back(columnText(_listRows, 1));
        }
        if (inOrder && rc != SQLITE_DONE) {
            engine::Log::error("ST: cannot read the entries of " + where(key) + ": " + sqlite3_errmsg(_db));
            inOrder = false;
        }
    }
    stored.whole = inOrder && stored.entries.size() == count;
    if (joined) stored.text = joinEntries(stored.entries, stored.whole);
}

std::string Store::joinEntries(const std::vector<std::string>& entries, bool close) {
    std::size_t size = 2 + entries.size();
    for (const std::string& e : entries) size += e.size();
    std::string text;
    text.reserve(size);
    text += '[';
    for (const std::string& e : entries) {
        if (text.size() > 1) text += ',';
        text += e;
    }
    // Entries missing, or out of order, leave the list open: its text reads as cut after the
    // entries that came in order.
    if (close) text += ']';
    return text;
}

std::optional<double> Store::getNumber(std::string_view key, std::optional<double> fallback) const {
    std::optional<Stored> stored = fetch(key);
    if (!stored) return fallback;
    if (stored->kind != kindName(Kind::Number) || !isNumeric(stored->columnType)) {
        warnUnreadable(key, describeStored(stored->kind, stored->columnType) + ", not a number", &*stored);
        return fallback;
    }
    return stored->number;
}

std::optional<int> Store::getWholeNumber(std::string_view key, int min, int max, std::optional<int> fallback) const {
    const std::optional<double> v = getNumber(key);
    if (!v) return fallback;
    if (*v >= min && *v <= max && *v == std::floor(*v)) return static_cast<int>(*v);
    std::ostringstream number;
    number << *v;
    warnUnreadable(key, "the number " + number.str() + ", not a whole number of " + std::to_string(min) + " to " +
                            std::to_string(max), nullptr);
    return fallback;
}

bool Store::setNumber(std::string_view key, double value) {
    if (std::isnan(value)) {
        engine::Log::warning("ST: NaN cannot be stored under " + where(key) + "; the stored value is kept");
        return false;
    }
    const json number = value;
    return put(key, Kind::Number, &value, nullptr, &number);
}

std::optional<json> Store::getTable(std::string_view key) const { return readTable(key, Kind::Table); }

std::optional<json> Store::getTable(std::string_view key, std::vector<std::string>& entryTexts) const {
    return readTable(key, Kind::Table, &entryTexts);
}

bool Store::setTable(std::string_view key, const json& table) { return writeTable(key, Kind::Table, table); }

std::optional<json> Store::getTableText(std::string_view key) const { return readTable(key, Kind::Text); }

bool Store::setTableText(std::string_view key, const json& table) { return writeTable(key, Kind::Text, table); }

bool Store::setTableTextFromText(std::string_view key, std::string text) {
    // Only the observer needs the table itself.
    json table;
    if (_observer) table = TableText::decode(text).value_or(json());
    return put(key, Kind::Text, nullptr, &text, &table);
}

std::optional<std::vector<std::string>> Store::getListEntryTexts(std::string_view key) const {
    std::optional<Stored> stored = fetch(key, false);
    if (!stored || !stored->list || !stored->whole) return std::nullopt;
    return std::move(stored->entries);
}

std::optional<std::string> Store::getStoredText(std::string_view key, Kind kind) const {
    if (kind != Kind::Table && kind != Kind::Text) return std::nullopt;
    std::optional<Stored> stored = fetch(key);
    if (!stored || stored->kind != kindName(kind) || stored->columnType != SQLITE_TEXT) return std::nullopt;
    return std::move(stored->text);
}

std::optional<json> Store::readTable(std::string_view key, Kind kind, std::vector<std::string>* entryTexts) const {
    if (entryTexts) entryTexts->clear();
    std::optional<Stored> stored = fetch(key);
    if (!stored) return std::nullopt;
    std::string wanted = kind == Kind::Text ? "a table in text form" : "a table";
    if (stored->kind != kindName(kind)) {
        warnUnreadable(key, describeStored(stored->kind, stored->columnType) + ", not " + wanted, &*stored);
        return std::nullopt;
    }
    std::optional<json> table;
    if (stored->columnType == SQLITE_TEXT) table = TableText::decode(stored->text);
    if (!table || !table->is_structured()) {
        warnUnreadable(key, (stored->columnType == SQLITE_BLOB ? "a blob, not " : "text that is not ") + wanted,
                       &*stored);
        return std::nullopt;
    }
    // The entries' texts joined are the text just read, so they are the entries of the table.
    if (entryTexts && stored->list && stored->whole && table->is_array() && table->size() == stored->entries.size())
        *entryTexts = std::move(stored->entries);
    return table;
}

bool Store::writeTable(std::string_view key, Kind kind, const json& table) {
    if (!table.is_structured()) {
        engine::Log::warning("ST: a " + std::string(table.type_name()) + " is not a table and is not stored under " +
                             where(key) + "; the stored value is kept");
        return false;
    }
    std::optional<std::string> text = TableText::encode(table);
    if (!text) {
        engine::Log::warning("ST: the table for " + where(key) + " is not stored; the stored value is kept");
        return false;
    }
    return put(key, kind, nullptr, &*text, &table);
}

bool Store::setListFromTexts(std::string_view key, const std::vector<std::string_view>& entries) {
    if (_readOnly) return false;
    if (!_listPut) {
        engine::Log::error("ST: no database; " + where(key) + " is not stored");
        return false;
    }
    const std::string id = listId(_shared, _package, key);
    auto cached = _lists.find(id);
    if (cached == _lists.end()) {
        // Not written entry by entry in this session: what the file holds is read once. A whole
        // list kept entry by entry is compared entry by entry from now on; a value stored in one
        // row (as files of an earlier version hold a list) that is the same list writes nothing,
        // and any other value is replaced by the list's entries, all of them.
        std::optional<Stored> stored = fetch(key, false);
        if (stored && stored->list && stored->whole) {
            cached = _lists.emplace(id, std::move(stored->entries)).first;
        } else if (stored && !stored->list && stored->kind == kindName(Kind::Table) &&
                   stored->columnType == SQLITE_TEXT) {
            std::string joined = "[";
            for (std::string_view e : entries) {
                if (joined.size() > 1) joined += ',';
                joined += e;
            }
            joined += ']';
            if (joined == stored->text) return true;
        }
    }
    const bool whole = cached == _lists.end();
    const std::vector<std::string>* before = whole ? nullptr : &cached->second;
    std::vector<std::size_t> changed;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (whole || i >= before->size() || (*before)[i] != entries[i]) changed.push_back(i);
    const bool countChanged = whole || before->size() != entries.size();
    if (changed.empty() && !countChanged) return true;

    if (!beginBatch()) return false;
    // Several statements are one change: a failure part-way takes back the ones before it.
    const bool several = changed.size() + (countChanged ? 2 : 0) > 1;
    bool ok = !several || step(_savepoint);
    if (ok && countChanged) {
        // Every entry from the new end on goes (all of them when the list is written whole).
        StatementUse use(_listCut);
        bindKey(_listCut, _shared, _package, key);
        sqlite3_bind_int64(_listCut, 4, static_cast<sqlite3_int64>(whole ? 0 : entries.size()));
        ok = sqlite3_step(_listCut) == SQLITE_DONE;
    }
    auto writeEntry = [&](sqlite3_stmt* statement, std::size_t i) {
        StatementUse use(statement);
        bindKey(statement, _shared, _package, key);
        sqlite3_bind_int64(statement, 4, static_cast<sqlite3_int64>(i));
        bindText(statement, 5, entries[i]);
        return sqlite3_step(statement) == SQLITE_DONE;
    };
    for (std::size_t i : changed) {
        if (!ok) break;
        // A row the list holds is changed where it is (should it be missing after all, it is
        // put in); a new one is put in.
        if (!whole && i < before->size()) {
            ok = writeEntry(_listSet, i);
            if (ok && sqlite3_changes(_db) > 0) continue;
        }
        if (ok) ok = writeEntry(_listPut, i);
    }
    if (ok && countChanged) {
        StatementUse use(_upsert);
        bindKey(_upsert, _shared, _package, key);
        bindText(_upsert, 4, kListKind);
        sqlite3_bind_int64(_upsert, 5, static_cast<sqlite3_int64>(entries.size()));
        ok = sqlite3_step(_upsert) == SQLITE_DONE;
    }
    if (!ok) {
        engine::Log::error("ST: cannot store " + where(key) + ": " + sqlite3_errmsg(_db) + "; the stored value is kept");
        if (several && !sqlite3_get_autocommit(_db)) {
            step(_rollbackTo);
            step(_release);
        }
        _lists.erase(id);
        checkBatch();
        return false;
    }
    if (several) step(_release);

    std::vector<std::string>& kept = whole ? _lists[id] : cached->second;
    kept.resize(entries.size());
    for (std::size_t i : changed) kept[i] = entries[i];
    json value;
    if (_observer) value = TableText::decode(joinEntries(kept, true)).value_or(json());
    notify(key, Kind::Table, value);
    return true;
}

bool Store::remove(std::string_view key) {
    if (_readOnly || !_delete) return false;
    // Removing what is not there changes nothing.
    std::optional<Stored> stored = fetch(key);
    if (!stored) return true;
    if (!beginBatch()) return false;
    {
        StatementUse use(_delete);
        bindKey(_delete, _shared, _package, key);
        if (sqlite3_step(_delete) != SQLITE_DONE) {
            engine::Log::error("ST: cannot remove " + where(key) + ": " + sqlite3_errmsg(_db));
            checkBatch();
            return false;
        }
    }
    dropListEntries(key, stored->list);
    notify(key, Kind::Removed, json());
    return true;
}

void Store::dropListEntries(std::string_view key, bool wasList) {
    _lists.erase(listId(_shared, _package, key));
    if (!wasList || !_listCut) return;
    // The key's row no longer names a list: rows left behind would be read by nothing.
    StatementUse use(_listCut);
    bindKey(_listCut, _shared, _package, key);
    sqlite3_bind_int64(_listCut, 4, 0);
    if (sqlite3_step(_listCut) != SQLITE_DONE)
        engine::Log::error("ST: cannot drop the old entries of " + where(key) + ": " + sqlite3_errmsg(_db));
}

bool Store::put(std::string_view key, Kind kind, const double* number, const std::string* text, const json* value) {
    // A read-only file was said to be so once, when it was opened.
    if (_readOnly) return false;
    if (!_upsert) {
        engine::Log::error("ST: no database; " + where(key) + " is not stored");
        return false;
    }
    // A value written with what the key already holds writes nothing.
    std::optional<Stored> stored = fetch(key);
    if (stored && stored->kind == kindName(kind)) {
        if (number ? isNumeric(stored->columnType) && stored->number == *number
                   : stored->columnType == SQLITE_TEXT && stored->text == *text)
            return true;
    }
    if (!beginBatch()) return false;
    {
        StatementUse use(_upsert);
        bindKey(_upsert, _shared, _package, key);
        bindText(_upsert, 4, kindName(kind));
        if (number) {
            sqlite3_bind_double(_upsert, 5, *number);
        } else {
            bindText(_upsert, 5, *text);
        }
        if (sqlite3_step(_upsert) != SQLITE_DONE) {
            engine::Log::error("ST: cannot store " + where(key) + ": " + sqlite3_errmsg(_db) +
                               "; the stored value is kept");
            checkBatch();
            return false;
        }
    }
    dropListEntries(key, stored && stored->list);
    notify(key, kind, value ? *value : json());
    return true;
}

bool Store::beginBatch() {
    if (_batch) return true;
    if (!_begin || !step(_begin)) {
        engine::Log::error(std::string("ST: cannot begin a transaction: ") + sqlite3_errmsg(_db) +
                           "; nothing is stored");
        return false;
    }
    _batch = true;
    return true;
}

void Store::checkBatch() {
    // Some errors (a full disk, an I/O error) roll the whole transaction back: the writes made
    // since the last flush are gone, and the log says so.
    if (_batch && sqlite3_get_autocommit(_db)) {
        _batch = false;
        _told.clear();
        _lists.clear();
        engine::Log::error("ST: the transaction was rolled back; the writes since the last flush are not stored");
    }
}

bool Store::flush() {
    if (!_batch) return true;
    _batch = false;
    if (_commit && step(_commit)) {
        tell();
        return true;
    }
    _told.clear();
    // What the lists written entry by entry hold is read again from the file.
    _lists.clear();
    engine::Log::error(std::string("ST: cannot commit the writes since the last flush: ") + sqlite3_errmsg(_db) +
                       "; they are not stored");
    if (!sqlite3_get_autocommit(_db)) sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

void Store::notify(std::string_view key, Kind kind, const json& value) {
    ++_changes;
    if (!_observer) return;
    // Told when committed: a change the observer saw is in the file.
    _told.push_back(Entry{_shared, _shared ? std::string() : _package, std::string(key), kind, value});
    if (!_batch) tell();
}

void Store::tell() {
    std::vector<Entry> told = std::move(_told);
    _told.clear();
    if (_observer)
        for (const Entry& entry : told) _observer(entry);
}

std::vector<Store::Entry> Store::entries() const {
    std::vector<Entry> out;
    if (!_list) return out;
    StatementUse use(_list);
    int rc;
    while ((rc = sqlite3_step(_list)) == SQLITE_ROW) {
        Entry entry;
        entry.shared = sqlite3_column_int(_list, 0) != 0;
        entry.package = columnText(_list, 1);
        entry.key = columnText(_list, 2);
        std::string kind = columnText(_list, 3);
        int columnType = sqlite3_column_type(_list, 4);
        std::optional<json> value;
        if (kind == kListKind) {
            Stored stored;
            stored.columnType = columnType;
            if (isNumeric(columnType)) stored.number = sqlite3_column_double(_list, 4);
            readListEntries(entry.shared, entry.package, entry.key, stored);
            value = TableText::decode(stored.text);
            const bool readable = value && value->is_structured();
            entry.kind = readable ? Kind::Table : Kind::Unreadable;
            entry.value = readable ? std::move(*value) : json(stored.text);
            out.push_back(std::move(entry));
            continue;
        }
        if (kind == kindName(Kind::Number) && isNumeric(columnType)) {
            entry.kind = Kind::Number;
            value = sqlite3_column_double(_list, 4);
        } else if ((kind == kindName(Kind::Table) || kind == kindName(Kind::Text)) && columnType == SQLITE_TEXT) {
            entry.kind = kind == kindName(Kind::Table) ? Kind::Table : Kind::Text;
            value = TableText::decode(columnText(_list, 4));
            if (value && !value->is_structured()) value.reset();
        }
        if (!value) {
            entry.kind = Kind::Unreadable;
            if (isNumeric(columnType)) {
                value = sqlite3_column_double(_list, 4);
            } else if (columnType != SQLITE_NULL) {
                value = columnText(_list, 4);
            }
        }
        entry.value = value ? std::move(*value) : json();
        out.push_back(std::move(entry));
    }
    if (rc != SQLITE_DONE) engine::Log::error(std::string("ST: cannot list the store: ") + sqlite3_errmsg(_db));
    return out;
}

Store& ST() {
    static Store store;
    return store;
}

}  // namespace zk
