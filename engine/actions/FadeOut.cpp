/*
 * Reverses into a FadeIn of equal duration; each class creates the other.
 */
#include "engine/actions/FadeOut.h"

#include "engine/actions/FadeIn.h"

namespace engine {

ActionPtr FadeOut::reverse() const { return FadeIn::create(_duration); }

}  // namespace engine
