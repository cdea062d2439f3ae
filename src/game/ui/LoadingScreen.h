// LoadingScreen: the two loading scenes' script. The start-up scene ("GameLoading")
// shows a tip and goes on to "MainMenu", or to the first level with the coached first
// match while that is not complete; a world's loading scene ("LoadingWorld1".."3")
// shows a tip, stops the menu music and loads the level the menus handed over. Both
// load at the end of their first frame, so the loading screen is on screen while the
// next scene is built.
#pragma once

#include <any>
#include <array>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "game/common/LevelRequest.h"

namespace velmora {

class TextLocalizer;

class LoadingScreen : public Behaviour<LoadingScreen> {
public:
    enum class Kind { Startup, World };

    static constexpr std::array<const char*, 10> TIPS{
        "Loading.Tip1", "Loading.Tip2",  "Loading.Tip4",  "Loading.Tip5",  "Loading.Tip6",
        "Loading.Tip9", "Loading.Tip10", "Loading.Tip11", "Loading.Tip12", "Loading.Tip13"};

    Kind kind = Kind::Startup;
    Handle<TextLocalizer> tip;
    // A world's loading scene: the level to load, as the menus handed it over.
    LevelRequest request;
    // The coached first match can run. The tutorial's scene work switches it on; until
    // then every player starts in the menu.
    bool tutorialAvailable = false;
    // Pictures the next scene shows, made one a frame while the loading screen is up, so
    // the next scene's first frame does not stall making them all at once.
    std::vector<std::string> preload;

    // One of TIPS, drawn uniformly.
    static const char* RandomTip();
    // The scene this loading screen goes on to.
    std::string Destination() const;
    const std::string& shownTip() const { return shownTip_; }

    void Start() override;
    void RemapReferences(const ReferenceMap& map) override;

private:
    Routine DoLoad(std::string scene);
    std::string shownTip_;
};

}  // namespace velmora
