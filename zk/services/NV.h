#pragma once

#include <string>
#include <vector>

namespace zk {

// The native bridge (`NV`). There is no native side here: this stand-in records what it
// is told, for tests and the program's trace.
class NV {
public:
    static NV& instance();
    // Forgets everything and offers the script-error callback again.
    static void reset();

    // Whether the bridge offers its script-error callback (a test may take it away).
    bool hasScriptErrorCallback() const { return _hasScriptErrorCallback; }
    void setHasScriptErrorCallback(bool offered) { _hasScriptErrorCallback = offered; }
    // The script-error callback: one text per error.
    void onScriptError(const std::string& text);
    const std::vector<std::string>& scriptErrors() const { return _scriptErrors; }

    // The banner advert.
    void showBanner();
    void hideBanner();
    bool isBannerShown() const { return _bannerShown; }
    // "show" and "hide", in the order they were asked.
    const std::vector<std::string>& bannerCalls() const { return _bannerCalls; }

private:
    bool _hasScriptErrorCallback = true;
    std::vector<std::string> _scriptErrors;
    bool _bannerShown = true;
    std::vector<std::string> _bannerCalls;
};

}  // namespace zk
