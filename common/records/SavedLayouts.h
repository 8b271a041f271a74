#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/records/LayoutText.h"
#include "common/records/Record.h"

namespace common {

// The saved layouts of the locations and the shared character table, in memory and in
// the store.
//
// A layout is a tree of records whose root stands for the location's world root: its
// child list holds the top-level records. Layouts are kept by a key per location
// ("9" for the home, "1_2" for a floor of the hub), in the store's shared namespace
// under "KORVEL_SAVED_LAYOUT_" + key, apart from the registered layout keys, which always
// hold the shipped tables.
//
// Changes are made to the records at once; markDirty() asks for a store write, which
// happens at most once a frame (flush(), run by the frame listener) and always when a
// location is left (store()); both then commit the store's writes of the frame in one
// transaction, so a crash leaves the previous or the new layout, never a mix. A write
// encodes only the top-level records that changed since the last one (LayoutText), and
// the store keeps a layout record by record and writes only the records whose text is
// not what it holds. When every mark since the last write named the record it changed
// (markChanged), the frame's write compares only the top-level records holding those;
// any other mark, and every write when a location is left, compares every record.
class SavedLayouts {
public:
    static SavedLayouts& instance();

    // The layout for key: the saved one when the store has a readable copy, otherwise
    // (and always when reset is true) a fresh copy of the shipped records.
    RecordPtr open(const std::string& key, const std::vector<RecordPtr>& shipped, bool reset);
    // The same, asking for the shipped records only when they are used (a first visit,
    // a reset, or an unreadable saved copy).
    RecordPtr open(const std::string& key, const std::function<std::vector<RecordPtr>()>& shipped, bool reset);
    // The layout in memory for key, or nullptr.
    RecordPtr get(const std::string& key) const;
    // Forgets the in-memory copies (the store keeps what was written).
    void clearMemory();

    // Asks for the layout to be stored, all of its records compared with what was last
    // written: for a change made anywhere in it.
    void markDirty(const std::string& key);
    // Asks for the layout to be stored after a change to record and its children only; top
    // is the top-level record holding it. A change to any other record must be marked too.
    void markChanged(const std::string& key, const RecordPtr& record, const RecordPtr& top);
    void markRolesDirty() { _rolesDirty = true; }
    bool isDirty(const std::string& key) const;
    // Writes every dirty layout and the character table when dirty, then commits the
    // store's writes (zk::Store::flush).
    void flush();
    // Writes one layout now (and the character table when dirty), then commits.
    void store(const std::string& key);
    // Has the director run flush() at the end of every frame's step, once however often
    // it is called.
    static void flushEveryFrame();
    // How many store writes were asked of the store (for tests of the once-a-frame rule).
    std::size_t writeCount() const { return _writes; }

    // The shared character table KORVEL_NOW_ROLE_CONFIG: every character's record.
    std::vector<RecordPtr>& roles();
    void setRoles(std::vector<RecordPtr> roles);
    // Re-reads the character table from the store.
    void reloadRoles();
    // Writes the character table now.
    void storeRoles();

    static std::string storeKey(const std::string& key) { return "KORVEL_SAVED_LAYOUT_" + key; }
    static constexpr const char* kRoleTableKey = "KORVEL_NOW_ROLE_CONFIG";

private:
    // What was marked in a layout since its last write.
    struct Marks {
        bool dirty = false;
        // Every mark named its record: only the changes' top-level records need comparing.
        bool named = false;
        std::vector<LayoutText::Change> changes;
    };
    // Beyond this many named changes a write compares every record.
    static constexpr std::size_t kMaxNamedChanges = 64;

    // onlyNamed: a write at the end of a frame, which may compare only the named changes.
    void writeLayout(const std::string& key, bool onlyNamed);
    void writeRoles();

    std::map<std::string, RecordPtr> _layouts;
    std::map<std::string, Marks> _marks;
    std::map<std::string, LayoutText> _texts;
    std::vector<RecordPtr> _roles;
    LayoutText _roleTexts;
    bool _rolesLoaded = false;
    bool _rolesDirty = false;
    std::size_t _writes = 0;
};

}  // namespace common
