#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace startup {

// The first code the program runs, once, before any location.
//
// In order:
//   1. missing files raise no pop-up (the engine has none: a missing picture becomes a
//      labelled placeholder with one log line);
//   2. the search paths "src/" then "res/";
//   3. the code packages: they are compiled in, so nothing is loaded from files; the
//      step checks that the six location packages are registered and logs each one that
//      is not;
//   4. the error hook is installed;
//   5. the protected steps, each a registered function run under the hook: "config"
//      (the host's values), "engine.init" (the director), "framework.init" (the sound
//      clock on the director's frames), "zkframework.init" (the store file: one that cannot
//      be used ends start-up, one that is read-only is read and said to save nothing), "game" (the
//      global `game` and the scene opener) and "game:startup()" (the starting characters
//      join the shared character table, then game's startup, then the host's choice of
//      location). An error in one is reported once and ends start-up:
//      the later steps do not run.
//
// Which location is entered afterwards is the host's: the location list, or whatever the
// program enters through the scene router.
class Startup {
public:
    struct Options {
        // The store's database file in the writable folder; empty: a session-only store.
        std::filesystem::path storeFile;
        // The game's version (KORVEL_VERSION and CUR_VERSION), when the host has one.
        std::optional<std::string> version;
        // Whether the last step goes on to the location list.
        bool enterLocationList = true;
    };

    // Thrown by a step that refuses to go on for a plain reason: its message is logged as it
    // stands, without the error hook's report, and start-up ends there.
    class Refusal : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    struct Step {
        std::string name;
        std::function<void()> run;
    };

    explicit Startup(Options options);
    Startup() : Startup(Options{}) {}

    // The protected steps, in order; a test may change what one does.
    std::vector<Step>& steps() { return _steps; }
    // Replaces the function of the named step; false when there is no such step.
    bool replaceStep(const std::string& name, std::function<void()> run);

    // Runs start-up; true when every protected step ran.
    bool run();
    // The protected steps that ran to their end, in order.
    const std::vector<std::string>& completed() const { return _completed; }

private:
    void prepareFiles();
    void checkPackages();

    Options _options;
    std::vector<Step> _steps;
    std::vector<std::string> _completed;
};

}  // namespace startup
