/*
 * Reverses into a FadeOut of equal duration; each class creates the other.
 */
#include "engine/actions/FadeIn.h"

#include "engine/actions/FadeOut.h"

namespace engine {

ActionPtr FadeIn::reverse() const { return FadeOut::create(_duration); }

}  // namespace engine
