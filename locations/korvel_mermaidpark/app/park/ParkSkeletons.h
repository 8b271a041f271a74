#pragma once

namespace korvel_mermaidpark {

// Registers the park's skeletons in engine::ArmatureDataCache: the backup rabbit
// ("bone/banwt", armature "banwt") and the disco ball ("bone/caideng", armature
// "caideng").
void registerParkSkeletons();

}  // namespace korvel_mermaidpark
