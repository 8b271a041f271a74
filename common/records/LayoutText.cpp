#include "common/records/LayoutText.h"

#include <unordered_map>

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

bool same(const Record& a, const Record& b) {
    if (a.node != b.node || !same(a.params, b.params) || !same(a.extra, b.extra) || a.child.size() != b.child.size())
        return false;
    for (std::size_t i = 0; i < a.child.size(); ++i) {
        const Record* x = a.child[i].get();
        const Record* y = b.child[i].get();
        if (!x || !y ? x != y : !same(*x, *y)) return false;
    }
    return true;
}

}  // namespace

std::optional<std::string> LayoutText::of(const std::vector<RecordPtr>& records) {
    std::unordered_map<const Record*, Kept*> byRecord;
    for (Kept& k : _kept) byRecord.emplace(k.record.get(), &k);
    std::vector<Kept> now;
    now.reserve(records.size());
    std::string text = "[";
    for (const RecordPtr& r : records) {
        if (!r) continue;
        auto it = byRecord.find(r.get());
        if (it != byRecord.end() && same(*r, *it->second->copy)) {
            now.push_back(std::move(*it->second));
            byRecord.erase(it);
        } else {
            std::optional<std::string> one = zk::TableText::encode(r->toJson());
            if (!one) {
                _kept.clear();
                return std::nullopt;
            }
            now.push_back({r, r->clone(), std::move(*one)});
        }
        if (text.size() > 1) text += ',';
        text += now.back().text;
    }
    text += ']';
    _kept = std::move(now);
    return text;
}

}  // namespace common
