#include "zk/store/TableText.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "engine/Log.h"
#include "zk/store/PlainTableReader.h"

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

// Too deep to be written: thrown by the writer, answered by encode.
struct TooDeep {};

// Writes the text form straight from the caller's table: a saved layout is tens of kilobytes, and
// building a rewritten copy of it first would cost more than writing it. The open arrays and
// objects are kept on a stack of its own, not the call stack, so damaged data nested thousands
// deep cannot overflow it; past TableText::kMaxDepth levels the write is given up.
class TextWriter {
public:
    // depth: how many arrays and objects what is written sits inside.
    explicit TextWriter(std::string& out, std::size_t depth = 0)
        : _out(out), _serializer(nlohmann::detail::output_adapter<char, std::string>(out), ' '), _depth(depth) {}

    void write(const json& root) {
        open(root);
        while (!_open.empty()) {
            Open& top = _open.back();
            if (top.next == top.value->cend()) {
                _out += top.value->is_array() ? ']' : '}';
                _open.pop_back();
                continue;
            }
            if (top.next != top.value->cbegin() || top.integerKeyed) _out += ',';
            if (top.value->is_object()) {
                writeKey(top.next.key());
                _out += ':';
            }
            const json& value = *top.next;
            ++top.next;
            open(value);  // may grow the stack: `top` is not used after this
        }
    }

    void writeKey(std::string_view key) {
        std::string& text = _key.get_ref<std::string&>();
        text.clear();
        if (key.starts_with('@')) text += '@';
        text += key;
        _serializer.dump(_key, false, false, 0);
    }

private:
    struct Open {
        const json* value;
        json::const_iterator next;
        bool integerKeyed;
    };

    // Writes a scalar whole, or the start of an array or object and remembers it as open.
    void open(const json& value) {
        if (!value.is_structured()) {
            _serializer.dump(value, false, false, 0);
            return;
        }
        if (_open.size() + _depth >= TableText::kMaxDepth) throw TooDeep{};
        const bool integerKeyed = value.is_object() && allKeysAreIntegers(value);
        _out += value.is_array() ? '[' : '{';
        if (integerKeyed) _out += "\"@int\":true";
        _open.push_back({&value, value.cbegin(), integerKeyed});
    }

    std::string& _out;
    nlohmann::detail::serializer<json> _serializer;
    std::size_t _depth;
    json _key = json::string_t();
    std::vector<Open> _open;
};

// Builds the value of a text as the parser reads it, keeping count of the entries of a top-level
// list that were complete; when the parser stops at damage, those entries are what is left. The
// open containers are on a stack of pointers: a child is always the last entry of its parent, and
// adding to the innermost one never moves the ones outside it.
class LeadingEntries : public nlohmann::json_sax<json> {
public:
    bool null() override { return add(json()); }
    bool boolean(bool value) override { return add(json(value)); }
    bool number_integer(number_integer_t value) override { return add(json(value)); }
    bool number_unsigned(number_unsigned_t value) override { return add(json(value)); }
    bool number_float(number_float_t value, const string_t&) override { return add(json(value)); }
    bool string(string_t& value) override { return add(json(std::move(value))); }
    bool binary(binary_t& value) override { return add(json::binary(std::move(value))); }
    bool start_object(std::size_t) override { return openContainer(json::object()); }
    bool key(string_t& name) override {
        _key = std::move(name);
        return true;
    }
    bool end_object() override { return closeContainer(); }
    bool start_array(std::size_t) override { return openContainer(json::array()); }
    bool end_array() override { return closeContainer(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

    // The list of complete top-level entries, or nothing when the text did not start a list.
    std::optional<json> take() {
        if (!_root.is_array()) return std::nullopt;
        if (_root.size() > _complete) _root.erase(_root.begin() + static_cast<std::ptrdiff_t>(_complete), _root.end());
        return std::move(_root);
    }

private:
    // Puts a value into the innermost open container and gives its place there.
    json* place(json value) {
        if (_open.empty()) {
            _root = std::move(value);
            return &_root;
        }
        json& parent = *_open.back();
        if (parent.is_array()) {
            parent.push_back(std::move(value));
            return &parent.back();
        }
        json& slot = parent[_key];
        slot = std::move(value);
        return &slot;
    }
    bool add(json value) {
        place(std::move(value));
        if (_open.size() == 1) ++_complete;
        return true;
    }
    bool openContainer(json empty) {
        _open.push_back(place(std::move(empty)));
        return true;
    }
    bool closeContainer() {
        _open.pop_back();
        if (_open.size() == 1) ++_complete;
        return true;
    }

    json _root;
    std::vector<json*> _open;
    std::string _key;
    std::size_t _complete = 0;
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

namespace {

// The text write makes, or nothing when it cannot be written (one line in the log says why).
template <class Write>
std::optional<std::string> written(Write write) {
    try {
        std::string text;
        write(text);
        return text;
    } catch (const json::exception& error) {
        engine::Log::warning(std::string("table cannot be written as text: ") + error.what());
    } catch (const TooDeep&) {
        engine::Log::warning("table cannot be written as text: it is nested deeper than " +
                             std::to_string(TableText::kMaxDepth) + " levels");
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> TableText::encode(const json& table, std::size_t depth) {
    return written([&](std::string& text) { TextWriter(text, depth).write(table); });
}

std::optional<std::string> TableText::encodeWithMember(const json& object, std::string_view key,
                                                    std::string_view valueText, std::size_t depth) {
    if (!object.is_object() || object.contains(key) || isIntegerKey(key)) {
        engine::Log::warning("table cannot be written as text: a member given as text needs an object of text keys");
        return std::nullopt;
    }
    return written([&](std::string& text) {
        TextWriter writer(text, depth + 1);
        text += '{';
        bool placed = false;
        auto member = [&](std::string_view name) {
            if (text.size() > 1) text += ',';
            writer.writeKey(name);
            text += ':';
        };
        // The members in the order the object keeps its keys, the given one in its place.
        for (auto it = object.cbegin(); it != object.cend(); ++it) {
            if (!placed && key < std::string_view(it.key())) {
                member(key);
                text += valueText;
                placed = true;
            }
            member(it.key());
            writer.write(*it);
        }
        if (!placed) {
            member(key);
            text += valueText;
        }
        text += '}';
    });
}

bool TableText::deeperThan(const json& value, std::size_t levels) {
    // Mostly a point or a flat table: told without a stack of its own.
    if (!value.is_structured()) return false;
    if (levels == 0) return true;
    if (std::none_of(value.begin(), value.end(), [](const json& element) { return element.is_structured(); }))
        return false;
    std::vector<std::pair<const json*, std::size_t>> stack{{&value, 0}};
    while (!stack.empty()) {
        auto [current, depth] = stack.back();
        stack.pop_back();
        if (!current->is_structured()) continue;
        if (++depth > levels) return true;
        for (const json& element : *current)
            if (element.is_structured()) stack.emplace_back(&element, depth);
    }
    return false;
}

std::optional<json> TableText::decode(std::string_view text) {
    // Nearly every stored text is plain JSON, with no key the writer marked: read quickly, it
    // needs no marks undone.
    if (std::optional<json> plain = PlainTableReader::read(text)) return plain;
    json parsed = json::parse(text.begin(), text.end(), nullptr, false);
    if (parsed.is_discarded()) return std::nullopt;
    restoreAll(parsed);
    return parsed;
}

std::optional<json> TableText::decodeLeading(std::string_view text) {
    LeadingEntries entries;
    json::sax_parse(text.begin(), text.end(), &entries, json::input_format_t::json, true);
    std::optional<json> list = entries.take();
    if (list) restoreAll(*list);
    return list;
}

}  // namespace zk
