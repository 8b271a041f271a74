#include "common/records/LayoutText.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "zk/store/TableText.h"

namespace common {

void LayoutText::seed(const std::vector<RecordPtr>& records, std::vector<std::string> texts) {
    _kept.clear();
    if (records.size() != texts.size()) return;
    _kept.reserve(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (!records[i]) {
            _kept.clear();
            return;
        }
        _kept.push_back(copyOf(records[i]));
        _kept.back().text = std::move(texts[i]);
    }
}

LayoutText::Kept LayoutText::copyOf(const RecordPtr& record) {
    Kept kept{record, record->node, {}, !record->child.empty(), {}, {}, true};
    kept.fields.assign(record->params, record->extra);
    kept.child.reserve(record->child.size());
    for (const RecordPtr& c : record->child)
        if (c) kept.child.push_back(copyOf(c));
    return kept;
}

std::optional<std::vector<std::string_view>> LayoutText::of(const std::vector<RecordPtr>& records) {
    bool changed = false;
    if (!update(_kept, records, 0, changed)) {
        _kept.clear();
        return std::nullopt;
    }
    return texts();
}

namespace {

// Takes out of wanted every record met in top's tree (top included); stops once none is left.
void findIn(const Record& top, std::vector<const Record*>& wanted) {
    auto it = std::find(wanted.begin(), wanted.end(), &top);
    if (it != wanted.end()) {
        *it = wanted.back();
        wanted.pop_back();
    }
    for (const RecordPtr& c : top.child) {
        if (wanted.empty()) return;
        if (c) findIn(*c, wanted);
    }
}

}  // namespace

std::optional<std::vector<std::string_view>> LayoutText::ofChanged(const std::vector<RecordPtr>& records,
                                                                   const std::vector<Change>& changes) {
    if (!keptInPlace(records)) return of(records);
    // Every change is checked before any record is compared: each top once, looking in its
    // tree for all the records named with it in one walk.
    std::vector<std::size_t> places;
    std::vector<const Record*> wanted;
    for (std::size_t i = 0; i < changes.size(); ++i) {
        const RecordPtr& top = changes[i].top;
        bool seen = false;
        for (std::size_t j = 0; j < i && !seen; ++j) seen = changes[j].top == top;
        if (seen) continue;
        std::size_t place = 0;
        while (place < _kept.size() && _kept[place].record != top) ++place;
        if (place == _kept.size()) return of(records);
        wanted.clear();
        for (std::size_t j = i; j < changes.size(); ++j) {
            if (changes[j].top != top) continue;
            if (!changes[j].record) return of(records);
            wanted.push_back(changes[j].record.get());
        }
        findIn(*top, wanted);
        if (!wanted.empty()) return of(records);
        places.push_back(place);
    }
    for (std::size_t place : places) {
        bool changed = false;
        Kept& kept = _kept[place];
        if (!update(kept, *kept.record, 0, changed)) {
            _kept.clear();
            return std::nullopt;
        }
    }
    return texts();
}

bool LayoutText::keptInPlace(const std::vector<RecordPtr>& records) const {
    std::size_t held = 0;
    for (const RecordPtr& r : records) {
        if (!r) continue;
        if (held >= _kept.size() || _kept[held].record != r) return false;
        ++held;
    }
    return held == _kept.size();
}

std::vector<std::string_view> LayoutText::texts() const {
    std::vector<std::string_view> out;
    out.reserve(_kept.size());
    for (const Kept& k : _kept) out.emplace_back(k.text);
    return out;
}

bool LayoutText::update(std::vector<Kept>& kept, const std::vector<RecordPtr>& records, std::size_t depth,
                        bool& changed) {
    // Mostly the list holds the same records in the same places: they are brought up to date
    // where they are kept.
    std::size_t held = 0;
    bool inPlace = true;
    for (const RecordPtr& r : records) {
        if (!r) continue;
        if (held >= kept.size() || kept[held].record != r) {
            inPlace = false;
            break;
        }
        ++held;
    }
    if (inPlace && held == kept.size()) {
        // The records' fields lie all over the heap: they are fetched all at once, ahead of
        // the comparisons, rather than each when its comparison reaches it.
        for (const Kept& k : kept) {
            __builtin_prefetch(k.record.get());
            k.fields.fetchAhead();
        }
        std::size_t place = 0;
        for (const RecordPtr& r : records)
            if (r && !update(kept[place++], *r, depth, changed)) return false;
        return true;
    }
    // Otherwise each is first looked for at its own place, and only when one moved are the
    // kept ones looked up by identity.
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
            now.push_back(Kept{r, {}, {}, false, {}, {}, false});
        }
        if (!update(now.back(), *r, depth, changed)) return false;
    }
    // Records gone from the list, or moved in it, change the list's text.
    if (!inOrder || now.size() != kept.size()) changed = true;
    kept = std::move(now);
    return true;
}

bool LayoutText::update(Kept& kept, Record& record, std::size_t depth, bool& changed) {
    // A record is an object inside its list; its children's list is one level further in.
    bool childrenChanged = false;
    if (!update(kept.child, record.child, depth + 2, childrenChanged)) return false;
    if (kept.copied && !childrenChanged && kept.hadChildren == !record.child.empty() && kept.node == record.node &&
        kept.fields.equals(record.params, record.extra))
        return true;
    changed = true;
    return encode(kept, record, depth);
}

bool LayoutText::makeText(Kept& kept, std::size_t depth) {
    return !kept.text.empty() || encode(kept, *kept.record, depth);
}

bool LayoutText::encode(Kept& kept, Record& record, std::size_t depth) {
    std::optional<std::string> text;
    {
        // The text Record::toJson's object is written as: the other fields, the type, the params
        // and, when the record has a child list, that list made of the children's texts. The
        // params are lent to that object while it is written, not copied, and given back however
        // the writing ends.
        nlohmann::json own = record.extra.is_object() ? record.extra : nlohmann::json::object();
        own["node"] = record.node;
        nlohmann::json& params = own["params"];
        params.swap(record.params);
        struct GiveBack {
            nlohmann::json& lent;
            nlohmann::json& owner;
            ~GiveBack() { lent.swap(owner); }
        } giveBack{params, record.params};
        if (record.child.empty()) {
            text = zk::TableText::encode(own, depth + 1);
        } else {
            own.erase("child");
            std::string list = "[";
            for (Kept& c : kept.child) {
                // A child read from the store whose text was not needed yet has its text made now.
                if (!makeText(c, depth + 2)) return false;
                if (list.size() > 1) list += ',';
                list += c.text;
            }
            list += ']';
            text = zk::TableText::encodeWithMember(own, "child", list, depth + 1);
        }
    }
    if (!text) return false;
    kept.text = std::move(*text);
    kept.node = record.node;
    kept.fields.assign(record.params, record.extra);
    kept.hadChildren = !record.child.empty();
    kept.copied = true;
    return true;
}

}  // namespace common
