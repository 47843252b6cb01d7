// The shuffle of order numbers.
#include "rules/Shuffle.h"

#include <cmath>
#include <utility>

namespace pelumo::rules {

int32_t ShuffleDraw(Random& random, int32_t range) {
    const float i = static_cast<float>(range);
    for (;;) {
        const float result = std::floor(random.Value() * i);
        // A value of 1 would give the range itself, one past its end.
        if (result != i)
            return static_cast<int32_t>(result);
    }
}

void ShuffleOrderNumbers(MatchState& state, const std::vector<CardId>& pile, Events& events) {
    for (size_t i = pile.size(); i-- > 1;) {
        const auto j = static_cast<size_t>(ShuffleDraw(state.random, static_cast<int32_t>(i + 1)));
        std::swap(state.cardOrder[Index(pile[i])], state.cardOrder[Index(pile[j])]);
        Event exchanged{EventKind::CardsExchanged};
        exchanged.card = pile[i];
        exchanged.otherCard = pile[j];
        events.push_back(exchanged);
    }
}

}  // namespace pelumo::rules
