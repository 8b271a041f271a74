#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/nodes/Sprite.h"
#include "zk/core/Class.h"

namespace korvel_mall::toyshop {

class PopupFigure;

// The dress-up doll: a head and a body variant (partIds) with two hands, wearing
// decorations (decIds) of five kinds: headwear (kinds 1 and 3, one slot), things held in
// a hand (kinds 2 and 4, one slot per hand, hiding that hand) and glasses (kind 5).
// A decoration id is kind x 10 + hand (1 left, 2 right; 0 counts as 1). Inside the figure
// popup every decoration can be dragged off the doll; the doll on the desk is drawn the
// same way, without a popup.
class Figure : public zk::Class<engine::Sprite> {
public:
    static constexpr double kWidth = 222;
    static constexpr double kHeight = 368;
    static constexpr const char* kTagName = "D_figure";
    enum Part { kHead = 1, kBody = 2, kLeftHand = 3, kRightHand = 4 };
    enum Group { kHeadwear = 1, kHeld = 2, kGlasses = 3 };

    // A decoration picture and what it is.
    class Decoration : public zk::Class<engine::Sprite> {
    public:
        std::string TAG() const override { return "FigureDecoration"; }
        int onTouchBegan(double x, double y, const engine::TouchEvent& touches) override;
        void onTouchMoved(double x, double y, const engine::TouchEvent& touches) override;
        void onTouchEnded(double x, double y, const engine::TouchEvent& touches) override;
        int _tag = 0;        // slot group
        int _id = 0;         // kind
        int _handIndex = 1;  // hand
        bool _canTouch = false;
        Figure* _figure = nullptr;
        std::shared_ptr<engine::Node> _move;
        engine::Vec2 _offset;
    };
    using DecorationPtr = std::shared_ptr<Decoration>;

    std::string TAG() const override { return "Figure"; }
    void ctor(const nlohmann::json& params) override;
    void onRender() override;
    void onEnterTransitionFinish() override;

    void setPopup(PopupFigure* popup) { _popup = popup; }

    void loadBody();
    void loadDecorate();
    // Puts decoration id on (replacing what its slot held) and returns its picture.
    DecorationPtr changeDecorate(int id, bool init = false);
    static engine::Vec2 getDecPos(int kind, int hand);
    static int groupOf(int kind);
    // Makes one decoration draggable off the doll (nothing for a missing one).
    void touchDecorate(const DecorationPtr& decoration);
    // A dragged decoration was let go.
    void decorateEndLogic(Decoration& decoration);
    // Empties a decoration's slot (the hand it hid shows again).
    void clearSlot(const Decoration& decoration);

    // The decoration in a slot, or nullptr.
    DecorationPtr decoration(int group, int hand) const;
    // The doll's current ids: (head, body) and the decorations worn, slot by slot.
    std::vector<int> partIds() const { return _partIds; }
    std::vector<int> decIds() const;

    PopupFigure* _popup = nullptr;
    std::vector<int> _partIds;
    std::vector<int> _decIds;
    std::map<int, std::shared_ptr<engine::Sprite>> _parts;
    // _dec[group][hand - 1]
    std::array<std::array<DecorationPtr, 2>, 4> _dec{};
};

}  // namespace korvel_mall::toyshop
