// Reading a saved-state text into the match state, and replaying a move log on it.
#include "rules/SavedMatch.h"

#include <unordered_map>
#include <vector>

#include "rules/Apply.h"
#include "rules/Move.h"
#include "rules/SavedText.h"

namespace pelumo::rules {

namespace {

// One record: its entries by key.
class Record {
  public:
    // A key that comes twice in one record keeps its later value: "A:1|A:2" leaves "2". Both views
    // are copied, so the record does not depend on the text it was cut from.
    void Set(std::string_view key, std::string_view value) {
        entries_[std::string(key)] = std::string(value);
    }
    // Null means that the key is absent, which is not the same as a key with an empty value. The
    // pointer leads into the map, so it holds no longer than the record does.
    const std::string* Find(std::string_view key) const {
        auto found = entries_.find(std::string(key));
        return found == entries_.end() ? nullptr : &found->second;
    }
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    // Dereferences without a check, so the record must hold "Name"; Read keeps no record without
    // one.
    const std::string& Name() const { return *Find("Name"); }

  private:
    std::unordered_map<std::string, std::string> entries_;
};

// The reading of one text: the records sorted by kind, and the first fault.
class Reader {
  public:
    // The match state is written in Whole alone, but info is filled while the steps run, so after
    // a failure it may be half filled. ReadSavedMatch passes a local one for that reason.
    Reader(const BoardLayout& layout, MatchState& state, SavedMatchInfo& info)
        : layout_(layout), state_(state), info_(info) {}

    // Cuts the text into records first and then runs one step for each kind of record; the steps
    // find their records by a key that marks the kind, so the records may come in any order in the
    // text.
    bool Read(std::string_view text) {
        const SavedTextParts parts = SplitSavedText(text);
        if (parts.moveLog)
            info_.moveLog = std::string(*parts.moveLog);
        int number = 0;
        for (std::string_view piece : parts.records) {
            // Counts empty pieces too, so the number in a fault is the piece's place in the text,
            // from 1.
            ++number;
            Record record;
            // Set copies each entry as it comes. The fault quotes at most 40 characters of the
            // broken entry, which keeps the message short when a long text has no ':' at all.
            if (const std::optional<std::string_view> broken = ForEachEntry(
                    piece, [&](std::string_view k, std::string_view v) { record.Set(k, v); }))
                return Fail("the entry '" + std::string(broken->substr(0, 40)) + "' of record " +
                            std::to_string(number) + " has no ':'");
            // A text that ends in ";" gives a last empty piece, whose record has no entries and is
            // dropped here. A record with entries but no "Name" is dropped too, though its entries
            // must still be well formed.
            if (record.Has("Name"))
                records_.push_back(std::move(record));
        }
        // The order matters, and && stops at the first step that fails. Players compares names
        // with the player to move that Controller stored; Cards finds the hands by the object
        // names from Players; Islands counts from the bridges and the discard pile; Pile needs the
        // draw pile that Cards filled; Whole compares the selections and hands the result over, so
        // it comes last.
        return Controller() && Players() && Bridges() && Cards() && Islands() && Pile() &&
               Results() && Whole();
    }

    const std::string& Error() const { return error_; }

  private:
    bool Fail(const std::string& what) {
        // Keeps the first fault and ignores later ones, so a step may look up several keys in a
        // row and still report the first that was missing. The constant false lets callers write
        // "return Fail(...)".
        if (error_.empty())
            error_ = what;
        return false;
    }

    // Returns the text of a key that must be there, or none (and the fault).
    const std::string* Need(const Record& record, std::string_view key) {
        // The value stays owned by the record; on null the fault is already noted, so the caller
        // has only to return false.
        const std::string* value = record.Find(key);
        if (!value)
            Fail("record " + record.Name() + " lacks " + std::string(key));
        return value;
    }
    // None stands for both a missing key and a text such as "12x", with the fault noted in either
    // case. Callers therefore test the optional and add no message of their own.
    std::optional<int32_t> Number(const Record& record, std::string_view key) {
        const std::string* text = Need(record, key);
        if (!text)
            return std::nullopt;
        const std::optional<int32_t> value = ReadWholeNumber(*text);
        if (!value)
            Fail("record " + record.Name() + ": " + std::string(key) + " '" + *text +
                 "' is no whole number");
        return value;
    }
    // Works as Number does: none means that the fault is already noted, while a flag that reads
    // False is a value and not a failure. Callers must test the optional itself, not what it
    // holds.
    std::optional<bool> Flag(const Record& record, std::string_view key) {
        const std::string* text = Need(record, key);
        if (!text)
            return std::nullopt;
        const std::optional<bool> value = ReadFlag(*text);
        if (!value)
            Fail("record " + record.Name() + ": " + std::string(key) + " '" + *text +
                 "' is neither True nor False");
        return value;
    }

    // Returns the records that hold a key, in the order of the text.
    std::vector<const Record*> With(std::string_view key) const {
        // The pointers lead into records_, which must not grow while they are in use; Read has
        // stored the last record before the first step asks for them.
        std::vector<const Record*> found;
        for (const Record& record : records_) {
            if (record.Has(key))
                found.push_back(&record);
        }
        return found;
    }

    // The key "CurrentPlayer" marks the controller's record. With none or with two of them the
    // text is refused, as there would be no single answer to whose turn it is.
    bool Controller() {
        const std::vector<const Record*> games = With("CurrentPlayer");
        if (games.size() != 1)
            return Fail("the text holds " + std::to_string(games.size()) +
                        " records of the match's controller");
        const Record& game = *games.front();
        // All three are looked up before the test below, and the fault that gets reported is that
        // of the first one lacking.
        const std::optional<int32_t> round = Number(game, "CurrentRound");
        const std::optional<bool> newGame = Flag(game, "NewGame");
        const std::string* mode = Need(game, "Mode");
        if (!round || !newGame || !mode)
            return false;
        // ScoreRound and LastResult use round - 1 as an index into the results, so a round outside
        // 1 to 3 must not get into the state.
        if (*round < 1 || *round > 3)
            return Fail("round " + std::to_string(*round) + " is no round of a match");
        read_.round = *round;
        // Need cannot return null here, because With picked the record by this very key. The value
        // is an object name, which Players turns into a side.
        currentPlayer_ = *Need(game, "CurrentPlayer");
        info_.mode = *mode;
        info_.newGame = *newGame;
        if (const std::string* id = game.Find("MatchID"))
            info_.matchId = *id;
        // A missing "RandomState" is accepted and leaves the flag false, which makes Whole carry
        // over the stream of the old state. One that is there but cannot be set is refused.
        if (const std::string* random = game.Find("RandomState")) {
            if (!read_.random.SetState(*random))
                return Fail("RandomState '" + *random + "' is no position of the random numbers");
            info_.randomStateSaved = true;
        }
        return true;
    }

    bool Players() {
        std::array<bool, 2> seen{};
        for (const Record* record : With("Color")) {
            // A player's record is told by two keys together; a record that has a "Color" but no
            // count of selected cards is passed over without a fault.
            if (!record->Has("NrSelectedCards"))
                continue;
            const std::optional<Side> side = SideFromName(*record->Find("Color"));
            if (!side)
                return Fail("player " + record->Name() + " has no colour of the game");
            // Tested before anything is stored, so a second record of the same colour cannot
            // overwrite the first one's values.
            if (seen[Index(*side)])
                return Fail("two players are " + std::string(SideName(*side)));
            seen[Index(*side)] = true;
            PlayerState& player = read_.Player(*side);
            const auto played = Flag(*record, "CardPlayedInTurn");
            const auto discarded = Flag(*record, "CardDiscardedInTurn");
            const auto finalMove = Flag(*record, "MadeFinalMove");
            const auto selected = Number(*record, "NrSelectedCards");
            if (!played || !discarded || !finalMove || !selected)
                return false;
            player.cardPlayedInTurn = *played;
            player.cardDiscardedInTurn = *discarded;
            player.madeFinalMove = *finalMove;
            // Kept aside until Whole, because the selections it has to match are read later, in
            // Cards.
            selectedCount_[Index(*side)] = *selected;
            info_.playerObjects[Index(*side)] = record->Name();
            if (const std::string* id = record->Find("PlayerID"))
                info_.playerIds[Index(*side)] = *id;
            if (const std::string* name = record->Find("ProfileName"))
                info_.profileNames[Index(*side)] = *name;
            // The controller names the player to move by object name, so the side is found by
            // comparing names and not colours.
            if (record->Name() == currentPlayer_)
                read_.toMove = *side;
        }
        if (!seen[0] || !seen[1])
            return Fail("the text lacks a player of each colour");
        // Without this test a name that fits neither player would leave toMove at its starting
        // value and the text would still be accepted.
        if (info_.playerObjects[0] != currentPlayer_ && info_.playerObjects[1] != currentPlayer_)
            return Fail("the player to move, " + currentPlayer_ + ", is no player of the text");
        return true;
    }

    bool Bridges() {
        // Sized from the board, so that a BridgeId can index it. None is only the starting value;
        // the separate seen list tells which bridges the text really gave.
        read_.bridges.assign(layout_.BridgeCount(), Holder::None);
        std::vector<bool> seen(layout_.BridgeCount(), false);
        for (const Record* record : With("Island1")) {
            // The record's own name is the bridge's name on the board; "Island1" merely marks the
            // kind of record and is checked below.
            const std::optional<BridgeId> bridge = layout_.FindBridge(record->Name());
            if (!bridge)
                return Fail("bridge " + record->Name() + " is no bridge of the board");
            const std::string* state = Need(*record, "State");
            if (!state)
                return false;
            const std::optional<Holder> holder = BridgeStateFromName(*state);
            if (!holder)
                return Fail("bridge " + record->Name() + " has the state '" + *state + "'");
            const BoardLayout::Bridge& ends = layout_.BridgeOf(*bridge);
            const std::string* island2 = Need(*record, "Island2");
            // The ends must come in the board's order: a record that names the right two islands
            // the other way round is refused.
            if (!island2 || *record->Find("Island1") != layout_.IslandName(ends.island1) ||
                *island2 != layout_.IslandName(ends.island2))
                return Fail("bridge " + record->Name() + " joins other islands than the board's");
            if (seen[Index(*bridge)])
                return Fail("bridge " + record->Name() + " is there twice");
            seen[Index(*bridge)] = true;
            read_.bridges[Index(*bridge)] = *holder;
        }
        // Together with the refusal of a second record above, this makes sure that each bridge of
        // the board was read exactly once.
        for (BridgeId bridge : layout_.Bridges()) {
            if (!seen[Index(bridge)])
                return Fail("the text lacks bridge " + layout_.BridgeName(bridge));
        }
        return true;
    }

    // Returns the cards of the container a card's "Parent" names, with the status it needs.
    std::vector<CardId>* Container(const std::string& parent, std::string_view& status) {
        // The status is set only when a place is found. The fixed names are tried before the
        // players' object names, so they win if a player's object should bear one of them.
        if (parent == "Deck") {
            status = "Deck";
            return &read_.drawPile;
        }
        if (parent == "OpenCards") {
            status = "OpenCard";
            return &read_.openRow;
        }
        if (parent == "Discarded") {
            status = "Discarded";
            return &read_.discardPile;
        }
        for (Side side : {Side::White, Side::Black}) {
            // Relies on the object names that Players stored; before that step a hand could not be
            // found by its owner's name.
            if (parent == info_.playerObjects[Index(side)]) {
                status = "PlayerCard";
                return &read_.Player(side).hand;
            }
        }
        // Leaves the status untouched; Cards turns the null into the fault, since it knows which
        // card is concerned.
        return nullptr;
    }

    bool Cards() {
        // Both lists are indexed by card for the whole set, whatever pile or hand a card lies in,
        // so they get their full size before the first record is read.
        read_.cardOrder.assign(layout_.CardCount(), 0);
        read_.selected.assign(layout_.CardCount(), 0);
        std::vector<bool> seen(layout_.CardCount(), false);
        for (const Record* record : With("UniqueCardName")) {
            const std::string& unique = *record->Find("UniqueCardName");
            const std::optional<CardId> card = layout_.FindCardByUniqueName(unique);
            if (!card)
                return Fail("card " + unique + " is no card of the set");
            if (seen[Index(*card)])
                return Fail("card " + unique + " is there twice");
            // Marked before the other keys are checked, which does no harm because each later
            // fault ends the whole reading.
            seen[Index(*card)] = true;
            const std::string* parent = Need(*record, "Parent");
            const std::string* status = Need(*record, "CardStatus");
            const std::string* shuffled = Need(*record, "ShuffledName");
            const std::optional<bool> selected = Flag(*record, "Selected");
            if (!parent || !status || !shuffled || !selected)
                return false;
            std::string_view needed;
            std::vector<CardId>* into = Container(*parent, needed);
            if (!into)
                return Fail("card " + unique + " lies in " + *parent + ", no place of a card");
            // Where a card lies is told twice, by "Parent" and by "CardStatus", and the two must
            // agree: a card in "OpenCards" needs "OpenCard", and a card in a player's hand needs
            // "PlayerCard".
            if (*status != needed)
                return Fail("card " + unique + " in " + *parent + " has the status " + *status);
            const std::string& island = layout_.IslandName(layout_.IslandOfCard(*card));
            const std::optional<uint8_t> order = OrderNumberOf(*shuffled);
            // The shuffled name carries the order number and, after its first two characters, an
            // island's name. That island must be the card's own, so shuffling may change the
            // number a card bears but not its island.
            if (!order || shuffled->substr(2) != island)
                return Fail("card " + unique + " has the name " + *shuffled + ", not one of " +
                            island);
            // Cards lie in their pile or hand in the order of their records; the order number is
            // kept apart, by card.
            into->push_back(*card);
            read_.cardOrder[Index(*card)] = *order;
            read_.selected[Index(*card)] = *selected ? 1 : 0;
        }
        // Since no card was accepted twice, finding all of them here means that each lies in
        // exactly one place.
        for (CardId card : layout_.Cards()) {
            if (!seen[Index(card)])
                return Fail("the text lacks card " + layout_.CardOf(card).uniqueName);
        }
        return true;
    }

    // The islands' records must agree with what their bridges and the discard pile give.
    bool Islands() {
        std::vector<bool> seen(layout_.IslandCount(), false);
        for (const Record* record : With("NrTotalBridges")) {
            const std::optional<IslandId> island = layout_.FindIsland(record->Name());
            if (!island)
                return Fail("island " + record->Name() + " is no island of the board");
            seen[Index(*island)] = true;
            // Worked out afresh from the bridges and cards just read. The record's counters are
            // only compared with these and never stored, so the state holds no second copy that
            // could drift.
            const IslandCounts counts = CountsAt(layout_, read_, *island);
            const int32_t inPlay = CardsInPlay(layout_, read_, *island);
            const std::string* holderText = Need(*record, "State");
            const auto white = Number(*record, "NrBridgesWhite");
            const auto black = Number(*record, "NrBridgesBlack");
            const auto free = Number(*record, "NrFreeBridges");
            const auto occupied = Number(*record, "NrOccupiedBridges");
            const auto total = Number(*record, "NrTotalBridges");
            const auto cards = Number(*record, "CardsInPlayForIsland");
            if (!holderText || !white || !black || !free || !occupied || !total || !cards)
                return false;
            if (*white != counts.white || *black != counts.black || *free != counts.free ||
                *occupied != counts.Occupied() || *total != counts.Total())
                return Fail("island " + record->Name() + " counts other bridges than its own");
            if (*cards != inPlay)
                return Fail("island " + record->Name() + " has " + std::to_string(*cards) +
                            " cards in play where the discard pile leaves " +
                            std::to_string(inPlay));
            const std::optional<Holder> holder = IslandStateFromName(*holderText);
            // A name that cannot be read and a holder that differs from the one IslandHolder finds
            // get the same fault.
            if (!holder || *holder != IslandHolder(layout_, read_, *island))
                return Fail("island " + record->Name() + " is held by " + *holderText +
                            " against the majority of its bridges");
        }
        // An island whose record is missing would otherwise go unnoticed, as the loop above looks
        // only at records that are there.
        for (IslandId island : layout_.Islands()) {
            if (!seen[Index(island)])
                return Fail("the text lacks island " + layout_.IslandName(island));
        }
        return true;
    }

    bool Pile() {
        // A text without "CardsLeft" passes, as the loop then has nothing to check. Where the key
        // is there, 12 against a pile of 11 cards is refused.
        for (const Record* record : With("CardsLeft")) {
            const std::optional<int32_t> left = Number(*record, "CardsLeft");
            if (!left)
                return false;
            if (*left != static_cast<int32_t>(read_.drawPile.size()))
                return Fail("the draw pile counts " + std::to_string(*left) + " cards but holds " +
                            std::to_string(read_.drawPile.size()));
        }
        return true;
    }

    bool Results() {
        for (const Record* record : With("Outcome")) {
            const std::string& name = record->Name();
            // Seven characters that begin with "Result" leave one for the number: "Result2" gives
            // 2 and fills results[1].
            const std::optional<int32_t> n = name.size() == 7 && name.rfind("Result", 0) == 0
                                                 ? ReadWholeNumber(name.substr(6))
                                                 : std::nullopt;
            // Other names, such as "Result0" or "ResultX", are skipped without a fault, so a
            // record that merely has an "Outcome" does no harm.
            if (!n || *n < 1 || *n > 3)
                continue;
            RoundResult& result = read_.results[static_cast<size_t>(*n - 1)];
            const auto round = Number(*record, "Round");
            const auto islandsWhite = Number(*record, "NrIslandsWhite");
            const auto islandsBlack = Number(*record, "NrIslandsBlack");
            const auto pointsWhite = Number(*record, "ScorePlayerWhite");
            const auto pointsBlack = Number(*record, "ScorePlayerBlack");
            if (!round || !islandsWhite || !islandsBlack || !pointsWhite || !pointsBlack)
                return false;
            const std::optional<Outcome> outcome = OutcomeFromName(*record->Find("Outcome"));
            if (!outcome)
                return Fail("record " + name + " has the outcome '" + *record->Find("Outcome") +
                            "'");
            result.round = *round;
            result.islands = {*islandsWhite, *islandsBlack};
            result.points = {*pointsWhite, *pointsBlack};
            result.outcome = *outcome;
        }
        // The totals are the running sums of the rounds' points.
        std::array<int32_t, 2> sums{};
        // The totals are built here and not taken from the text. Points of 1:0, 0:2 and 3:0 give
        // totals of 1:0, 1:2 and 4:2; MatchWinner later reads those of the state's round.
        for (RoundResult& result : read_.results) {
            sums[0] += result.points[0];
            sums[1] += result.points[1];
            result.totals = sums;
        }
        return true;
    }

    bool Whole() {
        for (Side side : {Side::White, Side::Black}) {
            // This waits until Cards has filled the selections; the count came from the player's
            // record and the selections from the cards' own records.
            if (selectedCount_[Index(side)] != SelectedCount(read_, side))
                return Fail(std::string(SideName(side)) + " counts " +
                            std::to_string(selectedCount_[Index(side)]) +
                            " selected cards but has " +
                            std::to_string(SelectedCount(read_, side)));
        }
        // Checks the finished state as a whole, after the single records have passed; of several
        // problems the first is reported.
        const std::vector<std::string> problems = CheckMatchState(layout_, read_);
        if (!problems.empty())
            return Fail(problems.front());
        // Must come before the move below, which overwrites the old stream that is wanted here.
        if (!info_.randomStateSaved)
            read_.random = state_.random;
        // The one place where the caller's state changes, reached when nothing has failed; a
        // refused text therefore leaves it as it was. read_ is given away here, so a Reader serves
        // for one text.
        state_ = std::move(read_);
        return true;
    }

    // Held by reference, like the two below, so all three must outlive the reader.
    const BoardLayout& layout_;
    MatchState& state_;
    SavedMatchInfo& info_;
    // The state being built; the steps write into it and check against it, and Whole moves it out.
    MatchState read_;
    std::vector<Record> records_;
    // The object name from the controller's record, not a colour or a profile name.
    std::string currentPlayer_;
    // What each player's record claims, by side, until Whole compares it.
    std::array<int32_t, 2> selectedCount_{};
    // Empty as long as nothing has failed, which is how Fail knows the first fault.
    std::string error_;
};

}  // namespace

bool ReadSavedMatch(const BoardLayout& layout, std::string_view text, MatchState& state,
                    SavedMatchInfo& info, std::string& error) {
    // Filled in place of the caller's info, which thus changes only after a full success, as the
    // state does.
    SavedMatchInfo read;
    Reader reader(layout, state, read);
    if (!reader.Read(text)) {
        error = reader.Error();
        return false;
    }
    info = std::move(read);
    return true;
}

bool ReplayMoveLog(const BoardLayout& layout, MatchState& state, std::string_view log,
                   Events& events, std::string& error) {
    // Empty places count as steps: in "a,,b" the step b is number 3. An empty log is one empty
    // step and succeeds.
    for (size_t number = 1;; ++number) {
        const size_t comma = log.find(',');
        const std::string_view step = log.substr(0, comma);
        // A step taken back can leave an empty place between two commas.
        if (!step.empty()) {
            // The step is read against the state that the earlier steps left, so reading and
            // applying must alternate; the log cannot be turned into moves beforehand.
            const std::optional<Move> move = MoveOfStep(layout, state, step);
            if (!move) {
                error = "step " + std::to_string(number) + " '" + std::string(step) +
                        "' names nothing the player to move may touch";
                return false;
            }
            const size_t before = events.size();
            Apply(layout, state, *move, events);
            // The size is compared first because events may hold entries from before this step,
            // and an old refusal at the end must not be blamed on a step that added nothing. A new
            // refusal stays in the list.
            if (events.size() > before && events.back().kind == EventKind::MoveRefused) {
                error = "step " + std::to_string(number) + " '" + std::string(step) + "' is " +
                        Describe(layout, state, events.back());
                return false;
            }
        }
        // Must come before the cut below: npos + 1 wraps round to 0, so nothing would be removed
        // and the last step would be played again without end.
        if (comma == std::string_view::npos)
            return true;
        log.remove_prefix(comma + 1);
    }
}

}  // namespace pelumo::rules
