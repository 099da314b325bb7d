#pragma once
// The death handler of a game level: stops the hero and shows the death screen, plays the
// death and creature-hit videos of the video-advert service, and grants through a rewarded
// video a second chance or one of two permanent unlocks (noclip, full lighting). Controls
// first choose the grant with R0 / R1 / R2, then ask for the video with ShowAds; only a
// video watched to its end grants anything.
#include <string>

#include "equipment/hooks.h"
#include "equipment/inventure.h"
#include "hero/hooks.h"
#include "hero/player_move_controller.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/services/video_adverts.h"
#include "presentation/plezz.h"

namespace lt {

class GameOver : public DeathHandlerBase {
public:
    LT_COMPONENT_TYPE(GameOver)

    // What the next finished rewarded video grants (rrr).
    static constexpr int kSecondChance = 0, kNoclip = 1, kLighting = 2;
    static constexpr float kBooHit = 35;          // health a creature's touch costs
    static constexpr float kRevivedHealth = 100;
    static constexpr float kRevivedSpeed = 2.7f;  // walking speed after a second chance
    static constexpr int kNoclipUnlockedValue = 1;    // stored "noc" once unlocked
    static constexpr int kLightingUnlockedValue = 2;  // stored "Y" once unlocked

    void Operations(OperationList& ops) override;
    void OnStart() override;

    // ---- Operations ----
    void Deeed() override;  // death by health
    void DeeedCord();  // death in a deadly volume
    void Damag();      // a creature touched the hero
    void R0() { rrr = kSecondChance; }
    void R1() { rrr = kNoclip; }
    void R2() { rrr = kLighting; }
    void ShowAds();          // asks for the rewarded video
    void ShowAdsIn();        // the creature-hit video
    void ShowAdsInNoScip();  // the death video
    void Bonus();            // grants according to rrr
    void NewGame();          // loads level 1
    // How the rewarded video ended; grants only when it ran to its end.
    void AdFinished(ShowResult result);

    // ---- Fields, in declared order ----
    void Fields(FieldVisitor& v) override {
        v("store_id", store_id);
        v("video_ad", video_ad);
        v("video_ad_no_scip", video_ad_no_scip);
        v("rewarded_video_ad", rewarded_video_ad);
        v("bbb", bbb);
        v("blb", blb);
        v("Smer", Smer);
        v("trResp", trResp);
        v("Player", Player);
        v("Smert", Smert);
        v("plc", plc);
        v("inv", inv);
        v("rrr", rrr);
        v("pl", pl);
        v("adN", adN);
        v("gdN", gdN);
        v("adL", adL);
        v("gdL", gdL);
    }
    std::string store_id;  // the video-advert service's game identifier; the build's when empty
    std::string video_ad = "video";
    std::string video_ad_no_scip = "videoNoScip";
    std::string rewarded_video_ad = "rewardedVideo";
    LinkList<BooBase> bbb;     // the Boos (ByyybYY) reset on a hit and on a second chance
    LinkList<GameObject> blb;  // their visible bodies, index for index
    bool Smer = false;         // the last death came from a deadly volume
    Link<Transform> trResp;    // the respawn point
    Link<Transform> Player;    // the hero's body
    Link<GameObject> Smert;    // the death screen
    Link<PlayerMoveController> plc;
    Link<Inventure> inv;
    int rrr = kSecondChance;
    Link<Plezz> pl;            // the rating prompt, its countdown stored at each death
    Link<GameObject> adN;      // the noclip offer
    Link<GameObject> gdN;      // the noclip control once unlocked
    Link<GameObject> adL;      // the lighting offer
    Link<GameObject> gdL;      // the lighting control once unlocked

private:
    void Die(bool inVolume);
    void ResetBoos();
    // The placement's content when it is ready and a showable video, else none.
    std::optional<PlacementContent> Showable(const std::string& placement) const;
    VideoAdverts* Video() const;
};

}  // namespace lt
