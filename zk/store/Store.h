#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

struct sqlite3;
struct sqlite3_stmt;

namespace zk {

// The persistent store: numbers and tables by key, kept across launches in one SQLite database file.
//
// Reaching it: the layers above use the one process-wide instance through zk::ST()
// (`zk::ST().getNumber("NOW_TBLINDEX", 2)`); the program opens it once at start-up with the file in
// the writable folder. Until open() succeeds the store holds a session-only database in memory, so
// tests may use ST() without a file; a test that needs a file makes its own Store and opens a
// temporary path.
//
// Namespaces: a key belongs to the running package (setPackage, called by the package loader), or,
// between setCommon(true) and setCommon(false), to the one namespace shared by all packages. Keys of
// different namespaces never collide; a package with an empty name is a namespace like any other.
//
// Values: a key holds a number, a table, a table in text form, or nothing. Absent is not 0 and not an
// empty table. A table is a nlohmann::json array or object as TableText describes (arrays are dense
// lists, objects with decimal keys are integer-keyed tables whose absent entries stay absent); it comes
// back exactly as it was stored. setTable and setTableText both keep the table as JSON text; the text
// form is the one the host reads back by hand, and each is read only by its own getter. A stored value
// of another kind than the one asked for, or text that is not JSON, reads as absent with one warning
// naming the key; the stored value itself is left as it is, and a copy of it (with its key and the
// time, in UTC) goes into the table "store_kept" of the same file before anything can replace it.
// The same value is kept once however often it is read.
//
// Writes and durability: the writes made since the last flush() are gathered in one open SQLite
// transaction, and flush() commits them together; the program flushes at the end of every frame's
// step, when a location is left, when a popup that owns a snapshot closes, and at its end (close()
// and the destructor flush too). Every read sees the writes made before it, flushed or not. A set
// with the value the key already holds, or a remove of a key that holds nothing, writes nothing
// and tells the observer nothing. A list written with setListFromTexts is kept one row an entry
// (the table "store_list_entries"), so that a write changing one entry of a long list writes
// one small row; it reads back as any table. A file of an earlier version, which kept such a
// list in one row, is read as it is, and the list changes form at its first change.
// The file is in WAL mode with normal sync: a commit is appended
// to the log without waiting for the disk. A killed process loses at most the writes not yet
// flushed and never a committed flush, and a flush is never half there (old and new values never
// mix); a power cut or a crash of the system may also lose the last flushes since the log was
// synced (at its checkpoints, every 1000 pages of log or so), but leaves the file whole at an
// earlier flush.
//
// A database file that cannot be read (not a database, damaged, failing the quick check, or another
// program's database: tables or columns that are not the store's) is renamed to "<file>.corrupt-<n>"
// (its -wal and -shm files alongside) exactly as it was found, with a warning, and a fresh file is
// started; nothing is deleted. A file that cannot be written (or whose folder cannot be) is opened
// read-only: it is read, and every write is refused without a word (isReadOnly() tells). A path that
// cannot be a store file (a folder, a missing folder, a folder that is a file, no file in a read-only
// folder) or a file that cannot be opened is left alone: open() says why in one error line and the
// store falls back to a session-only database.
//
// All SQL uses bound parameters; keys and package names are never part of a statement's text.
class Store {
public:
    enum class Kind {
        Number,
        Table,
        Text,        // a table written in text form by setTableText
        Removed,     // only in the observer: the key was removed
        Unreadable,  // only in entries(): the stored value is not of its kind; value is the raw
                     // number or text as found (text possibly not valid UTF-8: dump it leniently)
    };

    struct Entry {
        bool shared = false;  // true: the shared namespace (package is then empty)
        std::string package;
        std::string key;
        Kind kind = Kind::Number;
        nlohmann::json value;  // the number or the table; null for Removed
    };

    // Called for every write that changed a value (set or remove), in order, once it is committed
    // (at the flush that commits it), e.g. for the program's trace.
    using Observer = std::function<void(const Entry&)>;

    Store();
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // Opens (or creates) the database file, replacing the database in use. Returns false when the
    // file could not be used; the store then runs on a session-only database.
    bool open(const std::filesystem::path& file);
    // Closes the file and starts a fresh, empty session-only database.
    void close();
    // The database file in use; empty while the store runs in memory.
    const std::filesystem::path& file() const { return _file; }
    // True when the file in use was opened read-only: nothing is written.
    bool isReadOnly() const { return _readOnly; }

    void setPackage(std::string name);  // also switches back to the package's namespace
    const std::string& package() const { return _package; }
    void setCommon(bool shared) { _shared = shared; }
    bool isCommon() const { return _shared; }

    // The stored number; absent (or not a number) gives the fallback, which may itself be nothing.
    std::optional<double> getNumber(std::string_view key, std::optional<double> fallback = std::nullopt) const;
    // The stored number where a whole number of [min, max] is wanted. Absent gives the fallback; a
    // number out of range or with a fraction (infinity, 1e308, 2^31 for a count) reads as the
    // fallback with one warning, and a copy of it is kept as for every value that cannot be read.
    std::optional<int> getWholeNumber(std::string_view key, int min, int max, std::optional<int> fallback = std::nullopt) const;
    // Stores a number. NaN cannot be kept and is refused with a warning. False when nothing was stored.
    bool setNumber(std::string_view key, double value);

    std::optional<nlohmann::json> getTable(std::string_view key) const;
    // The same; for a list kept entry by entry (setListFromTexts) and read whole, entryTexts
    // also gets the text of each entry as the store holds it (the texts the list was read
    // from, in order), so that a caller keeping texts need not encode them again. It is left
    // empty for any other value.
    std::optional<nlohmann::json> getTable(std::string_view key, std::vector<std::string>& entryTexts) const;
    // The texts of the entries of a list kept entry by entry, in order, when the key holds such
    // a list whole (every entry its count names, in order): for a caller that reads each entry
    // itself. Nothing for any other value; getTable then reads it and says what is wrong. Logs
    // and keeps nothing.
    std::optional<std::vector<std::string>> getListEntryTexts(std::string_view key) const;
    // Stores an array or object; anything else is refused with a warning. False when nothing was stored.
    bool setTable(std::string_view key, const nlohmann::json& table);

    std::optional<nlohmann::json> getTableText(std::string_view key) const;
    bool setTableText(std::string_view key, const nlohmann::json& table);
    // The same for a table given as its text (TableText::encode's output), for a caller that
    // keeps the texts of a table's parts and encodes only those that changed. The text is
    // taken as it is: it must be such output.
    bool setTableTextFromText(std::string_view key, std::string text);

    // The text a table of the kind (Table or Text) is kept as, not read as a table: for a list
    // kept entry by entry, its entries joined, as getTable reads them. For a caller that holds
    // a table's text of its own (TableText::encode's output) and reads the stored table only
    // when the texts differ. Nothing when the key holds no text of that kind. Logs and keeps
    // nothing: the getters do that for a value they cannot read.
    std::optional<std::string> getStoredText(std::string_view key, Kind kind) const;

    // Removes the key's value in the current namespace (of any kind). False on a database error.
    bool remove(std::string_view key);

    // Commits the writes made since the last flush in one transaction. False when they could not
    // be committed (the log says why; they are then not stored).
    bool flush();

    // Stores a list (read back by getTable) given as the text of each of its entries
    // (TableText::encode's output of each), for a caller that keeps the texts of a large list
    // and encodes only its changed entries again. The list is kept entry by entry: only the
    // entries whose text differs from what the key holds are written, so a write that changes
    // one entry of a long list costs one small row. The texts are taken as they are: each must
    // be such output. A key that holds the same list in any form writes nothing.
    bool setListFromTexts(std::string_view key, const std::vector<std::string_view>& entries);

    // For a table whose stored text is cut or damaged part-way: the list of the entries that were
    // complete before the damage (see TableText::decodeLeading). Nothing for a value that is not the
    // text of a list. Logs nothing: getTable has said what is wrong.
    std::optional<nlohmann::json> getLeadingEntries(std::string_view key) const;
    // Keeps a copy of the key's stored value in the table "store_kept", with the time, unless that
    // value is kept already. False when no copy could be kept (the reason is logged).
    bool keepAside(std::string_view key) const;
    // Where keepAside puts its copies, in words for a log line.
    std::string keptPlace() const;
    static constexpr const char* kKeptTable = "store_kept";

    // Every stored value, ordered by namespace (packages by name, then the shared one) and key.
    std::vector<Entry> entries() const;

    void setObserver(Observer observer) { _observer = std::move(observer); }
    // How many writes changed a value since the store was made (for tests and benchmarks).
    std::size_t changeCount() const { return _changes; }

    static std::string_view kindName(Kind kind);

private:
    struct Stored;
    enum class Attach { Ok, Unreadable, Failed };

    static bool usable(const std::filesystem::path& file, bool& readOnly, std::string& reason);
    Attach attach(const std::string& name, bool readOnly, std::string& reason);
    bool ownSchema(bool& hasEntries, bool& hasLists, std::string& reason) const;
    // Makes the table of list entries of an earlier version's file again in the present form.
    void rebuildListTable();
    void detach();
    void startInMemory();
    std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file) const;

    // Reads the key's row; for a list kept entry by entry, its entries too, and (when joined)
    // its text as one table's text, for a caller that reads the list whole.
    std::optional<Stored> fetch(std::string_view key, bool joined = true) const;
    void readListEntries(bool shared, std::string_view package, std::string_view key, Stored& stored,
                         bool joined = true) const;
    static std::string joinEntries(const std::vector<std::string>& entries, bool close);
    void dropListEntries(std::string_view key, bool wasList);
    bool keepCopy(std::string_view key, const Stored* stored) const;
    std::optional<nlohmann::json> readTable(std::string_view key, Kind kind,
                                            std::vector<std::string>* entryTexts = nullptr) const;
    bool writeTable(std::string_view key, Kind kind, const nlohmann::json& table);
    // value is the table or number as given, for the observer; null for a text given as it is.
    bool put(std::string_view key, Kind kind, const double* number, const std::string* text,
             const nlohmann::json* value);
    bool beginBatch();
    void checkBatch();
    void notify(std::string_view key, Kind kind, const nlohmann::json& value);
    void tell();
    void warnUnreadable(std::string_view key, std::string_view what, const Stored* stored) const;
    std::string where(std::string_view key) const;

    sqlite3* _db = nullptr;
    sqlite3_stmt* _select = nullptr;
    sqlite3_stmt* _upsert = nullptr;
    sqlite3_stmt* _delete = nullptr;
    sqlite3_stmt* _list = nullptr;
    sqlite3_stmt* _keep = nullptr;
    sqlite3_stmt* _keepGiven = nullptr;
    sqlite3_stmt* _listRows = nullptr;
    sqlite3_stmt* _listPut = nullptr;
    sqlite3_stmt* _listSet = nullptr;
    sqlite3_stmt* _listCut = nullptr;
    sqlite3_stmt* _savepoint = nullptr;
    sqlite3_stmt* _release = nullptr;
    sqlite3_stmt* _rollbackTo = nullptr;
    sqlite3_stmt* _begin = nullptr;
    sqlite3_stmt* _commit = nullptr;
    std::filesystem::path _file;
    bool _readOnly = false;
    bool _batch = false;  // a transaction is open, holding the writes since the last flush
    std::string _package;
    bool _shared = false;
    Observer _observer;
    std::size_t _changes = 0;
    std::vector<Entry> _told;  // changes for the observer, told when they are committed
    // The entries each list written entry by entry holds, flushed or not (by listId); forgotten
    // whenever the file may hold something else (a write refused or rolled back, another file).
    std::map<std::string, std::vector<std::string>> _lists;
};

// The process-wide store the layers above reach by name.
Store& ST();

}  // namespace zk
