#include "zk/store/Store.h"

#include <algorithm>
#include <cmath>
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

constexpr const char* kSelect =
    "SELECT kind, value FROM store_entries WHERE shared = ?1 AND package = ?2 AND key = ?3";
constexpr const char* kUpsert =
    "INSERT OR REPLACE INTO store_entries(shared, package, key, kind, value) VALUES(?1, ?2, ?3, ?4, ?5)";
constexpr const char* kDelete = "DELETE FROM store_entries WHERE shared = ?1 AND package = ?2 AND key = ?3";
constexpr const char* kList =
    "SELECT shared, package, key, kind, value FROM store_entries ORDER BY shared, package, key";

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

}  // namespace

struct Store::Stored {
    std::string kind;
    int columnType = SQLITE_NULL;
    double number = 0;
    std::string text;
};

Store::Store() { startInMemory(); }

Store::~Store() { detach(); }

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
    detach();
    _file.clear();
    const std::string name = file.string();
    std::string reason;
    Attach result = attach(name, reason);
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
        result = attach(name, reason);
    }
    if (result != Attach::Ok) {
        detach();
        engine::Log::error("ST: cannot open database file " + name + " (" + reason +
                           "); the store keeps this session only");
        startInMemory();
        return false;
    }
    _file = file;
    return true;
}

void Store::close() {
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
    if (attach(":memory:", reason) != Attach::Ok) {
        detach();
        engine::Log::error("ST: cannot start a session-only database (" + reason + "); nothing is stored");
    }
}

Store::Attach Store::attach(const std::string& name, std::string& reason) {
    // A damaged file must be recognised before anything is written to it, so the read-only quick
    // check runs before the journal mode (which writes the header) and the schema.
    auto failure = [&](int code, bool schemaError) {
        reason = _db ? sqlite3_errmsg(_db) : sqlite3_errstr(code);
        int primary = code & 0xff;
        bool unreadable = primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || (schemaError && primary == SQLITE_ERROR);
        return unreadable ? Attach::Unreadable : Attach::Failed;
    };
    int rc = sqlite3_open_v2(name.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return failure(rc, false);
    sqlite3_extended_result_codes(_db, 1);
    sqlite3_busy_timeout(_db, 1000);
    // Closing the last connection would copy the write-ahead log into the main file; a file found
    // damaged is closed without that, so it is moved aside exactly as it was found.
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
    sqlite3_db_config(_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL"}) {
        rc = sqlite3_exec(_db, sql, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return failure(rc, false);
    }
    rc = sqlite3_exec(_db, kSchema, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return failure(rc, true);
    // A table of this name with other columns is somebody else's file: the statements do not prepare.
    const std::pair<const char*, sqlite3_stmt**> statements[] = {
        {kSelect, &_select}, {kUpsert, &_upsert}, {kDelete, &_delete}, {kList, &_list}};
    for (auto [sql, statement] : statements) {
        rc = sqlite3_prepare_v3(_db, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
        if (rc != SQLITE_OK) return failure(rc, true);
    }
    return Attach::Ok;
}

void Store::detach() {
    for (sqlite3_stmt** statement : {&_select, &_upsert, &_delete, &_list}) {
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

void Store::warnUnreadable(std::string_view key, std::string_view what) const {
    engine::Log::warning("ST: " + where(key) + " holds " + std::string(what) + "; read as absent");
}

std::optional<Store::Stored> Store::fetch(std::string_view key) const {
    if (!_select) return std::nullopt;
    StatementUse use(_select);
    sqlite3_bind_int(_select, 1, _shared ? 1 : 0);
    bindText(_select, 2, _shared ? std::string_view() : std::string_view(_package));
    bindText(_select, 3, key);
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
    return stored;
}

std::optional<double> Store::getNumber(std::string_view key, std::optional<double> fallback) const {
    std::optional<Stored> stored = fetch(key);
    if (!stored) return fallback;
    if (stored->kind != kindName(Kind::Number) || !isNumeric(stored->columnType)) {
        warnUnreadable(key, describeStored(stored->kind, stored->columnType) + ", not a number");
        return fallback;
    }
    return stored->number;
}

bool Store::setNumber(std::string_view key, double value) {
    if (std::isnan(value)) {
        engine::Log::warning("ST: NaN cannot be stored under " + where(key) + "; the stored value is kept");
        return false;
    }
    return put(key, Kind::Number, &value, nullptr, value);
}

std::optional<json> Store::getTable(std::string_view key) const { return readTable(key, Kind::Table); }

bool Store::setTable(std::string_view key, const json& table) { return writeTable(key, Kind::Table, table); }

std::optional<json> Store::getTableText(std::string_view key) const { return readTable(key, Kind::Text); }

bool Store::setTableText(std::string_view key, const json& table) { return writeTable(key, Kind::Text, table); }

std::optional<json> Store::readTable(std::string_view key, Kind kind) const {
    std::optional<Stored> stored = fetch(key);
    if (!stored) return std::nullopt;
    std::string wanted = kind == Kind::Text ? "a table in text form" : "a table";
    if (stored->kind != kindName(kind)) {
        warnUnreadable(key, describeStored(stored->kind, stored->columnType) + ", not " + wanted);
        return std::nullopt;
    }
    std::optional<json> table;
    if (stored->columnType == SQLITE_TEXT) table = TableText::decode(stored->text);
    if (!table || !table->is_structured()) {
        warnUnreadable(key, "text that is not " + wanted);
        return std::nullopt;
    }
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
    return put(key, kind, nullptr, &*text, table);
}

bool Store::remove(std::string_view key) {
    if (!_delete) return false;
    {
        StatementUse use(_delete);
        sqlite3_bind_int(_delete, 1, _shared ? 1 : 0);
        bindText(_delete, 2, _shared ? std::string_view() : std::string_view(_package));
        bindText(_delete, 3, key);
        if (sqlite3_step(_delete) != SQLITE_DONE) {
            engine::Log::error("ST: cannot remove " + where(key) + ": " + sqlite3_errmsg(_db));
            return false;
        }
    }
    notify(key, Kind::Removed, json());
    return true;
}

bool Store::put(std::string_view key, Kind kind, const double* number, const std::string* text, const json& value) {
    if (!_upsert) {
        engine::Log::error("ST: no database; " + where(key) + " is not stored");
        return false;
    }
    {
        StatementUse use(_upsert);
        sqlite3_bind_int(_upsert, 1, _shared ? 1 : 0);
        bindText(_upsert, 2, _shared ? std::string_view() : std::string_view(_package));
        bindText(_upsert, 3, key);
        bindText(_upsert, 4, kindName(kind));
        if (number) {
            sqlite3_bind_double(_upsert, 5, *number);
        } else {
            bindText(_upsert, 5, *text);
        }
        if (sqlite3_step(_upsert) != SQLITE_DONE) {
            engine::Log::error("ST: cannot store " + where(key) + ": " + sqlite3_errmsg(_db) +
                               "; the stored value is kept");
            return false;
        }
    }
    notify(key, kind, value);
    return true;
}

void Store::notify(std::string_view key, Kind kind, const json& value) const {
    if (!_observer) return;
    _observer(Entry{_shared, _shared ? std::string() : _package, std::string(key), kind, value});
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
