// The saved-state fixture.
#include "StateFixture.h"

#include "match/GameAI.h"
#include "platform/Log.h"
#include "state/GameStateManagerAI.h"

namespace pelumo::test {

// Adds saved-state helpers to the shared scene fixture. SetUp builds the game first and then sends
// log messages to `lines`, where Logged searches them. StateOf turns a running game into text,
// Replaced alters such a text, and FreshGame supplies a second game.
void StateFixture::SetUp() {
    GameFixture::SetUp();
    Log::EnableDeveloper(true);
    Log::SetSink([this](std::string_view, std::string_view, std::string_view message) {
        lines.emplace_back(message);
    });
}

void StateFixture::TearDown() {
    // The sink holds a pointer to this fixture, so it must be taken out before the fixture is
    // destroyed.
    Log::SetSink({});
    Log::EnableDeveloper(false);
}

GameStateManagerAI& StateFixture::Manager() {
    GameStateManagerAI* manager = Game().GameStateManager;
    EXPECT_NE(manager, nullptr);
    return *manager;
}

std::string StateFixture::State() {
    return StateOf(game);
}

bool StateFixture::Logged(const std::string& part) const {
    for (const std::string& line : lines) {
        if (line.find(part) != std::string::npos)
            return true;
    }
    return false;
}

void StateFixture::StartMatch() {
    StartSinglePlayerMatch();
    RunFor(7);
    RunUntilIdle();
}

std::unique_ptr<HeadlessGame> FreshGame(uint64_t seed) {
    auto fresh = std::make_unique<HeadlessGame>(seed);
    std::string error;
    EXPECT_TRUE(fresh->Build(error)) << error;
    fresh->Start();
    return fresh;
}

std::string StateOf(HeadlessGame& game) {
    bool whole = false;
    std::string text = game.Game().GameStateManager->WriteState(whole);
    EXPECT_TRUE(whole);
    return text;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << "no " << from;
    // The search goes on behind the inserted text, so replacing "a" with "aa" ends instead of
    // finding its own result again.
    for (; at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace pelumo::test
