#pragma once

#include <string>
#include <vector>

namespace zk {

// The advert service. It consults the game: the running scene's answer to
// isIgnoreAdForDrag, and the role bar's _isQuitAd flag. Whoever holds those answers
// tells them here; this stand-in keeps the latest and records every call.
class Advert {
public:
    struct Call {
        std::string what;   // "ignoreForDrag" or "quitAd"
        std::string scene;  // the scene that answered (ignoreForDrag only)
        bool value = false;
    };

    static Advert& instance();
    static void reset();

    // The scene's answer: true = adverts leave drags in this scene alone.
    void ignoreForDrag(const std::string& sceneName, bool ignore);
    // The role bar's flag.
    void quitAd(bool quit);

    bool isIgnoringDrag() const { return _ignoreForDrag; }
    bool isQuitAd() const { return _quitAd; }
    const std::vector<Call>& calls() const { return _calls; }

private:
    bool _ignoreForDrag = false;
    bool _quitAd = false;
    std::vector<Call> _calls;
};

}  // namespace zk
