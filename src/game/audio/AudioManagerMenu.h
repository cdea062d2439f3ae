// AudioManagerMenu: the main menu's sounds, all one-shots on one channel. It also owns the
// menu's sound and music switches.
#pragma once

#include <string>
#include <string_view>

#include "engine/AudioSource.h"
#include "game/common/Singleton.h"

namespace velmora {

// Clip names behind the cues; each is read when its cue is called.
struct MenuClips {
    std::string button = "SndButton", invalidButton = "InvalidButton", cash = "SndCash";
    std::string opponentFound = "SndOpponentFound", energyFill = "SndEnergyFill", dialog = "SndDialog";
    std::string equip = "SndEquip", powerUpgrade = "SndPowerUpgrade", shareFb = "SndShareFb";
    std::string scrollWorld = "SndScrollWorld", unlockLevel = "SndUnlockLevel", toast = "SndToast";
    std::string giftReceive = "SndGiftReceive", giftOpen = "SndGiftOpen", cardCollect = "SndCardCollect";
    std::string cashCollect = "SndCashCollect", nameEntered = "SndNameEntered";
    std::string dialogAutoOpen = "SndDialogAutoOpen", hudStarInsert = "SndHudStarInsert";
    std::string hudCoinInsert = "SndHudCoinInsert";
};

class AudioManagerMenu : public Singleton<AudioManagerMenu> {
public:
    MenuClips clips;
    Handle<AudioSource> channel;  // created on a child when the scene leaves it unset
    // Copies of the stored settings, read in OnSingletonCreate and updated by the setters; the
    // defaults hold only until then.
    bool isSoundOn = true;
    bool isMusicOn = true;
    // Opposite of isSoundOn after creation and after each SetSoundSts. Play checks it before
    // starting a clip, and the source carries the same flag.
    bool mute = false;

    void SndButton() { Play(clips.button); }
    void InvalidButton() { Play(clips.invalidButton); }
    void SndCash() { Play(clips.cash); }
    // Shares its clip with SndCash, so replacing clips.cash changes both.
    void SndGoldBallCurrency() { Play(clips.cash); }
    void SndOpponentFound() { Play(clips.opponentFound); }
    void SndEnergyFill() { Play(clips.energyFill); }
    void SndDialog() { Play(clips.dialog); }
    void SndEquip() { Play(clips.equip); }
    void SndPowerUpgrade() { Play(clips.powerUpgrade); }
    void SndShareFb() { Play(clips.shareFb); }
    void SndScrollWorld() { Play(clips.scrollWorld); }
    void SndUnlockLevel() { Play(clips.unlockLevel); }
    void SndToast() { Play(clips.toast); }
    void SndGiftReceive() { Play(clips.giftReceive); }
    void SndGiftOpen() { Play(clips.giftOpen); }
    void SndCardCollect() { Play(clips.cardCollect); }
    void SndCashCollect() { Play(clips.cashCollect); }
    void SndNameEntered() { Play(clips.nameEntered); }
    // This cue and the two HUD inserts pass their own volume scale, below the default of 1.
    void SndDialogAutoOpen() { Play(clips.dialogAutoOpen, 0.3f); }
    void SndHudStarInsert() { Play(clips.hudStarInsert, 0.4f); }
    void SndHudCoinInsert() { Play(clips.hudCoinInsert, 0.7f); }

    // Stores the setting and mutes the channel as well, so a clip already playing goes quiet too.
    void SetSoundSts(bool on);
    bool GetSoundSts() const { return isSoundOn; }
    // Stores the setting and starts or stops the menu music.
    void SetMusicSts(bool on);
    bool GetMusicSts() const { return isMusicOn; }

    // Each Handle member has to be remapped here; `channel` is the only one.
    void RemapReferences(const ReferenceMap& map) override { map.Remap(channel); }

protected:
    void OnSingletonCreate() override;

private:
    // Every cue ends here. Nothing plays while muted or without a channel, and a dropped cue is
    // not played later.
    void Play(std::string_view clip, float volumeScale = 1.0f);
};

}  // namespace velmora
