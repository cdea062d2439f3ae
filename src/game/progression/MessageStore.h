// MessageStore: the short-lived markers that let the menus celebrate what was just
// unlocked — the level opened by the last level end (in memory), the world whose
// announcement is pending ("MSG_WORLD", kept until the toast has shown it), and the
// stars of the last finished single-player game.
#pragma once

#include <vector>

#include "game/common/Level.h"
#include "game/common/Singleton.h"

namespace velmora {

class Scene;

class MessageStore : public Singleton<MessageStore> {
public:
    static constexpr const char* KEY_WORLD_MESSAGE = "MSG_WORLD";

    Level justUnlockedLevel = Level::Null();
    int previousGameStars = 0;

    bool WasLevelJustUnlocked(Level level) const { return justUnlockedLevel == level; }
    bool WasAnyLevelJustUnlocked(const std::vector<Level>& levels) const;
    void SetLevelJustUnlockedMessage(Level level) { justUnlockedLevel = level; }
    void ResetJustUnlockedLevel() { justUnlockedLevel = Level::Null(); }
    // Level 1-4 opens multiplayer.
    bool WasMultiplayerJustUnlocked() const { return justUnlockedLevel == Level(0, 3); }
    bool HasImportantMessages() const { return WasMultiplayerJustUnlocked(); }

    // Stored and saved at once, so the announcement survives a restart.
    static void SetWorldJustUnlockedMessage(int world);
    // -1 when none is pending.
    static int GetWorldJustUnlockedMessage();
    static void ResetWorldJustUnlockedMessage();

    void SetPreviousGame(int stars) { previousGameStars = stars; }
    int GetPreviousGameResult() const { return previousGameStars; }

    // A persistent MessageStore for the run: the existing one, or a new one in `scene`.
    static MessageStore& Ensure(Scene& scene);
};

}  // namespace velmora
