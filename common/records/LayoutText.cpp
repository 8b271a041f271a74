#include "common/records/LayoutText.h"

#include <unordered_map>
#include <utility>

#include "zk/store/TableText.h"

namespace common {
namespace {

// Equal in type as well as value: 1 and 1.0 are written differently, so a record whose
// number changed from one to the other is written again.
bool same(const nlohmann::json& a, const nlohmann::json& b) {
    if (a.type() != b.type()) return false;
    if (a.is_object()) {
        if (a.size() != b.size()) return false;
        for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j)
            if (i.key() != j.key() || !same(*i, *j)) return false;
        return true;
    }
    if (a.is_array()) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!same(a[i], b[i])) return false;
        return true;
    }
    return a == b;
}

}  // namespace

std::optional<std::vector<std::string_view>> LayoutText::of(const std::vector<RecordPtr>& records) {
    bool changed = false;
    if (!update(_kept, records, 0, changed)) {
        _kept.clear();
        return std::nullopt;
    }
    std::vector<std::string_view> texts;
    texts.reserve(_kept.size());
    for (const Kept& k : _kept) texts.emplace_back(k.text);
    return texts;
}

bool LayoutText::update(std::vector<Kept>& kept, const std::vector<RecordPtr>& records, std::size_t depth,
                        bool& changed) {
    // Records mostly stay where they were in their list: each is first looked for at its own
    // place, and only when one moved are the kept ones looked up by identity.
    std::unordered_map<const Record*, Kept*> byRecord;
    bool inOrder = true;
    std::vector<Kept> now;
    now.reserve(records.size());
    for (const RecordPtr& r : records) {
        if (!r) continue;
        const std::size_t place = now.size();
        Kept* k = nullptr;
        if (place < kept.size() && kept[place].record == r) {
            k = &kept[place];
        } else {
            inOrder = false;
            if (byRecord.empty())
                for (Kept& other : kept)
                    if (other.record) byRecord.emplace(other.record.get(), &other);
            auto it = byRecord.find(r.get());
            if (it != byRecord.end() && it->second->record) k = it->second;
        }
        if (k) {
            now.push_back(std::move(*k));
            k->record.reset();  // taken: a record listed twice is written afresh the second time
        } else {
            now.push_back(Kept{r, {}, {}, {}, false, {}, {}});
        }
        if (!update(now.back(), *r, depth, changed)) return false;
    }
    // Records gone from the list, or moved in it, change the list's text.
    if (!inOrder || now.size() != kept.size()) changed = true;
    kept = std::move(now);
    return true;
}

bool LayoutText::update(Kept& kept, const Record& record, std::size_t depth, bool& changed) {
    // A record is an object inside its list; its children's list is one level further in.
    bool childrenChanged = false;
    if (!update(kept.child, record.child, depth + 2, childrenChanged)) return false;
    const bool fresh = kept.text.empty();
    if (!fresh && !childrenChanged && kept.hadChildren == !record.child.empty() && kept.node == record.node &&
        same(kept.params, record.params) && same(kept.extra, record.extra))
        return true;
    // The text Record::toJson's object is written as: the other fields, the type, the params
    // and, when the record has a child list, that list made of the children's texts.
    nlohmann::json own = record.extra.is_object() ? record.extra : nlohmann::json::object();
    own["node"] = record.node;
    own["params"] = record.params;
    std::optional<std::string> text;
    if (record.child.empty()) {
        text = zk::TableText::encode(own, depth + 1);
    } else {
        own.erase("child");
        std::string list = "[";
        for (const Kept& c : kept.child) {
            if (list.size() > 1) list += ',';
            list += c.text;
        }
        list += ']';
        text = zk::TableText::encodeWithMember(own, "child", list, depth + 1);
    }
    if (!text) return false;
    kept.text = std::move(*text);
    kept.node = record.node;
    kept.params = record.params;
    kept.extra = record.extra;
    kept.hadChildren = !record.child.empty();
    changed = true;
    return true;
}

}  // namespace common
