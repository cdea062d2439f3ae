// SomeMediator: the game's side of the social-network bridge. Only what the game asks
// so far: whether a network implementation is installed. This build installs none, so
// the social features stay hidden and the player counts as not logged in.
#pragma once

namespace velmora {

// The social network as the game uses it; an implementation is installed by the build.
class ISomeImpl {
public:
    virtual ~ISomeImpl() = default;
};

class SomeMediator {
public:
    // A network implementation is installed.
    static bool networkEnabled() { return impl_ != nullptr; }
    // The caller keeps the implementation alive; null removes it.
    static void Install(ISomeImpl* impl) { impl_ = impl; }

private:
    static inline ISomeImpl* impl_ = nullptr;
};

}  // namespace velmora
