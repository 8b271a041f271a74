/*
 * Finds skeleton descriptions by file and armature name, parsing a file when first asked for and
 * keeping the outcome. find() tries what add() stored, then load(), which takes the resource
 * folder's file or else the shipped text and hands it to ArmatureFile::parse. load() keeps a
 * record even of a failure, so nothing is read again until the folder settings' generation changes
 * or the record is dropped.
 */
#include "engine/skeleton/ArmatureDataCache.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/Log.h"
#include "engine/resources/FileUtils.h"
#include "engine/skeleton/ArmatureFile.h"

namespace engine {

ArmatureDataCache& ArmatureDataCache::instance() {
    static ArmatureDataCache cache;
    return cache;
}

void ArmatureDataCache::add(const std::string& file, ArmatureData data) {
    // The key copies data.name before data is moved from.
    auto key = std::pair{file, data.name};
    _added[std::move(key)] = std::move(data);
}

void ArmatureDataCache::addShipped(const std::string& file, std::string_view text) {
    auto it = _shipped.find(file);
    // The same text again keeps the parsed record; different text drops it, so the next find()
    // parses anew. Only a view is stored, so the characters must outlive the entry.
    if (it != _shipped.end() && it->second == text) return;
    _shipped[file] = text;
    _loaded.erase(file);
}

void ArmatureDataCache::clear() {
    _added.clear();
    _shipped.clear();
    _loaded.clear();
    _warned.clear();
}

void ArmatureDataCache::warnOnce(const std::string& text) {
    if (_warned.insert(text).second) Log::warning(text);
}

const ArmatureDataCache::Loaded& ArmatureDataCache::load(const std::string& file) {
    const std::uint64_t generation = FileUtils::instance().settingsGeneration();
    auto it = _loaded.find(file);
    if (it != _loaded.end() && it->second.generation == generation) return it->second;
    Loaded& loaded = _loaded[file];
    loaded = Loaded{};
    // Set before reading, so that each early return below leaves a record that counts as current.
    loaded.generation = generation;

    const std::string path = file + ".json";
    std::string text;
    std::string source;
    // A file found here wins even if it then proves too large or unreadable: the shipped copy is
    // not tried.
    if (const std::string full = FileUtils::instance().fullPathFor(path); !full.empty()) {
        source = "skeleton file '" + path + "'";
        std::error_code ec;
        const std::uintmax_t bytes = std::filesystem::file_size(full, ec);
        if (ec || bytes > kMaxFileBytes) {
            warnOnce(source + " cannot be read (" + (ec ? ec.message() : "larger than 4 MB") +
                     "): its armatures are built empty");
            loaded.unusable = true;
            return loaded;
        }
        std::ifstream in(full, std::ios::binary);
        std::ostringstream all;
        all << in.rdbuf();
        if (!in) {
            warnOnce(source + " cannot be read: its armatures are built empty");
            loaded.unusable = true;
            return loaded;
        }
        text = std::move(all).str();
    } else if (auto shipped = _shipped.find(file); shipped != _shipped.end()) {
        source = "shipped skeleton file '" + path + "'";
        text = std::string(shipped->second);
    } else {
        // An empty record not marked unusable: find() then gives the warning itself.
        return loaded;
    }

    ArmatureFile::Result result = ArmatureFile::parse(text);
    for (const ArmatureFile::Result::Error& error : result.errors) {
        warnOnce(source + ": " + error.message +
                 (error.armature.empty() ? "; what it holds is built empty" : "; that armature is built empty"));
        // Whatever was left out is not reported missing a second time.
        if (error.armature.empty()) loaded.unusable = true;
        else loaded.faulty.insert(error.armature);
    }
    for (ArmatureData& d : result.armatures) {
        std::string name = d.name;
        loaded.armatures.emplace(std::move(name), std::move(d));
    }
    return loaded;
}

std::optional<ArmatureData> ArmatureDataCache::find(const std::string& file, const std::string& armatureName) {
    if (auto it = _added.find({file, armatureName}); it != _added.end()) return it->second;
    const Loaded& loaded = load(file);
    // Looked up before the marks are tested, so a good armature is still returned from a file that
    // also had errors.
    if (auto it = loaded.armatures.find(armatureName); it != loaded.armatures.end()) return it->second;
    if (!loaded.faulty.count(armatureName) && !loaded.unusable)
        warnOnce("skeleton '" + armatureName + "' of '" + file + "' is not available (no skeleton file '" + file +
                 ".json' holds it): empty armature");
    return std::nullopt;
}

}  // namespace engine
