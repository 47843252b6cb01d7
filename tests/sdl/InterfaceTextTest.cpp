// Every text of the interface, in every language, fits its box at a readable size; and every
// text colour reads against what it stands on with a contrast of at least 4.5 to 1.
//
// Both checks walk every label of the shipped scene, so a dialog added to the layout is checked
// as soon as it is there. A label that names its text by a key is found by itself; a label whose
// text the game writes at run time shows nothing the check could read, so it is listed below in
// kWrittenTexts with the texts it can show. Add every label written by code there.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "SdlTestTable.h"
#include "achievements/AchievementRules.h"
#include "achievements/DialogAchievementListAI.h"
#include "campaign/CharacterAI.h"
#include "content/SceneBuilder.h"
#include "frontend/sdl/TextCache.h"
#include "frontend/sdl/TextLayout.h"
#include "frontend/sdl/WidgetLook.h"
#include "match/TextKeys.h"
#include "platform/Localization.h"
#include "platform/Widgets.h"
#include "ui/TextCase.h"

namespace pelumo {
namespace {

// What the written texts are made of: the texts of the current language and the scene's names.
struct TextSource {
    const Localization& text;
    std::vector<std::string> characterNames;

    std::string Get(const std::string& key) const { return text.Get(key); }
    // Returns the lines of a text that shows one line at a time ("a|b|c").
    std::vector<std::string> Lines(const std::string& key) const {
        std::vector<std::string> lines;
        std::stringstream in(Get(key));
        for (std::string line; std::getline(in, line, '|');) {
            size_t from = line.find_first_not_of(' '), to = line.find_last_not_of(' ');
            if (from != std::string::npos)
                lines.push_back(line.substr(from, to - from + 1));
        }
        return lines;
    }
    // Returns the names the players go by: the computer characters' (in capitals, as the game
    // writes them) and the local player's.
    std::vector<std::string> PlayerNames() const {
        std::vector<std::string> names;
        for (const std::string& name : characterNames)
            names.push_back(UpperCase(name));
        names.push_back(Get("YOU"));
        return names;
    }
    // Returns every sentence of the match log in its longest form: the longest name, islands
    // and round numbers filled in.
    std::vector<std::string> LogSentences() const {
        std::vector<std::string> sentences;
        const std::string who = LongestName();
        for (const char* key :
             {"LogRoundBegins",    "LogRoundEnds",       "LogResumed",          "LogYouOccupy",
              "LogTheyOccupy",     "LogYouDestroy",      "LogTheyDestroy",      "LogYouDrawOpen",
              "LogTheyDrawOpen",   "LogYouDrawPile",     "LogTheyDrawPile",     "LogYouDiscardOne",
              "LogTheyDiscardOne", "LogYouDiscardTwo",   "LogTheyDiscardTwo",   "LogYouEndTurn",
              "LogTheyEndTurn",    "LogYouConquer",      "LogTheyConquer",      "LogYouLose",
              "LogTheyLose",       "LogYourBridgeFalls", "LogTheirBridgeFalls", "LogYouTakeBack"}) {
            const std::string k = key;
            const bool round = k.rfind("LogRound", 0) == 0 || k == "LogResumed";
            // In the colour of the side that moved, as the log writes it.
            const char* colour = round                       ? "[b8ecf5]"
                                 : k.rfind("LogYou", 0) == 0 ? "[fff6dc]"
                                                             : "[ffe27a]";
            sentences.push_back(colour + (round ? FillIn(Get(key), {"3", "12", who, "12"})
                                                : FillIn(Get(key), {who, "MAKO", "KIMO"})));
        }
        return sentences;
    }
    // Returns the longest of the names, in letters.
    std::string LongestName() const {
        std::vector<std::string> names = PlayerNames();
        return *std::max_element(names.begin(), names.end(),
                                 [](const auto& a, const auto& b) { return a.size() < b.size(); });
    }
};

using Texts = std::vector<std::string>;

// A name as long as a player may type one, of wide letters.
const std::string kLongTypedName = "Maximiliane Wolf";

// A label whose text the game writes, by the end of its object path, and the texts it can show.
struct WrittenText {
    std::string label;
    std::function<Texts(const TextSource&)> texts;
};

template <class T>
std::vector<T> Joined(const std::vector<T>& a, const std::vector<T>& b) {
    std::vector<T> all = a;
    all.insert(all.end(), b.begin(), b.end());
    return all;
}

const std::vector<WrittenText>& WrittenTexts() {
    static const std::vector<WrittenText> kWrittenTexts = {
        // The heads-up display: names, points, the round, the computer's moves, the pile count.
        {"Hud/PlayerwhiteName", [](const TextSource& t) { return Texts{t.Get("YOU")}; }},
        {"Hud/PlayerblackName", [](const TextSource& t) { return t.PlayerNames(); }},
        {"OpponentHandName/Text", [](const TextSource& t) { return t.PlayerNames(); }},
        {"Hud/PlayerwhitePoints", [](const TextSource&) { return Texts{"99"}; }},
        {"Hud/PlayerblackPoints", [](const TextSource&) { return Texts{"99"}; }},
        {"Hud/RoundNumber", [](const TextSource&) { return Texts{" 3"}; }},
        {"CardsLeftGroup/CardsLeft", [](const TextSource&) { return Texts{"24"}; }},
        {"Hud/PlayerwhiteIslands",
         [](const TextSource& t) { return Texts{FillIn(t.Get("HudIslands"), {"12"})}; }},
        {"Hud/PlayerblackIslands",
         [](const TextSource& t) { return Texts{FillIn(t.Get("HudIslands"), {"12"})}; }},
        {"HandKeys/HandKey5/Number", [](const TextSource&) { return Texts{"5"}; }},
        // The note on an island under the pointer: who holds it, the bridges of each side there
        // and how many take it.
        {"Hud/IslandInfo",
         [](const TextSource& t) {
             const std::string who = t.LongestName();
             const std::string rest = "\n" +
                                      FillIn(t.Get("IslandInfoBridges"), {"5", who, "5", "5"}) +
                                      "\n" + FillIn(t.Get("IslandInfoNeeds"), {"4", "6"});
             return Texts{FillIn(t.Get("IslandInfoTheirs"), {"MAKO", who}) + rest,
                          FillIn(t.Get("IslandInfoYours"), {"MAKO"}) + rest,
                          FillIn(t.Get("IslandInfoFree"), {"MAKO"}) + rest};
         }},
        // The match log: its newest line on the table and the rows of the whole log.
        {"MatchLogLine/Text", [](const TextSource& t) { return t.LogSentences(); }},

        {"Hud/HistoryText",
         [](const TextSource& t) {
             // The longest turn of the computer: moves as far as its reach, then a draw.
             std::string who = t.LongestName();
             std::string play = who + " " + t.Get("Plays") + " MAKO > MAKOKIMO\n";
             std::string destroy = who + " " + t.Get("DestroysBridge") + " PELUDUDA\n";
             std::string draw = who + " " + t.Get("DrawsCard") + " TAVA\n";
             return Texts{play + destroy + play + draw, t.Get("WaitingForOpponent")};
         }},
        {"Hud/TurnIndicator/Text",
         [](const TextSource& t) {
             Texts texts{t.Get("UIYourTurn")};
             for (const std::string& name : t.PlayerNames())
                 texts.push_back(
                     t.Get("UIThinking").replace(t.Get("UIThinking").find("{0}"), 3, name));
             return texts;
         }},
        // The banner shows one line of its message at a time.
        {"DialogMessage/Container/Panel/LabelMessage",
         [](const TextSource& t) {
             Texts lines;
             for (const char* key :
                  {"AlreadyDiscarded", "HandFull", "LastMove", "NoDiscard", "PrematureEnding",
                   "Ready", "WaitTurn", "finishTurnFirst", "WaitingForTurn", "CharacterLocked",
                   "CharacterLockedLadder"}) {
                 lines = Joined(lines, t.Lines(key));
             }
             return lines;
         }},
        // The round's and the match's score.
        {"DialogScore/Container/Panel/Title/SubTitle",
         [](const TextSource& t) { return Texts{t.Get("Round") + " 3"}; }},
        {"Panel/LabelProfileName",
         [](const TextSource& t) { return Joined(t.PlayerNames(), {t.Get("Draw")}); }},
        {"Panel/LabelIslandsBlack", [](const TextSource&) { return Texts{"12"}; }},
        {"Panel/LabelIslandsWhite", [](const TextSource&) { return Texts{"12"}; }},
        {"Panel/LabelPointsBlack", [](const TextSource&) { return Texts{"12"}; }},
        {"Panel/LabelPointsWhite", [](const TextSource&) { return Texts{"12"}; }},
        {"Panel/LabelTotalPointsBlack", [](const TextSource&) { return Texts{"16"}; }},
        {"Panel/LabelTotalPointsWhite", [](const TextSource&) { return Texts{"16"}; }},
        // What the end of a match earned against a character.
        {"DialogEndGame/Container/Panel/LabelEarned",
         [](const TextSource& t) {
             Texts texts{t.Get("EndNoStars")};
             for (const std::string& name : t.characterNames) {
                 texts.push_back(FillIn(t.Get("EndStarsBest"), {"1", name, "3"}) + "\n" +
                                 FillIn(t.Get("EndOpened"), {name}) + "\n" +
                                 FillIn(t.Get("EndRating"), {"1000"}));
             }
             return texts;
         }},
        // The game's own questions: resuming a match, resigning, giving up.
        {"DialogQuestion/Container/Panel/Title",
         [](const TextSource& t) {
             return Texts{t.Get(kTextResumeTitle), t.Get(kTextResignTitle),
                          t.Get(kTextGiveUpTitle)};
         }},
        {"DialogQuestion/Container/Panel/Message",
         [](const TextSource& t) {
             return Texts{t.Get(kTextResumeQuestion), t.Get(kTextResignQuestion),
                          t.Get(kTextGiveUpQuestion)};
         }},
        {"DialogQuestion/Container/Panel/Details",
         [](const TextSource& t) {
             Texts texts;
             for (const std::string& name : t.characterNames)
                 texts.push_back(FillIn(t.Get("ResumeDetails"), {name, "3"}));
             texts.push_back(
                 FillIn(t.Get("DeviceResumeDetails"), {kLongTypedName, kLongTypedName, "3"}));
             return texts;
         }},
        {"DialogQuestion/Container/Panel/ButtonPositive/Caption",
         [](const TextSource& t) {
             return Texts{t.Get(kTextNewGame), t.Get(kTextNoThanks), t.Get(kTextGiveUp)};
         }},
        {"DialogQuestion/Container/Panel/ButtonNegative/Caption",
         [](const TextSource& t) {
             return Texts{t.Get(kTextResume), t.Get(kTextYesResign), t.Get(kTextKeepPlaying)};
         }},
        // The screen between two players' turns at this device, and who begins.
        {"DialogHandOver/Container/Panel/Title",
         [](const TextSource& t) {
             return Texts{FillIn(t.Get("HandOverTitle"), {kLongTypedName})};
         }},
        {"DialogHandOver/Container/Panel/Line",
         [](const TextSource& t) {
             return Texts{FillIn(t.Get("HandOverLine"), {kLongTypedName}),
                          FillIn(t.Get("HandOverFirstLine"), {kLongTypedName})};
         }},
        {"DialogDeviceMatch/Container/Panel/BeginsLine",
         [](const TextSource& t) {
             return Texts{FillIn(t.Get("DeviceMatchBegins"), {kLongTypedName})};
         }},
        // The campaign's rating of the chosen character.
        {"DialogCampaign/Container/Panel/Rating",
         [](const TextSource& t) { return Texts{"[ccff55]" + t.Get("Rating") + " 1000"}; }},
        // The player's options: each switch says what it is set to.
        {"OptionMusic/Caption",
         [](const TextSource& t) {
             return Texts{t.Get("OptMusic") + ": " + t.Get("OptOn"),
                          t.Get("OptMusic") + ": " + t.Get("OptOff")};
         }},
        {"OptionSound/Caption",
         [](const TextSource& t) {
             return Texts{t.Get("OptSoundFX") + ": " + t.Get("OptOn"),
                          t.Get("OptSoundFX") + ": " + t.Get("OptOff")};
         }},
        {"OptionTips/Caption",
         [](const TextSource& t) {
             return Texts{t.Get("OptTips") + ": " + t.Get("OptOn"),
                          t.Get("OptTips") + ": " + t.Get("OptOff")};
         }},
        {"OptionResetTips/Caption",
         [](const TextSource& t) {
             return Texts{t.Get("OptResetTips"), t.Get("OptTipsReset")};
         }},
        {"OptionFullScreen/Caption",
         [](const TextSource& t) {
             return Texts{t.Get("OptScreen") + ": " + t.Get("OptFullScreen"),
                          t.Get("OptScreen") + ": " + t.Get("OptWindow")};
         }},
        {"OptionLanguage/Caption",
         [](const TextSource& t) { return Texts{t.Get("OptLanguage") + ": Português"}; }},
        {"OptionSpeed/Caption",
         [](const TextSource& t) {
             Texts texts;
             for (const char* key : {"OptSpeedNormal", "OptSpeedFast", "OptSpeedFaster"})
                 texts.push_back(t.Get("OptSpeed") + ": " + t.Get(key));
             return texts;
         }},
        {"OptionOpponents/Caption",
         [](const TextSource& t) {
             return Texts{t.Get("OptOpponents") + ": " + t.Get("OptOpponentsClassic"),
                          t.Get("OptOpponents") + ": " + t.Get("OptOpponentsGraded")};
         }},
        {"OptionTextSize/Caption",
         [](const TextSource& t) {
             return Texts{t.Get("OptTextSize") + ": " + t.Get("OptTextNormal"),
                          t.Get("OptTextSize") + ": " + t.Get("OptTextLarge")};
         }},
        {"PageNumber", [](const TextSource&) { return Texts{"12 / 12"}; }},
        // A tip is typed one page at a time.
        {"DialogTip/Container/Panel/LabelTip",
         [](const TextSource& t) {
             Texts pages;
             for (int tip = 1; tip <= 7; ++tip) {
                 const std::string key = "Tip" + std::to_string(tip) + "D";
                 // With a mouse a tip may say "click" where it says "touch".
                 for (const std::string& shown : {key, key + "Click"}) {
                     if (!t.text.Has(shown))
                         continue;
                     for (std::string page : t.Lines(shown)) {
                         std::erase_if(page, [](char c) { return c == '*' || c == '>'; });
                         pages.push_back(page);
                     }
                 }
             }
             return pages;
         }},
        // The achievements screen: every title, text and line under it can fill any place.
        {"DialogAchievementList/Container/Panel/Count",
         [](const TextSource& t) {
             std::string count = t.Get("AchEarnedCount");
             return Texts{
                 count.replace(count.find("%1"), 2, "27").replace(count.find("%2"), 2, "27")};
         }},
        {"Progress",
         [](const TextSource& t) {
             // The count of each counted achievement at its last step before it is earned.
             Texts lines{t.Get("AchEarned"), t.Get("AchOutOfReach")};
             for (int32_t nr = 0; nr < AchievementsAI::kNrAchievements; ++nr) {
                 const AchievementRule& rule = RuleOf(nr);
                 if (!rule.progressKey)
                     continue;
                 std::string line = t.Get(rule.progressKey), count = std::to_string(rule.low);
                 lines.push_back(
                     line.replace(line.find("%1"), 2, count).replace(line.find("%2"), 2, count));
             }
             return lines;
         }},
        {"DialogAchievement/Container/Panel/Title",
         [](const TextSource& t) {
             Texts titles;
             for (int n = 1; n <= 27; ++n)
                 titles.push_back(t.Get("pel" + std::to_string(n) + "T"));
             return titles;
         }},
        {"DialogAchievement/Container/Panel/Text",
         [](const TextSource& t) {
             Texts texts;
             for (int n = 1; n <= 27; ++n)
                 texts.push_back(t.Get("pel" + std::to_string(n) + "D"));
             return texts;
         }},
    };
    return kWrittenTexts;
}

// The places that show one of many texts: the rows of the match log, and the achievements in
// every place of the achievements screen.
std::vector<WrittenText> ManyTextPlaces() {
    auto every = [](const char* ending) {
        return [ending](const TextSource& t) {
            Texts texts;
            for (int n = 1; n <= 27; ++n)
                texts.push_back(t.Get("pel" + std::to_string(n) + ending));
            return texts;
        };
    };
    std::vector<WrittenText> places;
    // Any sentence of the match log can stand in any row of the whole log.
    for (int row = 1; row <= 12; ++row) {
        places.push_back({"DialogMatchLog/Container/Panel/Rows/Row" + std::to_string(row),
                          [](const TextSource& t) { return t.LogSentences(); }});
    }
    for (int slot = 1; slot <= 9; ++slot) {
        const std::string at =
            "DialogAchievementList/Container/Panel/Slots/Slot" + std::to_string(slot) + "/";
        places.push_back({at + "Title", every("T")});
        places.push_back({at + "Text", every("D")});
    }
    return places;
}

// The object path of a widget, from the root ("UI Root (2D)/Hud/RoundTitle").
std::string PathOf(const GameObject& object) {
    std::string path = object.Name();
    for (const GameObject* o = object.Parent(); o; o = o->Parent())
        path = o->Name() + "/" + path;
    return path;
}

bool EndsWith(const std::string& path, const std::string& end) {
    return path == end || (path.size() > end.size() &&
                           path.compare(path.size() - end.size(), end.size(), end) == 0 &&
                           path[path.size() - end.size() - 1] == '/');
}

// Returns whether a widget stands in a place of the achievements screen that its pages leave
// empty (for large letters fewer achievements fill a page).
bool InAnEmptyPlace(const Widget& widget) {
    for (const GameObject* o = &widget.Object(); o; o = o->Parent()) {
        if (o->Name().rfind("Slot", 0) == 0 && o->Parent() && o->Parent()->Name() == "Slots")
            return !o->ActiveSelf();
    }
    return false;
}

// Returns every text a label can show in the current language.
Texts TextsOf(const Label& label, const TextSource& source) {
    Texts texts;
    if (InAnEmptyPlace(label))
        return texts;
    if (!label.key.empty()) {
        texts.push_back(source.Get(label.key));
        // A player with a mouse reads the text's mouse variant there ("Click ...").
        if (source.text.Has(label.key + "Click"))
            texts.push_back(source.Get(label.key + "Click"));
    }
    const std::string path = PathOf(label.Object());
    bool written = false;
    static const std::vector<WrittenText> kPlaces = Joined(WrittenTexts(), ManyTextPlaces());
    for (const WrittenText& w : kPlaces) {
        if (EndsWith(path, w.label)) {
            texts = Joined(texts, w.texts(source));
            written = true;
        }
    }
    if (label.key.empty() && !written && !label.text.empty())
        texts.push_back(label.text);
    std::erase_if(texts, [](const std::string& t) { return t.empty(); });
    return texts;
}

// The shipped scene in a window, with the fonts the game writes with.
class InterfaceTexts {
  public:
    // Opens the scene in a window of `width` by `height` pixels: the game's wide screen, or a tall
    // one on which the dialogs take their tall arrangement.
    explicit InterfaceTexts(int width = 1136, int height = 640) : table(width, height) {
        if (!table.Ok())
            return;
        std::string error;
        built = BuildScene(*table.engine, PELUMO_SOURCE_CONTENT_DIR, error);
        EXPECT_TRUE(built) << error;
        // One frame places and fits everything on the screen.
        if (built)
            table.engine->Frame(0);
        RendererPaths paths;
        texts = std::make_unique<TextCache>(table.window->Renderer(), paths.regularFont,
                                            paths.boldFont);
        for (CharacterAI* c : table.engine->GetScene().FindObjectsOfType<CharacterAI>())
            displayKeys.push_back(c->OriginalProfileName);
    }
    // Returns the names of the characters in the current language.
    std::vector<std::string> CharacterNames() const {
        std::vector<std::string> names;
        for (const std::string& key : displayKeys)
            names.push_back(table.localization.Get(key));
        return names;
    }
    // Lays `text` out in `label`'s box as the game draws it on a screen of the game's size.
    // On a window of `window` pixels per logical pixel, the sizes come in the window's pixels.
    FittedText Fit(const Label& label, const std::string& text, float window = 1) {
        Label copy;
        copy.text = text;
        copy.color = label.color;
        Vec2 box = label.ScreenSize();
        float scale = label.width > 0 ? box.x / label.width : 1;
        int pixels =
            std::max(4, static_cast<int>(std::lround(label.ShownFontSize() * scale * window)));
        return FitText(
            copy.Spans(), static_cast<int>(box.x * window), static_cast<int>(box.y * window),
            pixels, MinimumLetters(pixels),
            [&](const std::string& t, int size) { return texts->Measure(t, size, label.bold); });
    }
    int DesignedPixels(const Label& label) const {
        Vec2 box = label.ScreenSize();
        float scale = label.width > 0 ? box.x / label.width : 1;
        return std::max(4, static_cast<int>(std::lround(label.ShownFontSize() * scale)));
    }

    SdlTestTable table;
    bool built = false;
    std::unique_ptr<TextCache> texts;
    std::vector<std::string> displayKeys;
};

// A language and the shape of the screen it is read on.
struct TextCase {
    std::string language;
    const char* screen;
    int width, height;
    TextSize size = TextSize::Normal;
    // Window pixels per logical pixel on the smallest window of the screen's shape that the
    // game is played on: 800 by 600 for the wide screen, 720 by 1280 for the tall one.
    float smallestWindow = 1;
};

void PrintTo(const TextCase& c, std::ostream* out) {
    *out << c.language << " on the " << c.screen << " screen"
         << (c.size == TextSize::Large ? " in large letters" : "");
}

std::string LanguageName(const std::string& language) {
    std::string name, plain = language;
    if (size_t cedilla = plain.find("ç"); cedilla != std::string::npos)
        plain.replace(cedilla, std::string("ç").size(), "c");
    for (char c : plain) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
            name += c;
    }
    return name;
}

std::string TextCaseName(const ::testing::TestParamInfo<TextCase>& info) {
    return LanguageName(info.param.language) + info.param.screen +
           (info.param.size == TextSize::Large ? "Large" : "");
}

std::vector<TextCase> TextCases() {
    std::vector<TextCase> cases;
    for (const std::string& language : Localization::Languages()) {
        for (TextSize size : {TextSize::Normal, TextSize::Large}) {
            cases.push_back({language, "Wide", 1136, 640, size, 800.0f / 1136.0f});
            cases.push_back({language, "Tall", 720, 1280, size, 720.0f / 640.0f});
        }
    }
    return cases;
}

class InterfaceTextFit : public ::testing::TestWithParam<TextCase> {};

// The smallest share of its own size that a text may shrink to, and the smallest letters at all,
// in pixels of the game's 1136 by 640 screen.
constexpr float kReadableShare = 0.7f;
constexpr int kReadableLetters = 11;
// The smallest letters of the large text size on the smallest window, in its own pixels.
constexpr int kLargeOnTheSmallestWindow = 14;

TEST_P(InterfaceTextFit, EveryTextFitsItsBoxAtAReadableSize) {
    InterfaceTexts scene(GetParam().width, GetParam().height);
    ASSERT_TRUE(scene.table.Ok());
    ASSERT_TRUE(scene.built);
    scene.table.localization.SetLanguage(GetParam().language);
    scene.table.engine->SetTextSize(GetParam().size);
    scene.table.engine->Frame(0);
    if (auto* list = scene.table.engine->GetScene().FindObjectOfType<DialogAchievementListAI>())
        list->ShowPage(0);
    TextSource source{scene.table.localization, scene.CharacterNames()};
    int checked = 0;
    for (Label* label : scene.table.engine->GetScene().FindObjectsOfType<Label>()) {
        for (const std::string& text : TextsOf(*label, source)) {
            ++checked;
            FittedText fitted = scene.Fit(*label, text);
            // A text may shrink a little to fit its box; and a dialog shown smaller to fit the
            // screen must still leave every text it has readable letters.
            int designed = scene.DesignedPixels(*label);
            int readable =
                std::max(kReadableLetters, static_cast<int>(std::ceil(designed * kReadableShare)));
            // Large letters stay large on the smallest window too, laid out in its pixels as
            // it draws them, however the box fits them.
            bool tooSmallWhenLarge = false;
            if (GetParam().size == TextSize::Large) {
                FittedText onWindow = scene.Fit(*label, text, GetParam().smallestWindow);
                tooSmallWhenLarge = !onWindow.fits || onWindow.pixels < kLargeOnTheSmallestWindow;
                if (tooSmallWhenLarge)
                    fitted.pixels = std::min(fitted.pixels, onWindow.pixels);
            }
            if (!fitted.fits || fitted.pixels < std::min(designed, readable) ||
                fitted.pixels < std::min(label->fontSize, kReadableLetters) || tooSmallWhenLarge) {
                ADD_FAILURE() << PathOf(label->Object()) << " (" << label->ScreenSize().x << "x"
                              << label->ScreenSize().y << ", " << designed << " px): \"" << text
                              << "\" needs letters of " << fitted.pixels << " px"
                              << (fitted.fits ? "" : " and still overflows");
            }
        }
    }
    EXPECT_GT(checked, 200) << "the walk found the interface's texts";
}

INSTANTIATE_TEST_SUITE_P(Languages, InterfaceTextFit, ::testing::ValuesIn(TextCases()),
                         TextCaseName);

// --- Contrast ---------------------------------------------------------------------------------

float Linear(float c) {
    return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

float Luminance(const Color& c) {
    return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b);
}

float Contrast(const Color& a, const Color& b) {
    float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

Color Over(const Color& top, const Color& below) {
    float a = top.a;
    return {top.r * a + below.r * (1 - a), top.g * a + below.g * (1 - a),
            top.b * a + below.b * (1 - a), 1};
}

// A picture rasterised at the size a widget shows it.
class Picture {
  public:
    Picture(const std::string& name, int width, int height) {
        std::string path = std::string(PELUMO_SOURCE_CONTENT_DIR) + "/art/" + name + ".svg";
        if (SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb")) {
            if (SDL_Surface* loaded = IMG_LoadSizedSVG_RW(rw, width, height)) {
                // Stretched to the widget's box, as the game draws it.
                surface_ =
                    SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
                if (surface_) {
                    SDL_SetSurfaceBlendMode(loaded, SDL_BLENDMODE_NONE);
                    SDL_BlitScaled(loaded, nullptr, surface_, nullptr);
                }
                SDL_FreeSurface(loaded);
            }
            SDL_RWclose(rw);
        }
    }
    ~Picture() {
        if (surface_)
            SDL_FreeSurface(surface_);
    }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    bool Ok() const { return surface_ != nullptr; }
    // Returns the colour at a share of the picture's width and height.
    Color At(float u, float v) const {
        int x =
            std::clamp(static_cast<int>(u * static_cast<float>(surface_->w)), 0, surface_->w - 1);
        int y =
            std::clamp(static_cast<int>(v * static_cast<float>(surface_->h)), 0, surface_->h - 1);
        const Uint8* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
    }

  private:
    SDL_Surface* surface_ = nullptr;
};

// The picture a label stands on: the top one below it among the pictures of its ancestors and of
// its close family (the pictures below its parent's parent). Pictures further away belong to
// other pages that the game shows instead (the pages of the rules).
const Sprite* SpriteBelow(const Label& label, const Scene& scene, float width, float height) {
    auto related = [&](const GameObject& o) {
        for (const GameObject* a = &label.Object(); a; a = a->Parent()) {
            if (a == &o)
                return true;
        }
        const GameObject* parent = label.Object().Parent();
        const GameObject* family = parent && parent->Parent() ? parent->Parent() : parent;
        for (const GameObject* a = &o; a; a = a->Parent()) {
            if (a == family)
                return true;
        }
        return false;
    };
    Vec2 centre = label.ScreenCenter(width, height);
    const Sprite* best = nullptr;
    for (const Sprite* sprite : scene.FindObjectsOfType<Sprite>()) {
        if (sprite->depth > label.depth || sprite->spriteName.empty() || InAnEmptyPlace(*sprite) ||
            !sprite->Contains(centre, width, height) || !related(sprite->Object()))
            continue;
        if (!best || sprite->depth >= best->depth)
            best = sprite;
    }
    return best;
}

// The sea that the table shows behind the heads-up display.
constexpr Color kSea{0.16f, 0.55f, 0.6f, 1};

// The screen shapes: the game's wide screen, and a tall one with the dialogs' tall arrangement.
struct ScreenCase {
    const char* name;
    int width, height;
    TextSize size = TextSize::Normal;
};

void PrintTo(const ScreenCase& screen, std::ostream* out) {
    *out << screen.name;
}

class InterfaceContrast : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(InterfaceContrast, EveryTextReadsAgainstWhatItStandsOn) {
    InterfaceTexts scene(GetParam().width, GetParam().height);
    ASSERT_TRUE(scene.table.Ok());
    ASSERT_TRUE(scene.built);
    scene.table.engine->SetTextSize(GetParam().size);
    scene.table.engine->Frame(0);
    // The achievements screen as a new player sees it: nothing earned, every place dimmed.
    if (auto* list = scene.table.engine->GetScene().FindObjectOfType<DialogAchievementListAI>())
        list->ShowPage(0);
    const float width = scene.table.engine->ScreenWidth(),
                height = scene.table.engine->ScreenHeight();
    const Scene& s = scene.table.engine->GetScene();
    TextSource source{scene.table.localization, scene.CharacterNames()};
    std::map<std::string, std::unique_ptr<Picture>> pictures;
    int checked = 0;
    for (Label* label : s.FindObjectsOfType<Label>()) {
        Texts texts = TextsOf(*label, source);
        if (texts.empty())
            continue;
        // Every colour the label's texts are written in.
        std::vector<Color> colours;
        for (const std::string& text : texts) {
            Label copy;
            copy.text = text;
            copy.color = label->color;
            for (const LabelSpan& span : copy.Spans())
                colours.push_back(span.color);
        }
        // Where the letters stand: the longest text's lines, as laid out in the box.
        const std::string& longest =
            *std::max_element(texts.begin(), texts.end(),
                              [](const auto& a, const auto& b) { return a.size() < b.size(); });
        FittedText fitted = scene.Fit(*label, longest);
        Vec2 centre = label->ScreenCenter(width, height), box = label->ScreenSize();
        float textWidth = std::min(static_cast<float>(fitted.width), box.x > 0 ? box.x : 1e9f);
        float textHeight =
            static_cast<float>(fitted.lineHeight * static_cast<int>(fitted.lines.size()));
        float left = centre.x - textWidth / 2;
        if (label->align == TextAlign::Left)
            left = centre.x - box.x / 2;
        else if (label->align == TextAlign::Right)
            left = centre.x + box.x / 2 - textWidth;
        float top = centre.y - textHeight / 2;

        // The colours behind them: the label's own plate, the picture below, or the sea.
        const Sprite* below =
            label->backing.a > 0.5f ? nullptr : SpriteBelow(*label, s, width, height);
        Picture* picture = nullptr;
        Vec2 pictureCentre, pictureSize;
        if (below) {
            pictureCentre = below->ScreenCenter(width, height);
            pictureSize = below->ScreenSize();
            std::string key = below->spriteName + "@" + std::to_string(pictureSize.x) + "x" +
                              std::to_string(pictureSize.y);
            auto& slot = pictures[key];
            if (!slot)
                slot = std::make_unique<Picture>(below->spriteName, static_cast<int>(pictureSize.x),
                                                 static_cast<int>(pictureSize.y));
            picture = slot->Ok() ? slot.get() : nullptr;
        }
        // Letters with a wide outline stand on their outline.
        const bool wideOutline =
            label->outline.a > 0.5f && OutlinePixels(scene.DesignedPixels(*label)) >= 3;
        auto behind = [&](float x, float y) {
            if (wideOutline)
                return label->outline;
            if (label->backing.a > 0.5f)
                return Over(label->backing, kSea);
            if (!picture)
                return kSea;
            float u = (x - (pictureCentre.x - pictureSize.x / 2)) / pictureSize.x;
            float v = (y - (pictureCentre.y - pictureSize.y / 2)) / pictureSize.y;
            return Over(Multiply(picture->At(u, v), below->color), kSea);
        };
        const Button* button = nullptr;
        for (const GameObject* o = &label->Object(); o && !button; o = o->Parent())
            button = o->GetComponent<Button>();
        struct Look {
            const char* state;
            Color text, picture;
        };
        for (const Color& colour : colours) {
            std::vector<Look> looks{{"", {1, 1, 1, 1}, {1, 1, 1, 1}}};
            if (button) {
                ButtonLook disabled = DisabledLook(label->color);
                looks.push_back({" when disabled", disabled.caption, disabled.picture});
                looks.push_back({" under the pointer", HoverLook().caption, HoverLook().picture});
            }
            for (const Look& look : looks) {
                std::vector<float> contrasts;
                for (int i = 0; i < 8; ++i) {
                    for (int j = 0; j < 4; ++j) {
                        float x = left + textWidth * (static_cast<float>(i) + 0.5f) / 8;
                        float y = top + textHeight * (static_cast<float>(j) + 0.5f) / 4;
                        contrasts.push_back(Contrast(Multiply(colour, look.text),
                                                     Multiply(behind(x, y), look.picture)));
                    }
                }
                std::sort(contrasts.begin(), contrasts.end());
                // The worst tenth may fall on a thin line of the picture; the rest must read.
                float worst = contrasts[contrasts.size() / 10];
                ++checked;
                if (worst < 4.5f) {
                    ADD_FAILURE() << PathOf(label->Object()) << look.state << ": text "
                                  << colour.r * 255 << "," << colour.g * 255 << ","
                                  << colour.b * 255 << " on "
                                  << (below                     ? below->spriteName
                                      : label->backing.a > 0.5f ? "its plate"
                                                                : "the sea")
                                  << " has a contrast of " << worst << " to 1";
                }
            }
        }
    }
    EXPECT_GT(checked, 80) << "the walk found the interface's texts";
    // The name of a button's key, shown on its own plate over whatever lies below.
    KeyHintLook hint;
    EXPECT_GE(Contrast(hint.text, Over(hint.plate, {1, 1, 1, 1})), 4.5f);
    EXPECT_GE(Contrast(hint.text, Over(hint.plate, kSea)), 4.5f);
}

INSTANTIATE_TEST_SUITE_P(Screens, InterfaceContrast,
                         ::testing::Values(ScreenCase{"Wide", 1136, 640},
                                           ScreenCase{"Tall", 720, 1280},
                                           ScreenCase{"WideLarge", 1136, 640, TextSize::Large},
                                           ScreenCase{"TallLarge", 720, 1280, TextSize::Large}),
                         [](const auto& screen) { return std::string(screen.param.name); });

}  // namespace
}  // namespace pelumo
