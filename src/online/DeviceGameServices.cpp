// The match of two players at this device: its turns wait for the device to change hands, and
// its state is one text that the owner stores.
#include "online/DeviceGameServices.h"

#include <string_view>

#include "online/PlayerName.h"
#include "platform/Parse.h"

namespace pelumo {

namespace {
// The first line of a record, naming what it is and the form it is written in.
constexpr std::string_view kRecordHeading = "PelumoDeviceMatch 1";
// The pictures of the two seats.
constexpr const char* kSeatPictures[] = {"avatars/player", "avatars/player2"};

// Returns the value of the line "key=value" at the start of `lines`, taking the line off.
std::optional<std::string> TakeLine(std::string_view& lines, std::string_view key) {
    // Cuts one line off the front of the text. With `lines` at "first=1\nholder=0" and key
    // "first", `end` is 7, the line is "first=1", `lines` moves on to "holder=0" and the value is
    // "1". On the last line `end` is npos, the whole text is the line and `lines` becomes empty.
    const size_t end = lines.find('\n');
    std::string_view line = lines.substr(0, end);
    lines = end == std::string_view::npos ? std::string_view() : lines.substr(end + 1);
    // The size test comes first, so that reading the character after the key stays within the
    // line. "name1=" is one character longer than its key and passes with an empty value. A line
    // with another key is taken off as well, so the keys must be asked for in the order Record
    // writes them.
    if (line.size() <= key.size() || line.substr(0, key.size()) != key || line[key.size()] != '=')
        return std::nullopt;
    return std::string(line.substr(key.size() + 1));
}

// Reads a line whose value must be 0 or 1. Restore uses it for the flags "waiting" and "new" as
// well as for the seats.
std::optional<int> TakeSeat(std::string_view& lines, std::string_view key) {
    std::optional<std::string> value = TakeLine(lines, key);
    if (!value)
        return std::nullopt;
    return ReadWholeNumber<int>(*value, 0, 1);
}
}  // namespace

void DeviceGameServices::BeginMatch(const std::string& matchId,
                                    const std::array<std::string, 2>& names, int firstToMove) {
    seats_ = {ServicesPlayer{kFirstSeat, names[0]}, ServicesPlayer{kSecondSeat, names[1]}};
    // Any value other than 1 means the first seat, so `first` can index the seats.
    const int first = firstToMove == 1 ? 1 : 0;
    OnlineMatch match;
    match.id = matchId;
    // The order of the participants records who moved first: with `firstToMove` 1 it is device-2,
    // device-1. The seats themselves keep the order of the names.
    match.participants = {seats_[first].id, seats_[1 - first].id};
    match.currentParticipant = seats_[first].id;
    match.status = "it is your turn";
    match_ = match;
    // The first mover counts as holder already, but `waiting_` keeps IsLocalPlayersTurn false
    // until StartWaitingTurn is called.
    holder_ = first;
    waiting_ = true;
    isNew_ = true;
    finished_ = false;
}

std::optional<ServicesPlayer> DeviceGameServices::Waiting() const {
    if (!InMatch() || !waiting_)
        return std::nullopt;
    std::optional<int> seat = SeatOf(match_->currentParticipant);
    if (!seat)
        return std::nullopt;
    return seats_[static_cast<size_t>(*seat)];
}

bool DeviceGameServices::StartWaitingTurn() {
    std::optional<int> seat =
        InMatch() && waiting_ ? SeatOf(match_->currentParticipant) : std::nullopt;
    if (!seat)
        return false;
    // The state changes before the listener hears of the match, so that LocalUser and
    // IsLocalPlayersTurn already answer for the new holder while it loads. `isNew_` is copied
    // first because the listener still needs the old value.
    holder_ = *seat;
    waiting_ = false;
    const bool isNew = isNew_;
    isNew_ = false;
    match_->status = "it is your turn";
    if (listener_)
        listener_->MatchLoaded(*match_, isNew);
    return true;
}

std::string DeviceGameServices::Record() const {
    if (!match_)
        return "";
    const OnlineMatch& m = *match_;
    // A finished match has no current participant; it is written as seat 0.
    const int toMove = SeatOf(m.currentParticipant).value_or(0);
    std::string text(kRecordHeading);
    text += "\nmatch=" + m.id;
    text += "\nname1=" + seats_[0].userName;
    text += "\nname2=" + seats_[1].userName;
    // The seat that moved first: the order of the participants, which decides the colours.
    text += "\nfirst=" + std::string(m.participants.front() == seats_[0].id ? "0" : "1");
    text += "\nholder=" + std::to_string(holder_);
    text += "\ntoMove=" + std::to_string(toMove);
    text += std::string("\nwaiting=") + (waiting_ ? "1" : "0");
    text += std::string("\nnew=") + (isNew_ ? "1" : "0");
    // The data goes last and without an end mark, because it may hold line breaks itself; Restore
    // takes everything after "data=" as it stands.
    text += "\ndata=" + std::string(m.data.begin(), m.data.end());
    return text;
}

bool DeviceGameServices::Restore(const std::string& record, std::string& error) {
    std::string_view lines = record;
    const size_t heading = lines.find('\n');
    if (lines.substr(0, heading) != kRecordHeading) {
        error = "it does not begin with \"" + std::string(kRecordHeading) + "\"";
        return false;
    }
    lines = heading == std::string_view::npos ? std::string_view() : lines.substr(heading + 1);
    // The lines are read in the order of Record, and all of them before any is judged. Up to
    // BeginMatch only local values are set, which is why a refused record leaves the current match
    // untouched.
    std::optional<std::string> id = TakeLine(lines, "match");
    std::optional<std::string> name1 = TakeLine(lines, "name1");
    std::optional<std::string> name2 = TakeLine(lines, "name2");
    std::optional<int> first = TakeSeat(lines, "first");
    std::optional<int> holder = TakeSeat(lines, "holder");
    std::optional<int> toMove = TakeSeat(lines, "toMove");
    std::optional<int> waiting = TakeSeat(lines, "waiting");
    std::optional<int> isNew = TakeSeat(lines, "new");
    // The turn's data is the rest of the text, whatever it holds.
    const bool hasData = lines.substr(0, 5) == "data=";
    if (!id || id->empty() || !name1 || !name2 || !first || !holder || !toMove || !waiting ||
        !isNew || !hasData) {
        error = "a line is missing or unreadable";
        return false;
    }
    if (!IsCleanName(*name1) || !IsCleanName(*name2)) {
        error = "a player's name holds characters that names may not";
        return false;
    }
    const std::string_view data = lines.substr(5);
    // Only a match whose first turn has not been started may come without data, since BeginMatch
    // leaves it empty.
    if (*isNew == 0 && data.empty()) {
        error = "a match under way comes without the turn to load";
        return false;
    }
    // BeginMatch rebuilds the seats and the participants, and also resets the data, the holder and
    // the flags. The stored values must therefore be set after it.
    BeginMatch(*id, {*name1, *name2}, *first);
    match_->currentParticipant = seats_[static_cast<size_t>(*toMove)].id;
    match_->data.assign(data.begin(), data.end());
    holder_ = *holder;
    waiting_ = *waiting == 1;
    isNew_ = *isNew == 1;
    return true;
}

// The seats keep their names, so Seats still returns the last players; LocalUser and SeatOf go by
// `match_` and find no one.
void DeviceGameServices::Clear() {
    match_.reset();
    waiting_ = isNew_ = finished_ = false;
    holder_ = 0;
}

// --- The game services ---

void DeviceGameServices::SignIn() {
    if (listener_)
        listener_->SignedIn(IsSignedIn());
}

ServicesPlayer DeviceGameServices::LocalUser() const {
    return match_ ? seats_[static_cast<size_t>(holder_)] : ServicesPlayer{};
}

// Ids that belong to neither seat are left out, so the answer can be shorter than the question.
// The listener is called before this method returns.
void DeviceGameServices::LoadProfiles(const std::vector<std::string>& playerIds) {
    std::vector<ServicesPlayer> known;
    for (const std::string& id : playerIds) {
        if (std::optional<int> seat = SeatOf(id))
            known.push_back(seats_[static_cast<size_t>(*seat)]);
    }
    if (listener_)
        listener_->ProfilesLoaded(known);
}

std::string DeviceGameServices::PictureOf(const std::string& playerId) {
    std::optional<int> seat = SeatOf(playerId);
    return seat ? kSeatPictures[*seat] : "";
}

std::vector<OnlineMatch> DeviceGameServices::Matches() const {
    if (!match_)
        return {};
    // Works on a copy, so the status shown and the dropped turn data do not touch the match that
    // Record stores. A finished match is still listed until Clear or the next BeginMatch.
    OnlineMatch shown = *match_;
    shown.data.clear();
    if (finished_)
        shown.status = "game over";
    else if (!IsLocalPlayersTurn())
        shown.status = "waiting for turn";
    return {shown};
}

bool DeviceGameServices::IsLocalPlayersTurn() const {
    return InMatch() && !waiting_ && match_->currentParticipant == seats_[holder_].id;
}

std::string DeviceGameServices::NextParticipant() const {
    if (!InMatch())
        return "";
    // The other seat is counted from the holder, not from the current participant: holder 0 gives
    // seat 1, holder 1 gives seat 0.
    return seats_[static_cast<size_t>(1 - holder_)].id;
}

void DeviceGameServices::TakeTurn(const std::vector<unsigned char>& data,
                                  const std::string& nextParticipant) {
    if (!InMatch() || !SeatOf(nextParticipant))
        return;
    // `holder_` stays as it is: the player who just moved remains the local player until the next
    // one calls StartWaitingTurn.
    match_->data = data;
    match_->currentParticipant = nextParticipant;
    match_->status = "waiting for turn";
    waiting_ = true;
    isNew_ = false;
    // Called last, because the owner stores Record from this callback and must get the state after
    // the turn.
    if (OnTurnTaken)
        OnTurnTaken();
}

void DeviceGameServices::FinishMatch(MatchOutcome /*outcome*/, bool /*endedEarly*/) {
    EndMatch();
}

void DeviceGameServices::LeaveMatch() {
    EndMatch();
}

void DeviceGameServices::EndMatch() {
    // A second call for the same match stops here, so a match that is finished and then left
    // reports its end once.
    if (!InMatch())
        return;
    finished_ = true;
    waiting_ = false;
    // Without a current participant it is nobody's turn. `match_` itself stays, so IsSignedIn
    // remains true and Matches can show the result.
    match_->currentParticipant.clear();
    match_->status = "game over";
    if (OnMatchOver)
        OnMatchOver();
}

std::optional<int> DeviceGameServices::SeatOf(const std::string& id) const {
    if (!match_)
        return std::nullopt;
    for (int seat = 0; seat < 2; ++seat) {
        if (seats_[static_cast<size_t>(seat)].id == id)
            return seat;
    }
    return std::nullopt;
}

}  // namespace pelumo
