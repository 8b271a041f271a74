#pragma once

namespace korvel_mall::beautyroom {

constexpr const char* kSceneFolder = "korvel_mall/beautyroom";

// The salon's pieces (and display-only stand-ins for the rest of its layout), its
// picture sizes, its main layer in the scene shell.
void registerBeautyroom();

}  // namespace korvel_mall::beautyroom
