#include "zk/store/TableText.h"

#include <charconv>
#include <vector>

#include "engine/Log.h"

namespace zk {
namespace {

using nlohmann::json;

bool allKeysAreIntegers(const json& object) {
    if (object.empty()) return false;
    for (const auto& item : object.items()) {
        if (!TableText::isIntegerKey(item.key())) return false;
    }
    return true;
}

// Writes the text form straight from the caller's table: a saved layout is tens of kilobytes, and
// building a rewritten copy of it first would cost more than writing it.
class TextWriter {
public:
    explicit TextWriter(std::string& out)
        : _out(out), _serializer(nlohmann::detail::output_adapter<char, std::string>(out), ' ') {}

    void write(const json& value) {
        if (value.is_array()) {
            _out += '[';
            for (auto it = value.begin(); it != value.end(); ++it) {
                if (it != value.begin()) _out += ',';
                write(*it);
            }
            _out += ']';
        } else if (value.is_object()) {
            const bool integerKeyed = allKeysAreIntegers(value);
            _out += '{';
            if (integerKeyed) _out += "\"@int\":true";
            for (auto it = value.begin(); it != value.end(); ++it) {
                if (integerKeyed || it != value.begin()) _out += ',';
                writeKey(it.key());
                _out += ':';
                write(it.value());
            }
            _out += '}';
        } else {
            _serializer.dump(value, false, false, 0);
        }
    }

private:
    void writeKey(const std::string& key) {
        std::string& text = _key.get_ref<std::string&>();
        text.clear();
        if (key.starts_with('@')) text += '@';
        text += key;
        _serializer.dump(_key, false, false, 0);
    }

    std::string& _out;
    nlohmann::detail::serializer<json> _serializer;
    json _key = json::string_t();
};

bool isIntegerTagged(const json& object) {
    auto tag = object.find(std::string(TableText::kIntegerTag));
    return tag != object.end() && tag->is_boolean() && tag->get<bool>();
}

// Undoes the writer's marks of one object (its own keys only).
void restoreKeys(json& value) {
    if (isIntegerTagged(value)) {
        value.erase(std::string(TableText::kIntegerTag));
        return;
    }
    std::vector<std::string> escaped;
    for (auto it = value.begin(); it != value.end(); ++it) {
        if (it.key().starts_with('@')) escaped.push_back(it.key());
    }
    for (const std::string& key : escaped) {
        json entry = std::move(value[key]);
        value.erase(key);
        value[key.substr(1)] = std::move(entry);
    }
}

// Undoes the writer's marks in place, object by object, without recursion: stored data
// may nest arbitrarily deep.
void restoreAll(json& root) {
    std::vector<json*> stack{&root};
    while (!stack.empty()) {
        json* value = stack.back();
        stack.pop_back();
        if (!value->is_structured()) continue;
        // Keys first: renaming moves the children, so they are visited afterwards.
        if (value->is_object()) restoreKeys(*value);
        for (json& element : *value) stack.push_back(&element);
    }
}

}  // namespace

bool TableText::isIntegerKey(std::string_view key) {
    std::string_view digits = key.starts_with('-') ? key.substr(1) : key;
    if (digits.empty()) return false;
    if (digits.front() == '0' && (digits.size() > 1 || key.starts_with('-'))) return false;
    for (char c : digits) {
        if (c < '0' || c > '9') return false;
    }
    long long parsed = 0;
    auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), parsed);
    return error == std::errc() && end == key.data() + key.size();
}

std::optional<std::string> TableText::encode(const json& table) {
    try {
        std::string text;
        TextWriter(text).write(table);
        return text;
    } catch (const json::exception& error) {
        engine::Log::warning(std::string("table cannot be written as text: ") + error.what());
        return std::nullopt;
    }
}

std::optional<json> TableText::decode(std::string_view text) {
    json parsed = json::parse(text.begin(), text.end(), nullptr, false);
    if (parsed.is_discarded()) return std::nullopt;
    restoreAll(parsed);
    return parsed;
}

}  // namespace zk
