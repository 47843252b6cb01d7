// The question dialog: its texts, its two answers and which of them is the cautious one.
#include "ui/DialogQuestionAI.h"

#include <utility>

#include "match/GameAI.h"
#include "platform/Engine.h"
#include "platform/KeyboardFocus.h"
#include "platform/Log.h"
#include "platform/Widgets.h"
#include "ui/DialogParts.h"
#include "ui/ShowHideAI.h"

namespace pelumo {

namespace {
const std::string kPanel = "Container/Panel/";

// Does nothing when the button is missing or has no Label below it, so callers need no check of
// their own.
void SetCaption(Button* button, const std::string& text) {
    if (auto* caption = button ? button->Object().GetComponentInChildren<Label>() : nullptr)
        caption->text = text;
}

// Makes a button the cautious answer (Escape and Return press it, and the keyboard's focus
// starts there) or a plain one.
void MakeCautious(Button* button, bool cautious) {
    // The same two buttons serve every question and the roles can swap between questions, so the
    // flag and the shortcuts are set afresh on both. Without the clearing, Return would stay on a
    // button that was cautious in an earlier question.
    if (!button)
        return;
    button->cautious = cautious;
    button->shortcuts.clear();
    if (cautious)
        button->shortcuts.push_back(kKeyReturn);
}
}  // namespace

// The children are switched on just for the lookup and end switched off. A part that is not found
// stays null, which is why Ask tests each one before use.
void DialogQuestionAI::Awake() {
    GameObject& dialog = Object();
    SetDialogChildrenActive(dialog, true);
    Title = PartAt<Label>(dialog, kPanel + "Title");
    Details = PartAt<Label>(dialog, kPanel + "Details");
    Message = PartAt<Label>(dialog, kPanel + "Message");
    Picture = PartAt<Sprite>(dialog, kPanel + "Picture");
    ButtonPositive = PartAt<Button>(dialog, kPanel + "ButtonPositive");
    ButtonNegative = PartAt<Button>(dialog, kPanel + "ButtonNegative");
    SetDialogChildrenActive(dialog, false);
}

// The panel is shown only when no question is open; a replacement just changes the texts in place.
// The replaced question's answer function is dropped without being called.
void DialogQuestionAI::Ask(Question question) {
    if (open_)
        Log::Info("the question '" + question_.message + "' is replaced by '" + question.message +
                  "' before an answer");
    question_ = std::move(question);
    auto* panel = Object().GetComponent<ShowHideAI>();
    if (!open_ && panel)
        panel->Show();
    open_ = true;
    if (Title)
        Title->text = question_.title;
    if (Details)
        Details->text = question_.details;
    if (Message)
        Message->text = question_.message;
    if (Picture) {
        Picture->spriteName = question_.picture;
        // An empty picture name hides the picture's object, so the picture of an earlier question
        // does not linger.
        Picture->Object().SetActive(!question_.picture.empty());
    }
    SetCaption(ButtonPositive, question_.positive);
    SetCaption(ButtonNegative, question_.negative);
    const bool positiveCautious = question_.cautious == Device::Cautious::Positive;
    MakeCautious(ButtonPositive, positiveCautious);
    MakeCautious(ButtonNegative, !positiveCautious);
}

// Closing comes before answering: open_ is already false when the answer function runs, so a
// question asked from inside it opens the panel again instead of counting as a replacement. A
// second press finds open_ false and is ignored.
void DialogQuestionAI::Answer(bool positive) {
    if (!open_)
        return;
    open_ = false;
    if (auto* panel = Object().GetComponent<ShowHideAI>())
        panel->Hide();
    // Taken out first: the answer may ask the next question.
    Question answered = std::move(question_);
    question_ = Question{};
    // The answer gets the button's text, not a yes or no. For the resume question, Answer(true)
    // passes the localized text of kTextNewGame.
    if (answered.answer)
        answered.answer(positive ? answered.positive : answered.negative);
}

bool DialogQuestionAI::IsOpen() const {
    return open_;
}

void AskQuestion(GameAI& game, Question question) {
    if (auto* dialog = game.GetScene().FindComponent<DialogQuestionAI>("DialogQuestion")) {
        dialog->Ask(std::move(question));
        return;
    }
    // The alert takes one message, so the details go on a line above it: "A" and "B" become "A", a
    // line break, "B".
    std::string message =
        question.details.empty() ? question.message : question.details + "\n" + question.message;
    game.GetEngine().GetDevice().Alert(question.title, message, question.positive,
                                       question.negative, question.cautious,
                                       std::move(question.answer));
}

}  // namespace pelumo
