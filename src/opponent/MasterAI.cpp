// The master's turn at the table: its thinking, on a worker thread in the window, and its actions
// made through the touches of a player.
#include "opponent/MasterAI.h"

#include <atomic>
#include <string>
#include <thread>

#include "board/BridgeAI.h"
#include "board/HighlightAI.h"
#include "campaign/CharacterAI.h"
#include "campaign/DialogCampaignAI.h"
#include "campaign/OpponentSet.h"
#include "cards/CardAI.h"
#include "cards/DeckAI.h"
#include "cards/PlayerAI.h"
#include "match/ButtonEndTurnAI.h"
#include "match/GameAI.h"
#include "match/MatchTicket.h"
#include "match/PauseTasks.h"
#include "match/TextKeys.h"
#include "opponent/RulesAI.h"
#include "platform/Scene.h"
#include "rules/BoardLayout.h"

namespace pelumo {

namespace {

// How long the master waits between a card's selection and its play, and between the two
// selections of a destroy, as the computer does; and how often it looks whether its thought is
// ready.
constexpr double kBeforePlay = 1.0;
constexpr double kBetweenSelections = 0.5;
constexpr double kThoughtPoll = 0.05;

// Touches a card as a finger would, on its face.
void TouchCard(GameAI& game, CardAI& card) {
    if (GameObject* front = card.Front())
        game.CardTouched(front);
    else
        game.CardTouched(&card.Object(), false);
}

}  // namespace

struct MasterAI::Thought {
    std::atomic<bool> done{false};
    rules::MasterChoice choice;
};

void MasterAI::Awake() {
    Game = GetScene().FindObjectOfType<GameAI>();
}

void MasterAI::Start() {
    // The master imagines both sides playing as the strongest classic character.
    if (!Game || !Game->DialogCampaign || Game->DialogCampaign->Characters.empty())
        return;
    const GameObject* last = Game->DialogCampaign->Characters.back();
    const auto* character = last->GetComponent<CharacterAI>();
    if (!character)
        return;
    rules::ComputerProfile profile;
    rules::ReadComputerActions(character->Profile.actions, profile);
    rules::ReadComputerRelevancies(character->Profile.relevancies, profile);
    profile.favouriteIsland = last->Name().substr(2);
    Settings.rollout = profile;
}

bool MasterAI::IsMaster(const PlayerAI& computer) {
    return computer.AIProfileNumber == kMasterProfileNumber && !computer.AIProfileActions.empty();
}

std::shared_ptr<MasterAI::Thought> MasterAI::Think(const rules::MatchState& state) const {
    auto thought = std::make_shared<Thought>();
    // The worker keeps its own share of the board and its own copy of the match, so that it
    // may go on after the match that it thinks about has ended.
    const std::shared_ptr<const rules::BoardLayout> layout = Game->Board;
    const rules::Side side = state.toMove;
    auto work = [thought, layout, state, side, settings = Settings] {
        thought->choice = rules::ChooseMasterAction(*layout, state, side, settings);
        thought->done.store(true, std::memory_order_release);
    };
    if (ThinksInBackground)
        std::thread(work).detach();
    else
        work();
    return thought;
}

CardAI* MasterAI::SceneCard(rules::CardId card) const {
    const std::string& unique = Game->Board->CardOf(card).uniqueName;
    for (CardAI* c : GetScene().FindObjectsOfType<CardAI>()) {
        if (c->UniqueCardName == unique)
            return c;
    }
    return nullptr;
}

BridgeAI* MasterAI::SceneBridge(rules::BridgeId bridge) const {
    const std::string& name = Game->Board->BridgeName(bridge);
    for (BridgeAI* b : Game->Rules->Bridges()) {
        if (b->Object().Name() == name)
            return b;
    }
    return nullptr;
}

Routine MasterAI::Act(rules::Action action) {
    const MatchTicket ticket = MatchTicket::ForTurn(*Game);
    Game->AddPauseTask(kTaskMasterActs);
    const std::string who = Game->CurrentPlayer ? Game->CurrentPlayer->ProfileName : "";
    CardAI* selected = nullptr;
    bool wasSelect = false;
    for (const rules::Move& move : action) {
        const bool select = move.kind == rules::MoveKind::Select;
        // A player's pace: a moment between two selections, and before a play.
        const bool plays = move.kind == rules::MoveKind::Occupy ||
                           move.kind == rules::MoveKind::Destroy ||
                           move.kind == rules::MoveKind::Discard;
        if (wasSelect && (select || plays)) {
            const bool quick = select || move.kind == rules::MoveKind::Destroy;
            if (!co_await ticket.Wait(quick ? kBetweenSelections : kBeforePlay))
                co_return ticket.RemovePauseTask(kTaskMasterActs);
        }
        wasSelect = select;
        switch (move.kind) {
            case rules::MoveKind::Select:
            case rules::MoveKind::Deselect:
            case rules::MoveKind::DrawOpenCard:
                if (CardAI* card = SceneCard(move.card)) {
                    if (select)
                        selected = card;
                    if (move.kind == rules::MoveKind::DrawOpenCard)
                        Game->ShowShortMessage(who + " " + Game->Localize(kTextDrawsCard) + " " +
                                               card->CardName);
                    TouchCard(*Game, *card);
                }
                break;
            case rules::MoveKind::Occupy:
            case rules::MoveKind::Destroy:
                if (BridgeAI* bridge = SceneBridge(move.bridge)) {
                    const std::string name = Game->Rules->BridgeName(bridge->Object().Name());
                    Game->ShowShortMessage(
                        move.kind == rules::MoveKind::Occupy
                            ? who + " " + Game->Localize(kTextPlays) + " " +
                                  (selected ? selected->CardName : std::string()) + " > " + name
                            : who + " " + Game->Localize(kTextDestroysBridge) + " " + name);
                    if (HighlightAI* highlight = bridge->GetHighlight())
                        Game->HighlightTouched(&highlight->Object(), false);
                }
                break;
            case rules::MoveKind::Discard:
                Game->DiscardPileTouched();
                break;
            case rules::MoveKind::DrawFromPile:
                if (CardAI* top = Game->Deck ? Game->Deck->DrawCard() : nullptr) {
                    Game->ShowShortMessage(who + " " + Game->Localize(kTextDrawsCard) + " " +
                                           top->CardName);
                    TouchCard(*Game, *top);
                }
                break;
            case rules::MoveKind::EndTurn:
                // The button refuses a press while anything holds the match, this action too.
                Game->RemovePauseTask(kTaskMasterActs);
                if (Game->ButtonEndTurn)
                    Game->ButtonEndTurn->EndTurn();
                co_return;
            default:
                break;
        }
    }
    Game->RemovePauseTask(kTaskMasterActs);
}

Routine MasterAI::PlayTurn() {
    // As the computer's turn: never in a later turn of its own, nor in the next match.
    const MatchTicket ticket = MatchTicket::ForTurn(*Game);
    if (!co_await ticket.WhilePaused())
        co_return;
    if (!co_await ticket.WhilePaused())
        co_return;
    PlayerAI* me = Computer ? Computer : Game->Rules ? Game->Rules->Computer : nullptr;
    auto playing = [this, me] {
        return me && Game->CurrentPlayer == me && Game->Mode == GameMode::SinglePlayer &&
               Game->State.ended == rules::MatchEnd::None;
    };
    // Black never opens a match: a turn of black's in a match that has not yet changed turns is
    // one left from before a reset. (A master playing white opens every match.)
    const bool black = Game->Rules && me == Game->Rules->Computer;
    if (!playing() || (Game->NewGame && black))
        co_return;
    while (playing()) {
        const rules::MatchState before = Game->State;
        Game->AddPauseTask(kTaskMasterThinks);
        const std::shared_ptr<Thought> thought = Think(before);
        // At least one look later, never in the frame it began: a quick thought and a slow one
        // (a busy machine) hold the table in the same way.
        do {
            if (!co_await ticket.Wait(kThoughtPoll))
                co_return ticket.RemovePauseTask(kTaskMasterThinks);
        } while (!thought->done.load(std::memory_order_acquire));
        Game->RemovePauseTask(kTaskMasterThinks);
        // Only for the match and the turn it thought about, as they stood; a match that moved on
        // within the turn is thought about again.
        if (!ticket.Valid() || !playing()) {
            ++NrActionsDropped;
            co_return;
        }
        if (!(Game->State == before)) {
            ++NrActionsDropped;
            continue;
        }
        ++NrActionsChosen;
        LastAction = thought->choice.action;
        if (thought->choice.action.Empty())
            break;
        if (!co_await ticket.Await(Act(thought->choice.action)))
            co_return;
        if (!co_await ticket.WhilePaused())
            co_return;
        // An action the table would not take (which the rules allowed) is not tried again.
        if (Game->State == before)
            break;
    }
    // Nothing left to do that ends the turn (no card to draw, and the button refuses): the turn
    // is handed over as the computer's is.
    if (playing()) {
        Game->ApplyMove(rules::Move::HandOver());
        Game->ChangeTurn();
    }
}

}  // namespace pelumo
