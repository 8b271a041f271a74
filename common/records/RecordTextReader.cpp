#include "common/records/RecordTextReader.h"

#include "zk/store/PlainTableReader.h"

namespace common {

using nlohmann::json;

namespace {

// A field is read as though it were nested this deep already, so that the plain reader stops
// at one nested more than Record::kMaxDepth levels: the full reader drops such a field.
constexpr std::size_t kFieldStartDepth = zk::PlainTableReader::kMaxDepth - Record::kMaxDepth;
static_assert(zk::PlainTableReader::kMaxDepth > static_cast<std::size_t>(Record::kMaxDepth));

}  // namespace

std::optional<std::vector<RecordPtr>> RecordTextReader::readList(const std::vector<std::string>& texts) {
    std::vector<RecordPtr> records;
    records.reserve(texts.size());
    for (const std::string& text : texts) {
        RecordPtr r = read(text);
        if (!r) return std::nullopt;
        records.push_back(std::move(r));
    }
    return records;
}

RecordPtr RecordTextReader::read(std::string_view text) {
    zk::PlainTableReader in(text);
    RecordPtr r = record(in, 0);
    return r && in.atEnd() ? r : nullptr;
}

bool RecordTextReader::kept(const json& value) {
    return !value.is_string() || value.get_ref<const std::string&>().size() <= Record::kMaxTextBytes;
}

RecordPtr RecordTextReader::record(zk::PlainTableReader& in, int depth) {
    if (!in.take('{')) return nullptr;
    auto r = std::make_shared<Record>();
    bool named = false;
    bool hasParams = false;
    bool hasChild = false;
    if (in.take('}')) return nullptr;
    std::string key;
    do {
        if (!in.key(key)) return nullptr;
        if (key == "node") {
            if (named) return nullptr;
            named = true;
            json node;
            if (!in.value(node, kFieldStartDepth) || !node.is_string()) return nullptr;
            r->node = std::move(node.get_ref<std::string&>());
        } else if (key == "params") {
            // Read one level less deep than a field, so that each param nests as far as a field.
            if (hasParams || !in.value(r->params, kFieldStartDepth - 1) || !r->params.is_object()) return nullptr;
            hasParams = true;
            for (const auto& param : r->params)
                if (!kept(param)) return nullptr;
        } else if (key == "child") {
            // An empty list is written as none, and records nested deeper than the limit are cut:
            // either is for the full reader.
            if (hasChild || depth >= Record::kMaxDepth || !in.take('[') || in.take(']')) return nullptr;
            hasChild = true;
            do {
                RecordPtr c = record(in, depth + 1);
                if (!c) return nullptr;
                r->child.push_back(std::move(c));
            } while (in.take(','));
            if (!in.take(']')) return nullptr;
        } else {
            auto& extra = r->extra.get_ref<json::object_t&>();
            const std::size_t before = extra.size();
            auto slot = extra.emplace_hint(extra.end(), key, json());
            if (extra.size() == before || !in.value(slot->second, kFieldStartDepth) || !kept(slot->second))
                return nullptr;
        }
    } while (in.take(','));
    if (!in.take('}') || !named || !hasParams) return nullptr;
    return r;
}

}  // namespace common
