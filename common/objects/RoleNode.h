#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/objects/DynamicNode.h"
#include "common/objects/RolePart.h"

namespace common {

// A character (type names "R_..."). Its record lives in the shared character table and
// names the location it is in (sceneId), its floor (nowIndex) and the holder it sits
// or lies in (parentId, the holder's table index).
//
// The poses are the host's; here they are small stand-ins with the answers callers
// rely on.
class RoleNode : public DynamicNode {
public:
    RoleNode();
    std::string TAG() const override { return "RoleNode"; }
    void ctor(const nlohmann::json& params) override;
    // A character built from its record takes the pose the record keeps (see savePose).
    void initData() override;

    // The pose a holder gave the character, written into its record so that it comes
    // back in it on the next visit: status 2 sitting, 3 lying (liePose: which lying pose),
    // kOneLegStatus on one leg (raisedLeg: the leg part). A standing character's record
    // names no pose unless it already did. The pose operations below write it; saving the
    // character's place writes it too, for holders that set _status themselves. Nothing is
    // written while the location's pieces are restored (BaseMainLayer::restoringPieces).
    void savePose();

    // Sits down; returns how far the seat must lower the character: the legs of a child
    // or a baby fold under it, by a share of its height (sitDropOf); other kinds sit on
    // their bottom edge.
    virtual double sitAction();
    // The seat drop of a kind of character, as a share of its height.
    static double sitDropOf(const std::string& kind);
    virtual void lieAction();
    virtual void lieLeftAction() { lieAction(); }
    // Lies down facing left in one of the two lying poses (1 or 2; anything else is 1).
    // noSnd: without the character's voice.
    virtual void lieLeftAction(bool noSnd, int pose);
    // Lets go of every item it carries: each falls to the floor below it. What it wears
    // (garments, kWornCategory) stays on.
    static constexpr const char* kWornCategory = "d_clothes";
    // Things held by its parts (a hand, the head) fall as well.
    virtual void roleNodeFall();
    // The face a character makes when it is about to be fed or slides off (a stand-in:
    // counted).
    virtual void eatFeedback() { ++_eatFeedbackCount; }
    int _eatFeedbackCount = 0;
    // A character of kind "baby" (the nursery's beds and toys take only babies). Other
    // kinds holders tell apart: "adult", "capsule", "bread", "shark" (the record's kind).
    bool isBaby() const { return _categoryName == "baby"; }
    virtual void downAction(const engine::Vec2& p) {}
    // Back to standing.
    virtual void recovery();
    // Stands up from whatever pose a holder gave it (sitting, lying, one leg): its status
    // and its legs; nothing when it stands.
    void standUp();
    virtual void detectZimoMirror(const engine::Vec2& p) {}
    // 1 or 4 is a boy.
    virtual int getRoleSex() const { return _sex; }
    // Without an argument the character and its body parts are drop targets again.
    virtual void setIgnoreDetect(bool flag = false);
    virtual void play_sleep() {}
    virtual void play_happy() { ++_happyCount; }
    virtual void play_amazed() { ++_amazedCount; }
    // The walk animation, from walkAction until stopwalkAction (the stand-in keeps a flag).
    virtual void walkAction() { _isWalking = true; }
    virtual void stopwalkAction() { _isWalking = false; }
    bool _isWalking = false;
    // Dancing on a stage: start at the disco rhythm (fast) or the normal one, switch a
    // running dance's rhythm, stop. _danceInitPos is the dance's home point, written by
    // the stage in its own units.
    virtual void play_dance(bool fast) { _isDancing = true; _danceFast = fast; }
    virtual void changeRhythm(bool fast) { if (_isDancing) _danceFast = fast; }
    virtual void stopDanceAction() { _isDancing = false; }
    bool _isDancing = false;
    bool _danceFast = false;
    engine::Vec2 _danceInitPos;
    // The sticker expression stops and stays locked (a character that sings); the
    // singing animation.
    virtual void stopAndLockEmoji() { _emojiLocked = true; }
    virtual void play_sing() { _isSinging = true; }
    bool _emojiLocked = false;
    bool _isSinging = false;
    // The two leg parts, children of the character standing on its bottom edge at 0.3
    // and 0.7 of its width (made when first asked for, kept under the width).
    // They are also the body parts 5 (left) and 6 (right).
    engine::Node* getLeftLeg() { return leg(_leftLeg, kLeftLegAt); }
    engine::Node* getRightLeg() { return leg(_rightLeg, kRightLegAt); }
    static constexpr double kLeftLegAt = 0.3;
    static constexpr double kRightLegAt = 0.7;
    static constexpr int kLeftLegPart = 5;
    static constexpr int kRightLegPart = 6;
    // Where a leg rests when the character stands (part 5 or 6), in the character's units.
    engine::Vec2 legRestPosition(int part) const;
    // Both legs back to rotation 0 at their rest positions (a character that stands up).
    void resetLegs();
    // Stands on one leg, raising leg part 5 or 6 (any other part: nothing); at build the
    // pose is taken at once, otherwise the leg swings up over kLegRaiseTime. A one-legged
    // character's _status is kOneLegStatus until it is stood up.
    static constexpr int kOneLegStatus = 4;
    static constexpr double kLegRaiseDegrees = 30;
    static constexpr double kLegRaiseTime = 0.2;
    virtual void legRaiseAction(int part, bool atBuild = false);
    // The raised leg part, 0 on both legs.
    int _raisedLeg = 0;
    // The head (part 1), where holders measure the mouth; nullptr when it has none.
    engine::Node* getMouth() const;

    // --- dressing ---
    // The character wears the garment (a child of it).
    virtual void setClothesNode(DynamicNode& garment) { _wornClothes = std::static_pointer_cast<DynamicNode>(garment.shared_from_this()); }
    // The change effect on the character (its change particle).
    static constexpr const char* kChangeParticle = "huanzhuang1";
    virtual void loadChangeParticle();
    // The hair back to the character's own style.
    virtual void roleInitHair() { ++_hairResets; }
    int _hairResets = 0;
    std::weak_ptr<DynamicNode> _wornClothes;

    // --- the wheelchair child (_name "11") ---
    static constexpr const char* kWheelchairName = "11";
    bool hasWheelchair() const { return _name == kWheelchairName; }
    // The wheelchair shows again under the child (after it sat or lay without it).
    virtual void showWheelchair() { _wheelchairShown = hasWheelchair(); }
    // The wheelchair hides (the child sits or lies without it).
    virtual void hideWheelchair() { _wheelchairShown = false; }
    bool _wheelchairShown = false;
    // How often the happy animation was played.
    int _happyCount = 0;
    int _amazedCount = 0;

    // --- the body parts seats hide and show ---
    // Makes the part nodes once, on the character's picture: the head (part 1, at the top
    // middle), the body (part 2), the hands (parts 3 left and 4 right, at mid height)
    // and the back of the head behind the head. _partNode holds them head first; _parts
    // finds them by number.
    void loadPartNodes();
    std::vector<std::shared_ptr<RolePart>> _partNode;
    std::shared_ptr<engine::Node> _backHead;
    // The hair shows again (after a helmet hid it); _hairIsShow records it.
    virtual void showHair();
    bool _hairIsShow = false;
    // Where a VR seat's glasses go in addition to their place for a usual face (none
    // for the stand-in's kinds).
    std::optional<engine::Vec2> _vrChairPosOffset;
    // The wobble a massage chair keeps on the character.
    engine::ActionPtr _massage_chairAct;

    // The character's identity ("21"); its number is its role index.
    std::string _name;
    int _roleIndex = 0;
    int _sex = 1;
    bool _isSpecialRole = false;
    // The lying pose last taken (0 none).
    int _liePose = 0;
    // The parts of the character's body (the host's _partNode): 1 its head (a node at
    // the top of the picture whose world x holders can measure to), 3 and 4 its left and
    // right hand, 5 and 6 its legs. Those made as RolePart hold things and know their side.
    std::map<int, std::weak_ptr<engine::Node>> _parts;
    static constexpr int kHeadPart = 1;
    static constexpr int kLeftHandPart = 3;
    static constexpr int kRightHandPart = 4;
    // Part i as a RolePart, or nullptr when it is missing or gone.
    RolePart* partNode(int i) const;
    // Part i (1 to 6) whatever node it is, or nullptr.
    engine::Node* partOf(int part) const;
    // The holder a piece keeps the character for (0 none).
    int _bsuperId = 0;

    // Singing and dressing (the park's songs and tent).
    // A character made in the DIY room (params isDiyRole): it sings no songs.
    bool isDiyRole() const { return _isDiyRole; }
    bool _isDiyRole = false;
    // The voice kind 1 to 5 (params soundIndex): 1 child boy, 2 child girl, 3 robot and
    // cat, 4 man, 5 woman; without one, it follows the kind and sex.
    int _soundIndex = 1;
    // The hideable parts of the hair by number, made when first asked for.
    engine::Node* getHair(int part);
    std::map<int, std::shared_ptr<engine::Node>> _hairs;

private:
    engine::Node* leg(std::shared_ptr<engine::Node>& part, double at);
    std::shared_ptr<engine::Node> _leftLeg;
    std::shared_ptr<engine::Node> _rightLeg;
};

using RoleNodePtr = std::shared_ptr<RoleNode>;

}  // namespace common
