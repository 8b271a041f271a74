#pragma once

#include <memory>

namespace common {

class DynamicNode;
class RoleNode;
class StaticNode;

// Where the pieces' bath changes differ; the defaults are the home's bathtubs.
struct BathChangeRules {
    // The built garment's record says isNew once more after the build.
    bool markNewAgain = false;
    // The character shows the change itself (loadChangeParticle) in place of the
    // piece's change particle.
    bool ownChangeParticle = false;
    // The character's hair is reset after a change, also when no garment could be made.
    bool resetHair = false;
    // A baby keeps its clothes (and its hair).
    bool babyKeepsClothes = false;
};

// The bath-clothes exchange of the pieces characters bathe in: a character the piece has
// just taken changes into a new bath garment built on the piece, and the garment it wore
// is thrown out to the left of the piece, where it falls to the floor.
class BathChange {
public:
    // Bath garments: 39 for characters whose getRoleSex is 1 or 4, 40 for the others.
    static constexpr int kBathGarmentBoy = 39;
    static constexpr int kBathGarmentGirl = 40;
    static constexpr const char* kGarmentType = "D_clothes";
    static constexpr const char* kGarmentCategory = "d_clothes";

    using Rules = BathChangeRules;

    // For a character the piece has just taken: unless it keeps its own clothes (special
    // characters, those already in a bath garment, babies where the rules say so), it
    // changes into a new garment. Returns the garment made, or nullptr.
    static std::shared_ptr<DynamicNode> replace(StaticNode& piece, RoleNode& role, const Rules& rules = {});
    // Builds a bath garment for the character on the piece (its record not yet filed).
    static std::shared_ptr<DynamicNode> getBathCloth(StaticNode& piece, RoleNode& role, const Rules& rules = {});
    // Puts a new bath garment on the character and throws the old one to the left.
    static std::shared_ptr<DynamicNode> replaceCloth(StaticNode& piece, RoleNode& role, const Rules& rules = {});
    static int bathGarmentTag(const RoleNode& role);
    static bool isBathGarment(int tag) { return tag == kBathGarmentBoy || tag == kBathGarmentGirl; }
    // The garment a character wears (a garment among its children), or nullptr.
    static DynamicNode* getClothesNode(const RoleNode& role);
};

}  // namespace common
