#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/Node.h"
#include "engine/actions/FrameDisplay.h"
#include "engine/render/BlendFunc.h"
#include "engine/resources/SpriteFrame.h"
#include "engine/resources/Texture.h"

namespace engine {

class Sprite;
using SpritePtr = std::shared_ptr<Sprite>;

// A node that shows one picture: a named frame of the sprite-frame cache or a picture
// file (tried in that order). A picture that cannot be read becomes a placeholder of its
// working size from PictureSizeTable (else Texture::kPlaceholderSize), so layout, hit
// tests and drawing still work.
//
// The content size is the picture's size (its untrimmed size for a trimmed sheet
// frame); swapping the picture changes it and keeps anchor, position and the rest.
// The anchor starts at the centre. Flipping mirrors the picture inside its box.
class Sprite : public Node, public FrameDisplay {
public:
    Sprite();

    // A sprite without a picture: draws nothing and has no size.
    static SpritePtr create();
    static SpritePtr create(const std::string& picture);
    static SpritePtr createWithSpriteFrame(std::shared_ptr<SpriteFrame> frame);
    static SpritePtr createWithTexture(std::shared_ptr<Texture> texture);

    std::string typeName() const override { return "Sprite"; }

    // Shows another picture by frame name or file path.
    void setPicture(const std::string& picture);
    // The same, for frame animations and picture-swap steps.
    void displayFrame(const std::string& name) override { setPicture(name); }
    // Shows the frame; null removes the picture.
    void setSpriteFrame(std::shared_ptr<SpriteFrame> frame);
    // Shows the whole texture; null removes the picture.
    void setTexture(std::shared_ptr<Texture> texture);

    // The name the picture was asked for by ("" when set from a frame or texture object).
    const std::string& getPictureName() const { return _pictureName; }
    const std::shared_ptr<SpriteFrame>& getSpriteFrame() const { return _frame; }
    // nullptr without a picture.
    std::shared_ptr<Texture> getTexture() const { return _frame ? _frame->texture() : nullptr; }
    bool hasPicture() const { return _frame != nullptr; }
    bool isPlaceholder() const { return _frame && _frame->isPlaceholder(); }

    // Whether the picture's pixel under a screen point has an alpha above threshold.
    // False outside the picture and for a sprite without one; a placeholder is opaque
    // everywhere inside its box.
    bool isOpaqueAt(const Vec2& worldPoint, std::uint8_t threshold = 0) const;

    // The water-surface wave over the picture (see WaveWarp): columns move up and down
    // by a sine that travels along it, timed by the director's clock.
    struct Wave {
        double high = 0;     // amplitude, as a share of the picture's height
        double speed = 0;    // radians of phase a second
        double waveNum = 1;  // sine periods across the picture
        double offY = 0;     // the whole picture up, as a share of its height
    };
    // Starts the wave (its phase counts from now), or stops it with nullopt.
    void setWave(std::optional<Wave> wave);
    const std::optional<Wave>& getWave() const { return _wave; }

    // How the picture meets what is under it (normal by default; BlendFunc::erase()
    // clears what is there where the picture is opaque, as when erasing into a
    // RenderTexture). It applies to this sprite's picture, not to its children.
    void setBlendFunc(const BlendFunc& blend) { _blend = blend; }
    const BlendFunc& getBlendFunc() const { return _blend; }

    void draw(Renderer& renderer, const AffineTransform& transform, const VisitState& state) override;

protected:
    // Where the frame's pixels lie inside the content box, in node units (a trimmed
    // frame covers only part of it), before flipping.
    Rect pictureRect() const;

private:
    std::shared_ptr<SpriteFrame> _frame;
    std::string _pictureName;
    std::optional<Wave> _wave;
    double _waveStart = 0;
    BlendFunc _blend{};
};

}  // namespace engine
