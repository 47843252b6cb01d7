// The devices of an online match in tests.
#include "OnlineDevice.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "TableSummary.h"
#include "board/BridgeAI.h"
#include "board/IslandAI.h"
#include "board/ResultAI.h"
#include "board/ResultsAI.h"
#include "cards/CardAI.h"
#include "cards/CardPiles.h"
#include "cards/PlayerAI.h"
#include "match/GameAI.h"
#include "platform/Scene.h"

namespace pelumo::test {

// The second device is given its copy of the match directly and hears no event; just the first
// device's hub is told of the opening. Both copies name the first player as the one to move and
// differ in their status.
void BeginMatch(OnlineDevice& first, OnlineDevice& second) {
    OnlineMatch match;
    match.id = "match-1";
    match.participants = {first.id, second.id};
    match.currentParticipant = first.id;
    match.status = "it is your turn";
    second.Services().current = match;
    second.Services().current->status = "waiting for turn";
    first.game.Call([&] { first.Services().OpenMatch(match, true); });
}

void DeliverLastTurn(OnlineDevice& sender, OnlineDevice& receiver) {
    ASSERT_FALSE(sender.Services().turns.empty()) << sender.id << " has sent no turn";
    // The bytes are copied before delivery, so the receiver's reaction cannot disturb the data it
    // is reading.
    const std::vector<unsigned char> data = sender.Services().turns.back().data;
    receiver.game.Call([&] { receiver.Services().ReceiveTurn(data); });
}

std::string Board(GameAI& game) {
    return TableSummary(game);
}

}  // namespace pelumo::test
