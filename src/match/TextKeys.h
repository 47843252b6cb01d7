// Every key of the localisation table that the code looks up, one constant each (kText<Name>),
// and the list of them all, which the content tests check against the table in every language.
//
// To add a key: add one line X(Name, "key") to PELUMO_TEXT_KEYS, add the key's row with all six
// languages to content/localization.csv, and look the text up with kTextName. Keys that the
// content names itself (the layouts' key= settings, the characters' table) need no line here.
#pragma once

#include <string>
#include <vector>

// clang-format off
#define PELUMO_TEXT_KEYS(X) \
    X(Accept, "Accept") \
    X(AchEarned, "AchEarned") \
    X(AchEarnedCount, "AchEarnedCount") \
    X(AchOutOfReach, "AchOutOfReach") \
    X(AchProgressMatches, "AchProgressMatches") \
    X(AchProgressStars, "AchProgressStars") \
    X(AchProgressWins, "AchProgressWins") \
    X(AlreadyDiscarded, "AlreadyDiscarded") \
    X(CharacterLocked, "CharacterLocked") \
    X(CharacterLockedLadder, "CharacterLockedLadder") \
    X(DestroysBridge, "DestroysBridge") \
    X(DeviceMatchBegins, "DeviceMatchBegins") \
    X(DeviceMatchNotResumed, "DeviceMatchNotResumed") \
    X(DeviceResumeDetails, "DeviceResumeDetails") \
    X(Draw, "Draw") \
    X(DrawsCard, "DrawsCard") \
    X(EndNoStars, "EndNoStars") \
    X(EndOpened, "EndOpened") \
    X(EndRating, "EndRating") \
    X(EndStarsBest, "EndStarsBest") \
    X(EndStarsWon, "EndStarsWon") \
    X(EndedTurn, "EndedTurn") \
    X(FinishTurnFirst, "finishTurnFirst") \
    X(GiveUp, "UIGiveUp") \
    X(GiveUpQuestion, "GiveUpQuestion") \
    X(GiveUpTitle, "GiveUpTitle") \
    X(HandFull, "HandFull") \
    X(HandOf, "HandOf") \
    X(HandOverFirstLine, "HandOverFirstLine") \
    X(HandOverLine, "HandOverLine") \
    X(HandOverTitle, "HandOverTitle") \
    X(HudIslands, "HudIslands") \
    X(IslandInfoBridges, "IslandInfoBridges") \
    X(IslandInfoFree, "IslandInfoFree") \
    X(IslandInfoNeeds, "IslandInfoNeeds") \
    X(IslandInfoTheirs, "IslandInfoTheirs") \
    X(IslandInfoYours, "IslandInfoYours") \
    X(IssueMailNotOpened, "IssueMailNotOpened") \
    X(IssueMailOpened, "IssueMailOpened") \
    X(KeepPlaying, "KeepPlaying") \
    X(KeyDestroyBridge, "KeyDestroyBridge") \
    X(KeyDiscardCards, "KeyDiscardCards") \
    X(KeyDrawThisCard, "KeyDrawThisCard") \
    X(KeyPlaceFlag, "KeyPlaceFlag") \
    X(KeySelectCard, "KeySelectCard") \
    X(LastMove, "LastMove") \
    X(LeaderboardEmpty, "LeaderboardEmpty") \
    X(LeaderboardNoPlace, "LeaderboardNoPlace") \
    X(LeaderboardYourPlace, "LeaderboardYourPlace") \
    X(LogResumed, "LogResumed") \
    X(LogRoundBegins, "LogRoundBegins") \
    X(LogRoundEnds, "LogRoundEnds") \
    X(LogTheirBridgeFalls, "LogTheirBridgeFalls") \
    X(LogTheyConquer, "LogTheyConquer") \
    X(LogTheyDestroy, "LogTheyDestroy") \
    X(LogTheyDiscardOne, "LogTheyDiscardOne") \
    X(LogTheyDiscardTwo, "LogTheyDiscardTwo") \
    X(LogTheyDrawOpen, "LogTheyDrawOpen") \
    X(LogTheyDrawPile, "LogTheyDrawPile") \
    X(LogTheyEndTurn, "LogTheyEndTurn") \
    X(LogTheyLose, "LogTheyLose") \
    X(LogTheyOccupy, "LogTheyOccupy") \
    X(LogYouConquer, "LogYouConquer") \
    X(LogYouDestroy, "LogYouDestroy") \
    X(LogYouDiscardOne, "LogYouDiscardOne") \
    X(LogYouDiscardTwo, "LogYouDiscardTwo") \
    X(LogYouDrawOpen, "LogYouDrawOpen") \
    X(LogYouDrawPile, "LogYouDrawPile") \
    X(LogYouEndTurn, "LogYouEndTurn") \
    X(LogYouLose, "LogYouLose") \
    X(LogYouOccupy, "LogYouOccupy") \
    X(LogYouTakeBack, "LogYouTakeBack") \
    X(LogYourBridgeFalls, "LogYourBridgeFalls") \
    X(MasterLocked, "MasterLocked") \
    X(NeedsGameService, "NeedsGameService") \
    X(NewGame, "NewGame") \
    X(NoDestroyPair, "NoDestroyPair") \
    X(NoDiscard, "NoDiscard") \
    X(NoOnlineMatches, "NoOnlineMatches") \
    X(NoThanks, "No, thanks") \
    X(OnlineCode, "OnlineCode") \
    X(OnlineCodeRefused, "OnlineCodeRefused") \
    X(OnlineConnectionBack, "OnlineConnectionBack") \
    X(OnlineConnectionLost, "OnlineConnectionLost") \
    X(OnlineInviteCode, "OnlineInviteCode") \
    X(OnlineNoServer, "OnlineNoServer") \
    X(OnlineOpponentLeft, "OnlineOpponentLeft") \
    X(OnlineSignInFailed, "OnlineSignInFailed") \
    X(OnlineSignedInAs, "OnlineSignedInAs") \
    X(OnlineSigningIn, "OnlineSigningIn") \
    X(OnlineWaitingFirstTurn, "OnlineWaitingFirstTurn") \
    X(OnlineYourName, "OnlineYourName") \
    X(Opponent, "Opponent") \
    X(OptFullScreen, "OptFullScreen") \
    X(OptLanguage, "OptLanguage") \
    X(OptMusic, "OptMusic") \
    X(OptOff, "OptOff") \
    X(OptOn, "OptOn") \
    X(OptOnline, "OptOnline") \
    X(OptOnlineConnected, "OptOnlineConnected") \
    X(OptOnlineNoConnection, "OptOnlineNoConnection") \
    X(OptOnlineNotSignedIn, "OptOnlineNotSignedIn") \
    X(OptOnlineSignIn, "OptOnlineSignIn") \
    X(OptOpponents, "OptOpponents") \
    X(OptOpponentsClassic, "OptOpponentsClassic") \
    X(OptOpponentsGraded, "OptOpponentsGraded") \
    X(OptResetTips, "OptResetTips") \
    X(OptScreen, "OptScreen") \
    X(OptSoundFX, "OptSoundFX") \
    X(OptSpeed, "OptSpeed") \
    X(OptSpeedFast, "OptSpeedFast") \
    X(OptSpeedFaster, "OptSpeedFaster") \
    X(OptSpeedNormal, "OptSpeedNormal") \
    X(OptTextLarge, "OptTextLarge") \
    X(OptTextNormal, "OptTextNormal") \
    X(OptTextSize, "OptTextSize") \
    X(OptTips, "OptTips") \
    X(OptTipsReset, "OptTipsReset") \
    X(OptWindow, "OptWindow") \
    X(PlayerOne, "PlayerOne") \
    X(PlayerTwo, "PlayerTwo") \
    X(Plays, "Plays") \
    X(PrematureEnding, "PrematureEnding") \
    X(PrivacyLink, "PrivacyLink") \
    X(Rating, "Rating") \
    X(Ready, "Ready") \
    X(ReplayingOpponent, "ReplayingOpponent") \
    X(ReplayingYour, "ReplayingYour") \
    X(ResignQuestion, "Do you really want to resign from the match?") \
    X(ResignTitle, "Resign from match") \
    X(Resume, "Resume") \
    X(ResumeDetails, "ResumeDetails") \
    X(ResumeQuestion, "Do you want to resume the game?") \
    X(ResumeTitle, "ResumeTitle") \
    X(Round, "Round") \
    X(Select, "Select") \
    X(StatusGameOver, "StatusGameOver") \
    X(StatusInvited, "StatusInvited") \
    X(StatusMatching, "StatusMatching") \
    X(StatusOpen, "StatusOpen") \
    X(StatusOpenCode, "StatusOpenCode") \
    X(StatusUnknown, "StatusUnknown") \
    X(StatusWaiting, "StatusWaiting") \
    X(StatusYourTurn, "StatusYourTurn") \
    X(StorageFull, "StorageFull") \
    X(Thinking, "UIThinking") \
    X(TurnOf, "TurnOf") \
    X(WaitTurn, "WaitTurn") \
    X(WaitingForOpponent, "WaitingForOpponent") \
    X(WaitingForTurn, "WaitingForTurn") \
    X(YesResign, "Yes, resign") \
    X(You, "YOU") \
    X(YourTurn, "YourTurn") \
    X(YourTurnLabel, "UIYourTurn")
// clang-format on

namespace pelumo {

// Turns one row into one constant: X(GiveUp, "UIGiveUp") becomes kTextGiveUp with the value
// "UIGiveUp". The name is pasted into an identifier, so it must be made of letters, digits or
// underscores, while the key may be any string literal, as "No, thanks" under NoThanks shows; the
// comma inside the quotes does not split the macro's arguments. `inline` lets many source files
// include this header and still share a single object for each constant.
#define PELUMO_TEXT_KEY_CONSTANT(name, key) inline const std::string kText##name = key;
// Expands the whole list here, inside the namespace. The semicolon is part of the macro above, so
// the rows need no separator and this line needs none at its end. Two rows with the same name
// would define the same constant twice and fail to compile; two rows with the same key under
// different names would compile.
PELUMO_TEXT_KEYS(PELUMO_TEXT_KEY_CONSTANT)
#undef PELUMO_TEXT_KEY_CONSTANT

// Returns every key of the list above, in its order.
inline const std::vector<std::string>& CodeTextKeys() {
// Uses only the key and ignores the name: X(Draw, "Draw") becomes "Draw" followed by a comma. The
// last row leaves a comma at the end too, which a braced list allows.
#define PELUMO_TEXT_KEY_ENTRY(name, key) key,
    // Filled from the same list as the constants, so a new row reaches both and they cannot drift
    // apart. The vector is built on the first call and kept for later ones; the language makes
    // that first call safe from several threads. Keys are not made unique: one that stands in two
    // rows appears twice.
    static const std::vector<std::string> keys{PELUMO_TEXT_KEYS(PELUMO_TEXT_KEY_ENTRY)};
#undef PELUMO_TEXT_KEY_ENTRY
    // The reference stays valid until the program's statics are destroyed, so a caller can loop
    // over it without a copy. As the function is inline, callers in different source files get the
    // same vector.
    return keys;
}

}  // namespace pelumo
