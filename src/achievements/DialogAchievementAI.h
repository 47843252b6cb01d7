// The achievement dialog: an earned achievement's title, text and picture. It greets the player
// when one is earned, one achievement after the other, without holding the match.
#pragma once

#include <deque>
#include <string>

#include "platform/Component.h"
#include "platform/Routine.h"

namespace pelumo {

class GameAI;
class GameObject;
class Label;
class Sprite;

// On the object "DialogAchievement", beside its ShowHideAI.
class DialogAchievementAI : public Component {
  public:
    void Awake() override;

    // The objects of the title label, the text label and the picture; set with the scene.
    GameObject* Title = nullptr;
    GameObject* Message = nullptr;
    GameObject* Icon = nullptr;
    Label* TitleLbl = nullptr;
    Label* MessageLbl = nullptr;
    Sprite* AchIcon = nullptr;
    GameAI* Game = nullptr;

    // Shows the lines of a text ("|" between lines) for Delay seconds each, holding the match.
    Routine Converse(std::string TitleText, std::string Conversation, float Delay,
                     std::string IconName);
    // Sets the title, the text and the picture (by achievement picture name, "achN01").
    void Show(const std::string& TitleText, const std::string& Msg, const std::string& IconName);
    // Greets the player with an earned achievement once those before it have been shown; the
    // match goes on meanwhile.
    void Greet(std::string TitleText, std::string Conversation, std::string IconName);

    // How long a greeting line stays, in seconds.
    static constexpr float kGreetingDelay = 4;
    // The folder of the achievement pictures.
    static constexpr const char* kPictureFolder = "achievements/";

    // Puts the banner where it hides nothing it must not: at the top of the screen over the
    // menus and over a round's score, and during a match below the round's title and the match
    // log's newest line.
    void Place();
    // Returns whether the end of a match is up: it says what the match earned, and a greeting
    // waits until it is answered rather than covering its title.
    bool EndOfMatchUp() const;

  private:
    struct Greeting {
        std::string title, text, icon;
    };
    Routine Present(std::string TitleText, std::string Conversation, float Delay,
                    std::string IconName, bool HoldMatch);
    Routine GreetInTurn();
    std::deque<Greeting> greetings_;
    bool greeting_ = false;
    // Whether the greeting on show made way for the end of a match before its time was up.
    bool interrupted_ = false;
};

}  // namespace pelumo
