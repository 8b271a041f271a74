#include "common/records/SavedLayouts.h"

#include "common/records/RecordTextReader.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "zk/store/Store.h"

namespace common {
namespace {

// Runs fn with the store switched to the shared namespace, then switches back to
// whatever was in force.
template <class Fn>
auto inShared(Fn fn) {
    zk::Store& st = zk::ST();
    bool was = st.isCommon();
    st.setCommon(true);
    struct Restore {
        zk::Store& st;
        bool was;
        ~Restore() { st.setCommon(was); }
    } restore{st, was};
    return fn(st);
}

}  // namespace

SavedLayouts& SavedLayouts::instance() {
    static SavedLayouts s;
    return s;
}

RecordPtr SavedLayouts::open(const std::string& key, const std::vector<RecordPtr>& shipped, bool reset) {
    return open(key, std::function<std::vector<RecordPtr>()>([&shipped] { return shipped; }), reset);
}

RecordPtr SavedLayouts::open(const std::string& key, const std::function<std::vector<RecordPtr>()>& shipped,
                             bool reset) {
    auto root = std::make_shared<Record>();
    root->node = "root";
    bool fromStore = false;
    bool heal = false;
    // The texts of the layout's records as the store holds them, when each record reads back
    // as its text: the layout's texts start from them instead of being made again.
    std::vector<std::string> texts;
    bool exact = false;
    if (!reset) {
        const std::string where = "saved layout " + key;
        inShared([&](zk::Store& st) {
            const std::string storeKey = SavedLayouts::storeKey(key);
            // Before the shipped layout is used in place of a stored value that is there but cannot
            // be used, a copy of that value is kept: the next write replaces it.
            auto keptNote = [&] {
                if (st.isReadOnly()) return std::string();
                return st.keepAside(storeKey) ? "; a copy of it is kept in " + st.keptPlace() : std::string();
            };
            // A layout stored as it was written is read record by record straight from its
            // entries' texts; anything else is read whole, and what cannot be used is said.
            if (std::optional<std::vector<std::string>> entries = st.getListEntryTexts(storeKey)) {
                if (std::optional<std::vector<RecordPtr>> records = RecordTextReader::readList(*entries)) {
                    root->child = std::move(*records);
                    texts = std::move(*entries);
                    exact = true;
                    fromStore = true;
                    return;
                }
            }
            std::optional<nlohmann::json> saved = st.getTable(storeKey, texts);
            if (saved && !saved->is_array()) {
                engine::Log::warning(where + " is not a list" + keptNote() + "; the shipped layout is used");
                return;
            }
            if (!saved) {
                // Absent, or text the store could not read (it has said so and kept a copy): a list
                // cut or damaged part-way still gives the records that were whole before the damage.
                saved = st.getLeadingEntries(storeKey);
                if (!saved) return;
                heal = true;
            }
            const std::size_t count = saved->size();
            root->child = Record::listFromJson(std::move(*saved), where, exact);
            exact = exact && !heal && root->child.size() == count && texts.size() == count;
            if (count != 0 && root->child.empty()) {
                // Nothing of it can be built: it is not stored over as an empty home.
                engine::Log::warning(where + " holds no usable record" + (heal ? std::string() : keptNote()) +
                                     "; the shipped layout is used");
                return;
            }
            if (heal && count == 0) return;
            if (heal)
                engine::Log::warning(where + " is damaged; the " + std::to_string(root->child.size()) +
                                     " records before the damage are used");
            fromStore = true;
        });
    }
    if (!fromStore) {
        root->child.clear();
        for (const auto& r : shipped())
            if (r) root->child.push_back(r->clone());
    }
    _layouts[key] = root;
    if (fromStore && exact) _texts[key].seed(root->child, std::move(texts));
    else _texts[key].clear();
    // A layout made from the shipped records, or from what was left of a damaged text, is written
    // at the next flush.
    _marks[key] = Marks{!fromStore || heal, false, {}};
    return root;
}

RecordPtr SavedLayouts::get(const std::string& key) const {
    auto it = _layouts.find(key);
    return it == _layouts.end() ? nullptr : it->second;
}

void SavedLayouts::clearMemory() {
    _layouts.clear();
    _texts.clear();
    _marks.clear();
    _roles.clear();
    _roleTexts.clear();
    _rolesLoaded = false;
    _rolesDirty = false;
}

void SavedLayouts::markDirty(const std::string& key) {
    if (!_layouts.count(key)) return;
    Marks& m = _marks[key];
    m.dirty = true;
    m.named = false;
    m.changes.clear();
}

void SavedLayouts::markChanged(const std::string& key, const RecordPtr& record, const RecordPtr& top) {
    if (!_layouts.count(key)) return;
    Marks& m = _marks[key];
    if (!m.dirty) {
        // The first mark since the last write: from now on only named changes are pending.
        m.dirty = true;
        m.named = true;
        m.changes.clear();
    }
    if (!m.named) return;
    // A record changed again in the same frame is named once.
    for (const LayoutText::Change& c : m.changes)
        if (c.record == record && c.top == top) return;
    if (!record || !top || m.changes.size() >= kMaxNamedChanges) {
        m.named = false;
        m.changes.clear();
        return;
    }
    m.changes.push_back({record, top});
}

bool SavedLayouts::isDirty(const std::string& key) const {
    auto it = _marks.find(key);
    return it != _marks.end() && it->second.dirty;
}

void SavedLayouts::writeLayout(const std::string& key, bool onlyNamed) {
    auto it = _layouts.find(key);
    if (it == _layouts.end()) return;
    Marks& marks = _marks[key];
    // A read-only store keeps nothing; it said so when it was opened.
    if (zk::ST().isReadOnly()) {
        marks = Marks{};
        return;
    }
    // Only the records that changed since the last write are encoded again, and the store
    // writes only the records whose text is not what it holds. Where every change since then
    // was named, only the top-level records holding them are compared.
    LayoutText& text = _texts[key];
    std::optional<std::vector<std::string_view>> texts =
        onlyNamed && marks.dirty && marks.named ? text.ofChanged(it->second->child, marks.changes)
                                                : text.of(it->second->child);
    bool ok = texts && inShared([&](zk::Store& st) { return st.setListFromTexts(storeKey(key), *texts); });
    ++_writes;
    if (ok) {
        marks = Marks{};
    } else {
        // The next write tries again, comparing every record.
        marks = Marks{true, false, {}};
        engine::Log::error("saved layout " + key + " could not be written; the previous copy stays");
    }
}

void SavedLayouts::writeRoles() {
    if (!_rolesLoaded) return;
    if (zk::ST().isReadOnly()) {
        _rolesDirty = false;
        return;
    }
    // Only the characters' records that changed since the last write are encoded again; the
    // table is stored whole, in one row, as its records' texts joined.
    std::optional<std::vector<std::string_view>> texts = _roleTexts.of(_roles);
    bool ok = false;
    if (texts) {
        std::size_t size = 2 + texts->size();
        for (std::string_view t : *texts) size += t.size();
        std::string table;
        table.reserve(size);
        table += '[';
        for (std::string_view t : *texts) {
            if (table.size() > 1) table += ',';
            table += t;
        }
        table += ']';
        ok = inShared([&](zk::Store& st) { return st.setTableTextFromText(kRoleTableKey, std::move(table)); });
    } else {
        engine::Log::warning("the character table is not stored; the stored value is kept");
    }
    ++_writes;
    if (ok) _rolesDirty = false;
}

void SavedLayouts::flush() {
    for (auto& [key, marks] : _marks)
        if (marks.dirty) writeLayout(key, true);
    if (_rolesDirty) writeRoles();
    zk::ST().flush();
}

void SavedLayouts::store(const std::string& key) {
    // Leaving a location compares every record, whatever was marked.
    writeLayout(key, false);
    if (_rolesDirty) writeRoles();
    zk::ST().flush();
}

void SavedLayouts::flushEveryFrame() {
    engine::Director::instance().addFrameListener("common.savedLayouts", [](double) { instance().flush(); });
}

std::vector<RecordPtr>& SavedLayouts::roles() {
    if (!_rolesLoaded) reloadRoles();
    return _roles;
}

void SavedLayouts::setRoles(std::vector<RecordPtr> roles) {
    _roles = std::move(roles);
    _rolesLoaded = true;
    _rolesDirty = true;
}

void SavedLayouts::storeRoles() {
    roles();
    writeRoles();
}

void SavedLayouts::reloadRoles() {
    _roles.clear();
    _roleTexts.clear();
    auto table = inShared([&](zk::Store& st) { return st.getTableText(kRoleTableKey); });
    if (table) {
        if (table->is_array()) _roles = Record::listFromJson(*table, "character table");
        else engine::Log::warning("the character table is not a list; it is read as empty");
    }
    _rolesLoaded = true;
    _rolesDirty = false;
}

}  // namespace common
