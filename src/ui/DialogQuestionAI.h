// The game's own questions with two answers (resuming a saved match, giving a match up,
// resigning one): drawn by the game over everything else, with a title, what the question is
// about and its picture, and the two answers. The cautious answer is the one Escape and Enter
// give, so that a key pressed in a hurry never drops or resigns a match. Where the scene has no
// such dialog the device's own alert asks instead.
#pragma once

#include <functional>
#include <string>

#include "platform/Component.h"
#include "platform/Device.h"

namespace pelumo {

class Button;
class GameAI;
class GameObject;
class Label;
class Sprite;

// One question and where its answer goes.
struct Question {
    std::string title;
    // What the question is about, in a line of its own ("" for none), and its picture in the
    // atlas ("" for none).
    std::string details;
    std::string picture;
    std::string message;
    // The texts of the two answers; the answer function gets the pressed one's text.
    std::string positive;
    std::string negative;
    // Which answer keeps things as they are.
    Device::Cautious cautious = Device::Cautious::Negative;
    std::function<void(const std::string&)> answer;
};

// On the object "DialogQuestion", beside its ShowHideAI.
class DialogQuestionAI : public Component {
  public:
    // Finds the dialog's parts; the dialog starts hidden.
    void Awake() override;

    Label* Title = nullptr;
    Label* Details = nullptr;
    Label* Message = nullptr;
    Sprite* Picture = nullptr;
    Button* ButtonPositive = nullptr;
    Button* ButtonNegative = nullptr;

    // Shows a question; a question still open is replaced (its answer never comes).
    void Ask(Question question);
    // Answers the open question with its positive (true) or negative answer and closes it.
    void Answer(bool positive);
    // Returns whether a question is open.
    bool IsOpen() const;
    // Returns the question shown.
    const Question& Shown() const { return question_; }

  private:
    Question question_;
    bool open_ = false;
};

// Asks a question through the game's question dialog, or the device's alert where the scene has
// no such dialog.
void AskQuestion(GameAI& game, Question question);

}  // namespace pelumo
