// Showing whose turn it is.
#include "ui/TurnIndicatorAI.h"

#include <algorithm>
#include <cmath>

#include "cards/PlayerAI.h"
#include "match/GameAI.h"
#include "match/TextKeys.h"
#include "online/GameHubAI.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Widgets.h"
#include "ui/ShowHideAI.h"
#include "ui/TextCase.h"

namespace pelumo {

namespace {
// How long the ring of a new turn swells, in seconds, and how much.
constexpr double kSwell = 0.9;
constexpr float kSwellSize = 0.25f;
// On a wide screen the indicator stands in the top row beside the round's title, on the mover's
// side, its text starting at the title (the row below holds the match log's newest line); on a
// tall screen it stands under the round's title.
constexpr float kTitleEdge = 107, kTitleEdgeLarge = 130, kFromTop = 20, kFromTopTall = 52;
// The room kept between the text's lines and the top of the screen.
constexpr float kTopMargin = 2;
// The widest a bold letter comes out, in shares of the letter size, and the pixels kept between
// the indicator and the mover's name plate beside it.
constexpr float kWidestLetter = 0.75f, kNameGap = 8;

// Returns how wide a label's text can come out at most, in screen pixels: its letters at their
// widest, and never more than its box.
float MostTextWidth(const Label& label, const std::string& text) {
    const auto letters = static_cast<float>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
    const float scale = label.width > 0 ? label.ScreenSize().x / label.width : 1;
    const float box = label.ScreenSize().x;
    return std::min(box,
                    letters * static_cast<float>(label.ShownFontSize()) * kWidestLetter * scale);
}
}  // namespace

void TurnIndicatorAI::Start() {
    game_ = GetScene().FindObjectOfType<GameAI>();
    if (GameObject* text = Object().FindChild("Text"))
        text_ = text->GetComponent<Label>();
    ringWhite_ = GetScene().Find("TurnRingWhite");
    ringBlack_ = GetScene().Find("TurnRingBlack");
    nameWhite_ = GetScene().FindComponent<Label>("PlayerwhiteName");
    nameBlack_ = GetScene().FindComponent<Label>("PlayerblackName");
    for (const char* dialog : {"DialogScore", "DialogEndGame"}) {
        if (auto* panel = GetScene().FindComponent<ShowHideAI>(dialog))
            scores_.push_back(panel);
    }
}

bool TurnIndicatorAI::ScoreShown() const {
    return std::any_of(scores_.begin(), scores_.end(),
                       [](const ShowHideAI* panel) { return panel->State != "Hidden"; });
}

std::string TurnIndicatorAI::TextFor(const PlayerAI& mover) const {
    if (!game_)
        return "";
    // Two players at this device share the device: the turn goes by name.
    const bool here = game_->GameHub && game_->GameHub->OnThisDevice();
    if (&mover == game_->Me && !here)
        return game_->Localize(kTextYourTurnLabel);
    std::string text = game_->Localize(here ? kTextTurnOf : kTextThinking);
    if (size_t at = text.find("{0}"); at != std::string::npos)
        text.replace(at, 3, ShownName(mover.ProfileName));
    return text;
}

void TurnIndicatorAI::HideAll() {
    for (GameObject* o : {ringWhite_, ringBlack_}) {
        if (o && o->ActiveSelf())
            o->SetActive(false);
    }
    if (text_)
        text_->text.clear();
    shown_ = nullptr;
}

void TurnIndicatorAI::ShowTurnOf(const PlayerAI& mover) {
    shown_ = &mover;
    since_ = GetEngine().Time();
    // The white player's portrait is on the right of the screen, the black player's on the left.
    bool white = mover.Color == kWhite;
    Place(white);
    if (text_)
        text_->text = TextFor(mover);
    if (ringWhite_)
        ringWhite_->SetActive(white);
    if (ringBlack_)
        ringBlack_->SetActive(!white);
}

bool TurnIndicatorAI::MeetsName(bool white, float titleEdge) const {
    const Label* name = white ? nameWhite_ : nameBlack_;
    if (!text_ || !name || !name->Object().ActiveInHierarchy())
        return false;
    Engine& engine = GetEngine();
    const float w = engine.ScreenWidth(), h = engine.ScreenHeight();
    // The name stands at the outer end of its box, the indicator's text starts at the title.
    const float nameHalf = name->ScreenSize().x / 2;
    const float nameCentre = name->ScreenCenter(w, h).x;
    const float nameWidth = MostTextWidth(*name, name->text);
    const float reach = MostTextWidth(*text_, text_->text);
    if (white) {
        const float nameLeft = nameCentre + nameHalf - nameWidth;
        return w / 2 + titleEdge + reach + kNameGap > nameLeft;
    }
    const float nameRight = nameCentre - nameHalf + nameWidth;
    return w / 2 - titleEdge - reach - kNameGap < nameRight;
}

void TurnIndicatorAI::Place(bool white) {
    Engine& engine = GetEngine();
    const float w = engine.ScreenWidth(), h = engine.ScreenHeight();
    const bool large = engine.GetTextSize() == TextSize::Large;
    // Where a long name leaves no room beside the title, the indicator goes under the title.
    const bool tall = h > w || MeetsName(white, large ? kTitleEdgeLarge : kTitleEdge);
    underTitle_ = tall;
    // A box made larger for large letters grows away from the title, and down from the top.
    const float width = text_ ? text_->width : 0, height = text_ ? text_->height : 0;
    const float fromCentre = (large ? kTitleEdgeLarge : kTitleEdge) + width / 2;
    const float x = tall ? 0 : (white ? fromCentre : -fromCentre);
    const float fromTop = std::max(tall ? kFromTopTall : kFromTop, height / 2 + kTopMargin);
    Vec3 place{x, h / 2 - fromTop, 0};
    if (!(Object().GetTransform().LocalPosition() == place))
        Object().GetTransform().SetLocalPosition(place);
    if (text_)
        text_->align = tall ? TextAlign::Center : (white ? TextAlign::Left : TextAlign::Right);
}

void TurnIndicatorAI::Update(float) {
    bool inMatch = game_ && game_->CurrentPlayer && game_->Mode != GameMode::None &&
                   game_->Mode != GameMode::Unset;
    // Nobody moves while a round's or the match's score is up.
    if (!inMatch || ScoreShown()) {
        if (shown_ || (text_ && !text_->text.empty()))
            HideAll();
        return;
    }
    const PlayerAI& mover = *game_->CurrentPlayer;
    if (&mover != shown_ || (text_ && text_->text != TextFor(mover)))
        ShowTurnOf(mover);
    Place(mover.Color == kWhite);
    // The ring swells and settles back at the start of each turn.
    GameObject* ring = mover.Color == kWhite ? ringWhite_ : ringBlack_;
    if (ring) {
        double t = std::clamp((GetEngine().Time() - since_) / kSwell, 0.0, 1.0);
        float swell = 1 + kSwellSize * static_cast<float>(std::sin(t * 3.14159265));
        ring->GetTransform().SetLocalScale({swell, swell, 1});
    }
}

}  // namespace pelumo
