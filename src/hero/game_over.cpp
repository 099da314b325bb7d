/*
 * Runs a death from the moment it is reported to a possible revival. Deeed and DeeedCord both go
 * through Die, which stops the hero and remembers in Smer whether a volume killed him; Bonus later
 * reads that flag to decide if he must be moved. A rewarded video reaches Bonus through ShowAds
 * and AdFinished, and rrr picks the grant there. Unlocks are written to the store, from which
 * OnStart sets the offers and controls again at the next start.
 */
#include "hero/game_over.h"

#include "equipment/inventure.h"
#include "hero/player_move_controller.h"
#include "persistence/keys.h"
#include "platform/services/app.h"
#include "platform/services/services.h"
#include "platform/store/store.h"
#include "presentation/event_sounds.h"
#include "presentation/plezz.h"

namespace lt {

void GameOver::Operations(OperationList& ops) {
    ops("Deeed", [this] { Deeed(); });
    ops("DeeedCord", [this] { DeeedCord(); });
    ops("Damag", [this] { Damag(); });
    ops("R0", [this] { R0(); });
    ops("R1", [this] { R1(); });
    ops("R2", [this] { R2(); });
    ops("ShowAds", [this] { ShowAds(); });
    ops("ShowAdsIn", [this] { ShowAdsIn(); });
    ops("ShowAdsInNoScip", [this] { ShowAdsInNoScip(); });
    ops("Bonus", [this] { Bonus(); });
    ops("NewGame", [this] { NewGame(); });
}

VideoAdverts* GameOver::Video() const { return Svc().video; }

void GameOver::OnStart() {
    // The identifier is the build's unless the level data gives one.
    if (store_id.empty()) store_id = Svc().app->Settings().Get("video.gameId");
    Video()->Initialize(store_id, false);

    Store& store = *Svc().store;
    const bool noclip = store.GetInt(keys::kNoclipUnlocked) == kNoclipUnlockedValue;
    adN->SetActive(!noclip);
    gdN->SetActive(noclip);
    const bool lighting = store.GetInt(keys::kLightingUnlocked) == kLightingUnlockedValue;
    adL->SetActive(!lighting);
    gdL->SetActive(lighting);
}

// Readiness is asked first, then the content is checked; if either fails, the callers show nothing
// and the game carries on without a video.
std::optional<PlacementContent> GameOver::Showable(const std::string& placement) const {
    VideoAdverts* video = Video();
    if (!video->IsReady(placement)) return std::nullopt;
    std::optional<PlacementContent> content = video->GetPlacementContent(placement);
    if (!content || !content->IsShowableVideo()) return std::nullopt;
    return content;
}

void GameOver::ShowAdsIn() {
    if (auto content = Showable(video_ad)) Video()->Show(*content);
}

void GameOver::ShowAdsInNoScip() {
    if (auto content = Showable(video_ad_no_scip)) Video()->Show(*content);
}

void GameOver::ShowAds() {
    auto content = Showable(rewarded_video_ad);
    if (!content) return;
    // The report comes in a later frame; the link goes empty if this component goes first.
    Link<GameOver> self(this);
    Video()->Show(*content, [self](ShowResult result) {
        if (GameOver* g = self.Get()) g->AdFinished(result);
    });
}

void GameOver::AdFinished(ShowResult result) {
    if (result == ShowResult::Finished) Bonus();
}

void GameOver::Die(bool inVolume) {
    pl->Sava();
    PlayCue(Svc(), Cue::Death);
    // Outside noclip the move controller copies sp into its working speed at each update, so zero
    // here holds him still until Bonus restores it.
    plc->sp = 0;
    ShowAdsInNoScip();
    Smert->SetActive(true);
    Smer = inVolume;
}

void GameOver::Deeed() { Die(false); }
void GameOver::DeeedCord() { Die(true); }

void GameOver::ResetBoos() {
    for (std::size_t i = 0; i < bbb.size(); ++i) {
        // The two lists run in parallel and the loop goes by the length of bbb, so blb needs at
        // least as many entries.
        bbb[i]->Calm();
        blb[i]->SetActive(false);
    }
}

void GameOver::Damag() {
    // No death is decided here; health may pass below zero, for example 20 becomes -15.
    inv->Heals -= kBooHit;
    ShowAdsIn();
    ResetBoos();
}

void GameOver::Bonus() {
    Store& store = *Svc().store;
    switch (rrr) {
        case kLighting:
            store.SetInt(keys::kLightingUnlocked, kLightingUnlockedValue);
            adL->SetActive(false);
            gdL->SetActive(true);
            break;
        case kNoclip:
            store.SetInt(keys::kNoclipUnlocked, kNoclipUnlockedValue);
            adN->SetActive(false);
            gdN->SetActive(true);
            break;
        case kSecondChance:
            // Set, not added: a health of -15 comes back as exactly 100.
            inv->Heals = kRevivedHealth;
            inv->Died = true;
            ResetBoos();
            // After a death by health he revives where he fell; after one in a volume he is moved
            // first, or he would still be inside it.
            if (Smer) Player->SetPosition(trResp->Position());
            Smert->SetActive(false);
            plc->sp = kRevivedSpeed;
            PlayCue(Svc(), Cue::SecondChance);
            break;
        default:
            break;
    }
}

void GameOver::NewGame() { Svc().app->LoadLevel(1); }

}  // namespace lt
