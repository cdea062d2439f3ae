// UIManager: the in-match presentation as the turn cycle drives it — the start dialog,
// the turn and result texts, the pose flag, the skip tip, the match-end screens. Only
// the state the shot controller needs so far; the screens themselves come later.
#pragma once

#include "game/common/Singleton.h"
#include "game/common/TolvanePrefs.h"

namespace velmora {

class UIManager : public Singleton<UIManager> {
public:
    // The next turn end shows a pose (a target flew out, an endless round ended).
    bool runPoseFaceNext = false;
    // The pose's "tap to skip" tip and the stored switch that retires it.
    static constexpr const char* KEY_TIP_SKIP = "TIP_SKIPPOSE";

    bool startDialogShown = false;
    bool skipTipDisabled = false;
    bool ballsDialogShown = false;
    bool afterMatchShown = false;
    int turnTextsShown = 0;
    int resultTextsShown = 0;
    bool lastPosePhase = false;

    void StartGameIntro() { startDialogShown = true; }
    void StartGame() { startDialogShown = false; }
    void StartTurn() { ++turnTextsShown; }
    void EndTurn(bool posePhase, bool myshot) {
        (void)myshot;
        lastPosePhase = posePhase;
        ++resultTextsShown;
    }
    void ShowBallsDialog() { ballsDialogShown = true; }
    void ShowAfterMatch() { afterMatchShown = true; }
    // The player skipped a pose by tapping: the tip never shows again on this device.
    void DisableSkipTipForEver() {
        skipTipDisabled = true;
        TolvanePrefs::SetInt(KEY_TIP_SKIP, 1);
        TolvanePrefs::Save();
    }
    bool isSkipTipRetired() const { return TolvanePrefs::GetInt(KEY_TIP_SKIP, 0) != 0; }
};

}  // namespace velmora
