// The tips' moments and conditions, the flashing of what each tip talks about, and the stored
// progress that makes every tip show once per installation.
#include "tips/TipsAI.h"

#include "board/BridgeAI.h"
#include "board/BridgesControllerAI.h"
#include "board/HighlightAI.h"
#include "board/IslandAI.h"
#include "board/IslandsControllerAI.h"
#include "cards/CardAI.h"
#include "cards/CardPiles.h"
#include "cards/DeckAI.h"
#include "cards/DiscardedAI.h"
#include "cards/OpenCardsAI.h"
#include "cards/PlayerAI.h"
#include "match/GameAI.h"
#include "match/GameTypes.h"
#include "match/MatchTicket.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Parse.h"
#include "platform/Visuals.h"
#include "tips/DialogTipAI.h"
#include "ui/PlayerSettings.h"

namespace pelumo {

namespace {
const std::string kStatusKey = kTipStatusKey;
constexpr float kFlashFrequency = 1.5f;
// While the computer is on turn a check waits in steps of half a second, ten seconds at most.
constexpr double kTurnWait = 0.5;
constexpr int kTurnWaits = 20;
// The pause before the first tip of a match and before the next tip of a chain.
constexpr double kTipPause = 3;

OutlineHighlighter& OutlineOf(GameObject& object) {
    auto* outline = object.GetComponent<OutlineHighlighter>();
    return outline ? *outline : object.AddComponent<OutlineHighlighter>();
}
}  // namespace

void TipsAI::Awake() {
    Game = GetScene().FindObjectOfType<GameAI>();
    DialogTip = GetScene().FindObjectOfType<DialogTipAI>();
    TipStatus.assign(kNrEntries, "0");
}

// Whether tips are wanted at all is the player's choice, read with the other choices when the
// controller is created; here only the progress is read.
void TipsAI::Start() {
    TipStatus.assign(kNrEntries, "0");
    ReadStoredStatus();
}

// A damaged progress loses nothing it can still read: every readable entry is kept, the rest
// counts as not shown, and one line says so.
void TipsAI::ReadStoredStatus() {
    Settings& settings = GetEngine().GetSettings();
    if (!settings.Has(kStatusKey))
        return;
    const std::string stored = settings.GetString(kStatusKey, "");
    const std::vector<std::string_view> entries = SplitAt(stored, ',');
    bool damaged = entries.size() != static_cast<size_t>(kNrEntries);
    for (size_t i = 0; i < TipStatus.size() && i < entries.size(); ++i) {
        if (entries[i] == "0" || entries[i] == "1") {
            TipStatus[i] = std::string(entries[i]);
        } else {
            damaged = true;
        }
    }
    if (damaged)
        Log::Warn("the stored tip progress \"" + stored + "\" is damaged; it should hold " +
                  std::to_string(kNrEntries) +
                  " entries 0 or 1, and the missing or unreadable ones count as not shown");
}

void TipsAI::StoreStatus() {
    GetEngine().GetSettings().SetString(kStatusKey, JoinWith(TipStatus, ','));
}

bool TipsAI::Shown(int32_t Nr) const {
    return Nr >= 0 && Nr < static_cast<int32_t>(TipStatus.size()) && TipStatus[Nr] == "1";
}

bool TipsAI::ShownBefore(int32_t Nr) const {
    for (int32_t i = 0; i < Nr; ++i) {
        if (!Shown(i))
            return false;
    }
    return true;
}

void TipsAI::HideAll() {
    if (!Game || Game->Mode == GameMode::MultiPlayer)
        return;
    HighlightsOff();
    if (DialogTip)
        DialogTip->HideTipDialog();
}

void TipsAI::ResetTips() {
    Settings& settings = GetEngine().GetSettings();
    if (settings.Has(kStatusKey))
        settings.Delete(kStatusKey);
    TipStatus.assign(kNrEntries, "0");
}

Routine TipsAI::NextTip() {
    int32_t next = -1;
    for (int32_t i = 0; i < static_cast<int32_t>(TipStatus.size()); ++i) {
        if (TipStatus[i] == "0") {
            next = i;
            break;
        }
    }
    if (next < 0 || !Game)
        co_return;
    const MatchTicket ticket = MatchTicket::ForRound(*Game);
    if (!co_await ticket.Wait(kTipPause))
        co_return;
    CheckTip(next);
}

bool TipsAI::TipsWanted() const {
    return Game && Game->Me && Game->Mode != GameMode::MultiPlayer && Game->ShowTips;
}

Routine TipsAI::CheckTip(int32_t Nr) {
    // A tip already shown stays shown, so its check ends at once instead of waiting first.
    if (!TipsWanted() || Nr < 0 || Nr >= kNrTips || Shown(Nr))
        co_return;
    const MatchTicket ticket = MatchTicket::ForRound(*Game);
    // A tip speaks to the local player, so it waits for the player's turn, but not forever: a
    // computer that keeps the turn does not swallow it.
    for (int waits = 0; Game->CurrentPlayer != Game->Me && waits < kTurnWaits; ++waits) {
        if (!co_await ticket.Wait(kTurnWait))
            co_return;
    }
    // Between matches there is nothing for a tip to talk about.
    if (Game->Mode == GameMode::None || Shown(Nr) || !Game->ShowTips)
        co_return;
    switch (Nr) {
        case 0:
            CheckTip0();
            break;
        case 1:
            CheckTip1();
            break;
        case 2:
            CheckTip2();
            break;
        case 3:
            CheckTip3();
            break;
        case 4:
            CheckTip4();
            break;
        case 5:
            CheckTip5();
            break;
        case 6:
            CheckTip6();
            break;
        default:
            break;
    }
}

void TipsAI::CompleteTip(int32_t Nr) {
    if (!Game || Nr < 0 || Nr >= static_cast<int32_t>(TipStatus.size()))
        return;
    const std::string text = Game->LocalizeForThePointer("Tip" + std::to_string(Nr + 1) + "D");
    HighlightsOff();
    if (DialogTip)
        DialogTip->Converse(text, 4);
    FlashObjectsOf(Nr);
    TipStatus[Nr] = "1";
    StoreStatus();
}

void TipsAI::FlashObjectsOf(int32_t Nr) {
    std::vector<GameObject*> objects;
    auto addCardsOf = [&objects](const GameObject* container) {
        if (!container)
            return;
        for (CardAI* card : CardsOf(*container))
            objects.push_back(&card->Object());
    };
    if (Nr == 0 && Game->CurrentPlayer) {
        addCardsOf(&Game->CurrentPlayer->Object());
    } else if (Nr == 1 && Game->BridgesController) {
        for (BridgeAI* bridge : Game->BridgesController->Bridges()) {
            HighlightAI* highlight = bridge->GetHighlight();
            if (highlight && highlight->State == "occupy")
                objects.push_back(&highlight->Object());
        }
    } else if (Nr == 3) {
        addCardsOf(Game->OpenCards ? &Game->OpenCards->Object() : nullptr);
        addCardsOf(Game->Deck ? &Game->Deck->Object() : nullptr);
    } else if (Nr == 4) {
        addCardsOf(Game->Discarded ? &Game->Discarded->Object() : nullptr);
    } else if (Nr == 5 && Game->IslandsController) {
        for (IslandAI* island : Game->IslandsController->IslandsAI) {
            if (island->State == kWhite)
                objects.push_back(&island->Object());
        }
    }
    for (GameObject* object : objects) {
        OutlineHighlighter& outline = OutlineOf(*object);
        outline.FlashingOn(FlashColor1, FlashColor2, kFlashFrequency);
        flashing_.push_back(&outline);
    }
}

void TipsAI::HighlightsOff() {
    if (!Game || Game->Mode == GameMode::MultiPlayer)
        return;
    for (OutlineHighlighter* outline : flashing_) {
        if (outline->IsOn())
            outline->Off();
    }
    flashing_.clear();
}

Routine TipsAI::CheckTip0() {
    const MatchTicket ticket = MatchTicket::ForRound(*Game);
    if (!co_await ticket.Wait(kTipPause))
        co_return;
    if (Shown(0) || !TipsWanted() || Game->Mode == GameMode::None)
        co_return;
    CompleteTip(0);
}

void TipsAI::CheckTip1() {
    if (Shown(0) && Game->CurrentPlayer && Game->CurrentPlayer->NrSelectedCards == 1)
        CompleteTip(1);
}

void TipsAI::CheckTip2() {
    if (ShownBefore(2))
        CompleteTip(2);
}

void TipsAI::CheckTip3() {
    if (ShownBefore(3))
        CompleteTip(3);
}

void TipsAI::CheckTip4() {
    if (ShownBefore(4))
        CompleteTip(4);
}

void TipsAI::CheckTip5() {
    if (!ShownBefore(4) || !Game->IslandsController)
        return;
    for (IslandAI* island : Game->IslandsController->IslandsAI) {
        if (island->State == kWhite) {
            CompleteTip(5);
            return;
        }
    }
}

void TipsAI::CheckTip6() {
    if (ShownBefore(4))
        CompleteTip(6);
}

}  // namespace pelumo
