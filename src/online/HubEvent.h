// One event of the game-services hub: a list of parameterless callbacks that subscribers add
// themselves to and take themselves off again.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace pelumo {

// The subscribers of one hub event.
class HubEvent {
  public:
    using PlayAction = std::function<void()>;

    // Adds a callback; returns the ticket that takes it off again.
    int Add(PlayAction action) {
        actions_.emplace_back(++lastTicket_, std::move(action));
        return lastTicket_;
    }
    // Takes a callback off by its ticket.
    void Remove(int ticket) {
        std::erase_if(actions_, [ticket](const auto& entry) { return entry.first == ticket; });
    }
    // Runs every callback in the order they were added; a callback may add or remove others.
    void Fire() const {
        const auto actions = actions_;
        for (const auto& [ticket, action] : actions)
            action();
    }
    // Returns how many callbacks listen.
    size_t Size() const { return actions_.size(); }

  private:
    std::vector<std::pair<int, PlayAction>> actions_;
    int lastTicket_ = 0;
};

}  // namespace pelumo
