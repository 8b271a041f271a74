#pragma once

#include <string>
#include <vector>

#include "engine/actions/Action.h"

namespace engine {

// Frame animation: shows the pictures one after the other, each for `perFrame`
// seconds, so n pictures last n x perFrame. The first is shown when the run starts,
// picture i once i x perFrame have passed; the last one stays up at the end. The
// target must be a FrameDisplay; on any other node it only takes its time (logged once).
class Animate : public ActionInterval {
public:
    Animate(std::vector<std::string> frames, double perFrame);
    static std::shared_ptr<Animate> create(std::vector<std::string> frames, double perFrame) {
        return std::make_shared<Animate>(std::move(frames), perFrame);
    }
    void startWithTarget(Node* target) override;
    void update(double t) override;
    ActionPtr clone() const override { return create(_frames, _perFrame); }
    // The same pictures backwards.
    ActionPtr reverse() const override;
    const std::vector<std::string>& frames() const { return _frames; }

private:
    std::vector<std::string> _frames;
    double _perFrame;
    int _shown = -1;
    bool _warned = false;
};

}  // namespace engine
