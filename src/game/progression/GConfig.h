// GConfig: the game's economy and tuning — prices, rewards, the multiplayer economy,
// boost unlock levels, the shirt catalogue and the hat and special-item models. Read
// from assets/config/gconfig.json when the component is created; read-only after.
// Every other part reads it through GConfig::Get().
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Resources.h"
#include "engine/Texture.h"
#include "game/common/BoostType.h"
#include "game/common/Level.h"
#include "game/common/Singleton.h"
#include "game/progression/ShirtConfig.h"

namespace velmora {

class Scene;

// The tuning values as a plain record (what the file holds), with their lookups.
struct GConfigData {
    static constexpr const char* FILE = "config/gconfig.json";
    static constexpr int SHIRT_COUNT = 42;
    static constexpr int HAT_COUNT = 9;

    std::string version;
    bool testRateUs = false;
    bool testFbConnect = false;
    bool testFriendMatch = false;
    int priceContinue = 0;
    int continueBallsVideo = 0;
    int continueBallsBuy = 0;
    int priceFillEnergy = 0;
    std::vector<int> pricesUnlockWorld;  // world W at index W - 1
    std::vector<int> priceBoostPower;    // by pack
    std::vector<int> priceBoostWind;
    std::vector<int> priceBoostAfterControl;
    std::vector<int> priceBoostMultiBall;
    std::vector<int> priceBoostGiantBall;
    std::vector<Level> boostUnlockLevels;  // boost type T at index T - 1
    std::vector<std::string> boostIcons;   // image paths, boost type T at index T - 1
    std::vector<std::string> hatModelFiles;  // hat H at index H - 1
    std::vector<ShirtConfig> shirts;         // by shirt number
    int rewardConnectFB = 0;
    int rewardInvite3Friends = 0;
    int coinsRewardLevelMax = 100;
    int coinsLevelCollectable = 40;
    int coinsRewardEndlessPerPoint = 1;
    int mysteryBoxCoinsRewardMin = 0;
    int mysteryBoxCoinsRewardMax = 0;
    int fbGiftCoinsRewardMin = 0;
    int fbGiftCoinsRewardMax = 0;
    int multipRewardCoinsWin = 0;
    int multipRewardCoinsLose = 0;
    int multipEntryFee = 0;
    int multipRefreshCoins = 0;
    int multipRefreshFriendCoins = 0;
    int multipRewardTrophiesWin = 0;
    int multipRematchPriceBalls = 0;
    std::vector<int> starsUnlockWorld;  // stars shown as needed for world W + 1, at index W

    // Coins for pack `packIndex` of a boost; 0 for a type outside 1 to 5. A pack beyond
    // the price list is a configuration error: logged, and the last pack's price is used.
    int GetBoostPrice(BoostType type, int packIndex) const;
    const std::string& GetIconBoost(BoostType type) const;
    // The boost introduced at `level`: true and its type; false and type 1 when none.
    bool IsBoostUnlockedInLevel(Level level, BoostType& type) const;
    Level GetBoostUnlockLevel(BoostType type) const;
    // Null (with a logged error) for a shirt number outside the catalogue.
    const ShirtConfig* GetShirtConfig(int id) const;
    ShirtGroup GetShirtGroupOf(int id) const;
    // Shirt numbers of a group, ascending.
    std::vector<int> GetShirtsByGroup(ShirtGroup group) const;
    // "shirts/" + texture; empty for a shirt outside the catalogue.
    std::string GetShirtTexturePath(int id) const;
    // The shirt's texture from `resources`, or null after "Error loading texture " + path.
    Texture* GetShirtTexture(int id, Resources& resources) const;
    // The boost's icon picture, or null after "Error loading texture " + path.
    Texture* GetIconBoostTexture(BoostType type, Resources& resources) const;
    // "Hats/" + model file of hat 1 to 9; empty otherwise.
    std::string GetHatModelPath(int id) const;
    // A model template by path, or null after "Error loading model " + path.
    static const TemplateFactory* LoadModel(const std::string& path);
    const TemplateFactory* GetHatModel(int id) const;
    static const TemplateFactory* GetCaptainBannerModel() { return LoadModel("SpecialItems/CaptainBanner"); }
    static const TemplateFactory* GetPropellorModel() { return LoadModel("SpecialItems/Propellor"); }
    static const TemplateFactory* GetBeltModel() { return LoadModel("SpecialItems/Belt"); }
};

// Reads the tuning file. Every problem is logged as an error naming the file and the
// field; nullopt when the file is unusable (not JSON, a field missing or malformed,
// an array of the wrong length). Unknown fields are warned about.
std::optional<GConfigData> ReadGConfig(std::string_view json, std::string_view fileName);

class GConfig : public Singleton<GConfig>, public GConfigData {
public:
    // The tuning of the run: the live component's values; when there is none, the
    // values read once from the current engine's assets (code defaults if unreadable).
    static const GConfigData& Get();
    static ShirtGroup GetShirtGroup(int id) { return Get().GetShirtGroupOf(id); }

    // Reads FILE from `resources`; on failure the values stay as they are and false is returned.
    bool Load(const Resources& resources);
    bool loaded() const { return loaded_; }

    // A persistent GConfig for the run: the existing one, or a new one in `scene`.
    static GConfig& Ensure(Scene& scene);

protected:
    void OnSingletonCreate() override;

private:
    bool loaded_ = false;
};

}  // namespace velmora
