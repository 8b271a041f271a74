#pragma once

#include <string>

namespace engine {

// A node that can show a picture by frame name or file path. Frame animations and
// picture-swap steps reach their node through it, so they work on any node type that
// shows pictures.
class FrameDisplay {
public:
    virtual ~FrameDisplay() = default;
    virtual void displayFrame(const std::string& name) = 0;
};

}  // namespace engine
