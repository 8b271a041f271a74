#pragma once

namespace common {

// A popup the back key can close: its close button's action.
class Closable {
public:
    virtual ~Closable() = default;
    virtual void onCloseButton() = 0;
    // False once the popup has begun to quit.
    virtual bool isOpen() const = 0;
};

}  // namespace common
