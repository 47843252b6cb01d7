// The bridge states that the computer's queries and ratings select by.
#pragma once

#include "board/BridgeAI.h"
#include "match/GameTypes.h"

namespace pelumo {

// A free bridge: one that a card can occupy.
inline bool IsFree(const BridgeAI& bridge) {
    return bridge.State == kSleep;
}

// A bridge that the computer can still win: free, or white's to destroy.
inline bool IsFreeOrWhite(const BridgeAI& bridge) {
    return bridge.State == kSleep || bridge.State == kWhite;
}

// A bridge that white holds.
inline bool IsWhite(const BridgeAI& bridge) {
    return bridge.State == kWhite;
}

}  // namespace pelumo
