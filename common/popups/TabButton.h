#pragma once

#include <memory>
#include <string>

#include "engine/nodes/Sprite.h"
#include "engine/touch/Touch.h"

namespace common {

class BasePopup;
class BaseScrollview;

// A tab of a popup: a picture on the frame that shows its bar (_bar) when pressed. Its
// index among the popup's tabs is _id, from 1. A press goes to the popup's pressTab; a
// touch while the popup's tabs are locked is taken and does nothing, so it never reaches
// the popup behind (which would close).
class TabButton : public engine::Sprite {
public:
    static std::shared_ptr<TabButton> create(const std::string& picture, BasePopup& popup, int id);
    std::string typeName() const override { return "TabButton"; }

    // The pictures of the chosen and the unchosen tab ("" keeps the present one).
    void setPictures(std::string chosen, std::string unchosen);
    void showChosen(bool chosen);
    bool isChosen() const { return _chosen; }

    engine::TouchResult onTouchBegan(const engine::Touch& touch, const engine::TouchEvent& event) override;

    std::weak_ptr<BaseScrollview> _bar;
    int _id = 0;

private:
    std::weak_ptr<engine::Node> _popup;
    std::string _chosenPicture;
    std::string _unchosenPicture;
    bool _chosen = false;
};

}  // namespace common
