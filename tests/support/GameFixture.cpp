// The shared real-scene fixture.
#include "GameFixture.h"

#include "board/BridgeAI.h"
#include "board/IslandAI.h"
#include "campaign/DialogCampaignAI.h"
#include "cards/CardAI.h"
#include "cards/DiscardedAI.h"
#include "cards/PlayerAI.h"
#include "match/GameAI.h"
#include "ui/DialogTitleAI.h"
#include "ui/ShowHideAI.h"

namespace pelumo::test {

// A failed build ends this function before the game is started, and the test framework then skips
// the test body, so no test runs on a half-built scene.
void GameFixture::SetUp() {
    std::string error;
    ASSERT_TRUE(game.Build(error)) << error;
    game.Start();
}

GameObject& GameFixture::Object(const std::string& name) {
    GameObject* o = GetEngine().GetScene().Find(name);
    EXPECT_NE(o, nullptr) << "no object " << name;
    return *o;
}

IslandAI& GameFixture::Island(const std::string& name) {
    return *Object(name).GetComponent<IslandAI>();
}

BridgeAI& GameFixture::Bridge(const std::string& name) {
    return *Object(name).GetComponent<BridgeAI>();
}

PlayerAI& GameFixture::Player(const std::string& color) {
    PlayerAI* p = Game().PlayerOfColor(color);
    EXPECT_NE(p, nullptr) << "no " << color << " player";
    return *p;
}

std::vector<CardAI*> GameFixture::AllCards() {
    std::vector<CardAI*> cards;
    for (GameObject* o : GetEngine().GetScene().FindAllWithTag("Card")) {
        cards.push_back(o->GetComponent<CardAI>());
    }
    return cards;
}

void GameFixture::StartSinglePlayerMatch() {
    // From the title menu, as the player goes: single player, then the campaign's play button.
    if (DialogTitleAI* title = Game().DialogTitle;
        title && title->Object().GetComponent<ShowHideAI>()->State == "Shown") {
        title->StartSinglePlayer();
        // A saved match is offered first; a new game starts afresh from the campaign.
        game.AnswerQuestion(Game().Localize("NewGame"));
        RunFor(0.5);
    }
    if (Game().DialogCampaign) {
        Game().DialogCampaign->Play();
    } else {
        Game().StartSinglePlayer();
    }
    // Returns once the match is no longer paused, or after the default limit of sixty seconds.
    RunUntilIdle();
}

// Clears the card's own selection but leaves the holder's count of selected cards alone, and does
// not touch the position; a caller for whom these matter sets them itself, as EmptyHand does.
void GameFixture::MoveCard(CardAI& card, GameObject& container, const std::string& status) {
    card.Selected = false;
    card.CardStatus = status;
    card.Object().SetParent(&container);
    // The rules take the match as the test has laid it out.
    if (card.Game)
        card.Game->ReadStateFromTable();
}

void GameFixture::EmptyHand(PlayerAI& player) {
    GameObject& pile = Game().Discarded->Object();
    for (CardAI* card : player.Cards()) {
        MoveCard(*card, pile, "Discarded");
        card->Object().GetTransform().SetPosition(pile.GetTransform().Position());
    }
    player.NrSelectedCards = 0;
    // Each MoveCard above read the table while the old selection count still stood, so the state
    // is read once more now that the count is zero.
    Game().ReadStateFromTable();
}

CardAI& GameFixture::Give(PlayerAI& player, const std::string& island) {
    CardAI* found = nullptr;
    for (CardAI* card : AllCards()) {
        if (card->CardName != island || card->CardStatus == "PlayerCard")
            continue;
        // A card of the draw pile replaces whatever was found before, while other cards count only
        // as long as nothing is found. With the statuses Discarded, Deck, Deck in scan order the
        // third card wins; with none in the pile, the first free card does.
        if (!found || card->CardStatus == "Deck")
            found = card;
    }
    EXPECT_NE(found, nullptr) << "no free card of " << island;
    MoveCard(*found, player.Object(), "PlayerCard");
    return *found;
}

// The first tenth of a second runs unconditionally, so that work just begun has time to pause the
// match before the flag is looked at. Reaching the limit is not reported as a failure, and the
// last step may run up to a quarter second past it.
void GameFixture::RunUntilIdle(double limit) {
    double until = GetEngine().Time() + limit;
    RunFor(0.1);
    while (Game().Paused && GetEngine().Time() < until)
        RunFor(0.25);
}

}  // namespace pelumo::test
