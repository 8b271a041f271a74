#pragma once

#include <cstddef>
#include <string>

#include "common/objects/generic/GenericStatic.h"

namespace korvel_mall::restaurant {

// An instrument of the restaurant that owns one of the nine music tracks: the cello
// (track 1), the electronic organ (track 2) and the gramophone S_jukebox (track 3, the
// music on entry, which it brings in when the restaurant opens). A tap brings its track
// in (with its note particles) or out (the notes stop).
class S_instrument : public common::GenericStatic {
public:
    static constexpr double kFadeTime = 0.5;
    static constexpr const char* kNoteParticle = "yinfu";

    explicit S_instrument(std::size_t track = 1, bool onAtEntry = false) : _track(track), _onAtEntry(onAtEntry) {}
    std::string TAG() const override { return "S_instrument"; }

    void onEnterTransitionFinish() override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;

    // Brings the track in or out.
    void setPlaying(bool on);
    bool _isPlaying = false;
    std::size_t _track;

private:
    bool _onAtEntry;
};

}  // namespace korvel_mall::restaurant
