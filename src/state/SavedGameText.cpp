// Writing the saved-state text from the rules' state and the table's looks.
#include "state/SavedGameText.h"

#include <array>
#include <cstring>

#include "match/GameTypes.h"
#include "platform/Log.h"
#include "state/RecordWriter.h"
#include "state/SavedTable.h"
#include "state/ValueText.h"

namespace pelumo {

namespace {

using rules::CardId;
using rules::CardPlace;
using rules::Side;

// The card of a hand that is neither selected nor spread on a wide screen stands in this column.
constexpr float kHandColumn = 5.8f;
// The room made at a time for records copied from the last save.
constexpr size_t kRoomStep = 1536;

// What the writing of one text needs at hand.
class Writing {
  public:
    // The object keeps references only and copies nothing of the game, so the table, layout, game,
    // text and report must outlive it. The two lookups are filled here, once, which means the
    // match and the looks must not change while the groups are written. Lists in the table and in
    // the looks are read by the same index throughout, so each looks list must be at least as long
    // as its table list and in the same order.
    Writing(SavedTable& table, const rules::BoardLayout& layout, const SavedGame& game,
            std::string& text, size_t& written,
            const std::function<void(const std::string&)>& report)
        : table_(table),
          layout_(layout),
          match_(game.match),
          looks_(game.looks),
          text_(text),
          written_(written),
          report_(report) {
        FindSides();
        FindPlaces();
    }

    // Writes the groups in their order, or only the one of a class.
    bool Groups(std::string_view onlyType) {
        // An empty type stands for the whole game, so every group is wanted. A type that matches
        // none of the names below writes nothing and still returns true.
        auto wanted = [onlyType](std::string_view type) {
            return onlyType.empty() || onlyType == type;
        };
        // The call stands to the left of "&& whole" so that it runs even after an earlier group
        // has failed. With the operands swapped, one failure would skip the later groups and their
        // reports. The order of the calls is the order of the groups in the text.
        bool whole = true;
        if (wanted("GameAI"))
            whole = Controllers() && whole;
        if (wanted("PlayerAI"))
            Players();
        if (wanted("CardAI"))
            Cards();
        if (wanted("BridgeAI"))
            whole = Bridges() && whole;
        if (wanted("HighlightAI"))
            whole = Highlights() && whole;
        if (wanted("IslandAI"))
            Islands();
        if (wanted("DeckAI"))
            Decks();
        if (wanted("ResultAI"))
            whole = Results() && whole;
        if (wanted("DialogCampaignAI"))
            Campaigns();
        return whole;
    }

  private:
    // The player of each side, by the place of its record; none when no player has the colour.
    void FindSides() {
        // The first player of a colour keeps the side; a later one of the same colour is passed
        // over, and so is a player whose colour names no side. What is stored is the index in the
        // players list, not the player.
        for (size_t i = 0; i < looks_.players.size(); ++i) {
            if (const std::optional<Side> side = rules::SideFromName(looks_.players[i].color);
                side && !playerOf_[rules::Index(*side)])
                playerOf_[rules::Index(*side)] = i;
        }
    }
    // Where each card lies, worked out once.
    void FindPlaces() {
        // Every card starts as Nowhere and stays so when no list of the match holds it. The ids in
        // the lists are used as indexes unchecked, so they must lie below the layout's card count.
        places_.assign(layout_.CardCount(), CardPlace::Nowhere);
        auto mark = [this](const std::vector<CardId>& cards, CardPlace place) {
            for (CardId card : cards)
                places_[rules::Index(card)] = place;
        };
        // Should a card stand in two lists, the later mark wins, so a hand would override a pile.
        mark(match_.drawPile, CardPlace::DrawPile);
        mark(match_.openRow, CardPlace::OpenRow);
        mark(match_.discardPile, CardPlace::DiscardPile);
        mark(match_.Player(Side::White).hand, CardPlace::WhiteHand);
        mark(match_.Player(Side::Black).hand, CardPlace::BlackHand);
    }

    // The empty name is a static, so the reference returned stays good when a side has no player.
    // The index was found in the looks' players but is used on the table's, which works only while
    // both lists run in the same order.
    const std::string& PlayerName(Side side) const {
        static const std::string kNone;
        const std::optional<size_t>& player = playerOf_[rules::Index(side)];
        return player ? table_.players[*player].name : kNone;
    }

    // Copies the entry's last record when it was written from the values in key_; returns
    // whether it did.
    bool Reuse(const SavedTable::Entry& entry) {
        // An entry with no text has never been kept, so an equal key alone is not enough. The
        // caller must have filled key_ with this record's values before calling.
        if (entry.text.empty() || !(entry.key == key_))
            return false;
        const size_t size = entry.text.size();
        // The text's size is the room made so far, while written_ is where the real text ends.
        // With room for 4000, 3900 written and a record of 300, the 4200 needed do not fit, so the
        // room becomes 3900 + 300 + 1536 = 5736 and the next records fit without growing it again.
        if (text_.size() < written_ + size)
            text_.resize(written_ + size + kRoomStep);
        // The address is taken after the resize, which may have moved the text to other memory.
        std::memcpy(text_.data() + written_, entry.text.data(), size);
        written_ += size;
        return true;
    }
    // Keeps the record written from `start` on, and the values in key_, for the next save.
    void Keep(SavedTable::Entry& entry, size_t start) {
        // Works only after the record has been ended and before key_ is cleared for the next one:
        // the bytes from start to written_ are then the finished record, and key_ still holds the
        // values it was written from.
        entry.key = key_;
        entry.text.assign(text_.data() + start, written_ - start);
    }
    // Position and angles both count, so a thing that was only turned is written afresh too.
    void KeyOf(const SavedPlace& place) { key_.Add(place.position).Add(place.angles); }

    // Ends a group with a record that could not be written.
    bool NoRecord(RecordWriter& record, const std::string& name, const std::string& why) {
        // The result is always false, so a group can return it directly. The group's remaining
        // objects then get no record, while the records already written before it stay in the
        // text. Groups() goes on to the next group but reports the text as not whole. The reason
        // goes to the log, and the object's name to the caller's report.
        record.Discard();
        Log::Warn(why);
        report_("Save - could not save the game succesfully: " + name + " gave no record");
        return false;
    }
    void WritePlace(RecordWriter& record, const SavedPlace& place) {
        record.SetVector("Position", place.position);
        record.SetVector("EulerAngles", place.angles);
    }

    bool Controllers() {
        for (SavedTable::Controller& entry : table_.controllers) {
            // The record names both the player to move and the opponent, so a match lacking either
            // side gives no record, and the save fails.
            if (!playerOf_[0] || !playerOf_[1]) {
                RecordWriter record(text_, written_, &entry.kept);
                report_("Error during serialization of Game object: there are no players to move");
                return NoRecord(record, entry.name, "Save - the match has no players to move");
            }
            const std::string random = match_.random.State();
            key_.Clear();
            // The key has to hold each changing value that the record below writes. One left out
            // would let Reuse() copy an old record after that value changed. The name is not in
            // it, so an entry whose name changes must not keep its old text.
            key_.Add(static_cast<uint32_t>(match_.toMove)).Add(match_.round);
            key_.Add(static_cast<int32_t>(looks_.mode)).Add(looks_.newGame).Add(looks_.matchId);
            // The side to move and both names together settle CurrentPlayer and OtherPlayer. When
            // the turn passes from White to Black the names stay the same, but the side in the key
            // differs and the record is written again.
            key_.Add(PlayerName(Side::White)).Add(PlayerName(Side::Black)).Add(random);
            if (Reuse(entry))
                continue;
            // Taken before the writer is made, so that the copy kept for the next save begins with
            // the record's first byte.
            const size_t start = written_;
            RecordWriter record(text_, written_, &entry.kept);
            record.SetText("Name", entry.name);
            record.SetText("CurrentPlayer", PlayerName(match_.toMove));
            record.SetText("OtherPlayer", PlayerName(rules::Opponent(match_.toMove)));
            record.SetInt("CurrentRound", match_.round);
            record.SetMode("Mode", looks_.mode);
            record.SetBool("NewGame", looks_.newGame);
            // The key above holds the id as it is; it is escaped only when a record is really
            // written.
            record.SetText("MatchID", EscapeOutsideText(looks_.matchId));
            record.SetText("RandomState", random);
            record.End();
            Keep(entry, start);
        }
        return true;
    }

    void Players() {
        for (size_t i = 0; i < table_.players.size(); ++i) {
            SavedTable::Player& entry = table_.players[i];
            const TableLooks::Player& player = looks_.players[i];
            // A player without a container gets a short record of name, position and angles. It is
            // never kept, so it is written and warned about again at each save. Unlike a
            // controller without players, it neither ends the group nor makes the save count as
            // failed.
            if (!entry.parent) {
                RecordWriter record(text_, written_, &entry.kept);
                record.SetText("Name", entry.name);
                WritePlace(record, player.place);
                Log::Warn("Save - the record of player " + entry.name +
                          " stops short: " + entry.name + " lies in no container");
                record.End();
                continue;
            }
            const std::optional<Side> side = rules::SideFromName(player.color);
            // Stands in for the rules' state when the colour names no side. It must live as long
            // as the reference below, which may refer to it. Such a player is written with the
            // default flags and no selected cards.
            const rules::PlayerState none;
            const rules::PlayerState& part = side ? match_.Player(*side) : none;
            // Counted from the match at each save instead of being stored, because a load compares
            // this number with the hand and rejects the text when they differ.
            const int32_t selected = side ? rules::SelectedCount(match_, *side) : 0;
            key_.Clear();
            KeyOf(player.place);
            // As with the controllers, a value added to the record below belongs in this key as
            // well.
            key_.Add(player.color).Add(part.cardPlayedInTurn).Add(part.cardDiscardedInTurn);
            key_.Add(part.madeFinalMove).Add(selected).Add(player.profileName).Add(player.aiReach);
            key_.Add(player.side).Add(player.playerId).Add(player.aiProfileNumber);
            key_.Add(player.aiProfileActions).Add(player.aiProfileRelevancies);
            key_.Add(player.aiProfileName).Add(player.aiProfileSpriteName);
            if (Reuse(entry))
                continue;
            const size_t start = written_;
            RecordWriter record(text_, written_, &entry.kept);
            record.SetText("Name", entry.name);
            WritePlace(record, player.place);
            record.SetText("Parent", *entry.parent);
            record.SetText("Color", player.color);
            record.SetBool("CardPlayedInTurn", part.cardPlayedInTurn);
            record.SetBool("CardDiscardedInTurn", part.cardDiscardedInTurn);
            record.SetBool("MadeFinalMove", part.madeFinalMove);
            record.SetInt("NrSelectedCards", selected);
            record.SetText("ProfileName", EscapeOutsideText(player.profileName));
            record.SetInt("AIReach", player.aiReach);
            record.SetInt("Side", player.side);
            record.SetText("PlayerID", PlayerIdText(player.playerId));
            record.SetInt("AIProfileNumber", player.aiProfileNumber);
            record.SetText("AIProfileActions", player.aiProfileActions);
            record.SetText("AIProfileRelevancies", player.aiProfileRelevancies);
            record.SetText("AIProfileName", player.aiProfileName);
            record.SetText("AIProfileSpriteName", player.aiProfileSpriteName);
            record.End();
            Keep(entry, start);
        }
    }

    // The name of the holder of the cards of a place, and their status.
    const std::string& HolderName(CardPlace place) const {
        // A black hand and a card that lies nowhere both leave the switch and get Black's name.
        // Cards() skips the cards that lie nowhere, so in practice the end of the function serves
        // the black hand.
        switch (place) {
            case CardPlace::DrawPile:
                return table_.drawPileName;
            case CardPlace::OpenRow:
                return table_.openRowName;
            case CardPlace::DiscardPile:
                return table_.discardPileName;
            case CardPlace::WhiteHand:
                return PlayerName(Side::White);
            case CardPlace::BlackHand:
            case CardPlace::Nowhere:
                break;
        }
        return PlayerName(Side::Black);
    }
    static const std::string& StatusOf(CardPlace place) {
        // Both hands share one status: it says only that a player holds the card, and the record's
        // Parent tells which player.
        switch (place) {
            case CardPlace::DrawPile:
                return kStatusDeck;
            case CardPlace::OpenRow:
                return kStatusOpenCard;
            case CardPlace::DiscardPile:
                return kStatusDiscarded;
            case CardPlace::WhiteHand:
            case CardPlace::BlackHand:
            case CardPlace::Nowhere:
                break;
        }
        return kStatusPlayerCard;
    }
    // Hands out the match's own list, not a copy. Its order is the order in which the cards are
    // written, so sorting it would change the text.
    const std::vector<CardId>& CardsAt(CardPlace place) const {
        switch (place) {
            case CardPlace::DrawPile:
                return match_.drawPile;
            case CardPlace::OpenRow:
                return match_.openRow;
            case CardPlace::DiscardPile:
                return match_.discardPile;
            case CardPlace::WhiteHand:
                return match_.Player(Side::White).hand;
            case CardPlace::BlackHand:
            case CardPlace::Nowhere:
                break;
        }
        return match_.Player(Side::Black).hand;
    }

    // The cards go holder by holder, the holders in the order their first card has in the
    // scene, each holder's cards in the order they joined it.
    void Cards() {
        // One slot for each of the six places, indexed by the value of CardPlace. A further place
        // would need a larger array.
        std::array<bool, 6> done{};
        // If the scene begins with a card of the open row, then one of the draw pile, then another
        // of the open row, the whole open row is written first and the whole draw pile second; the
        // third card finds its holder done and is passed over.
        for (CardId first : table_.cardsInSceneOrder) {
            const CardPlace place = places_[rules::Index(first)];
            // A card that no list of the match holds gets no record.
            if (place == CardPlace::Nowhere || done[static_cast<size_t>(place)])
                continue;
            done[static_cast<size_t>(place)] = true;
            for (CardId card : CardsAt(place))
                Card(card, place);
        }
    }
    void Card(CardId id, CardPlace place) {
        // The table's entry, the looks and the order number are all found by the card's id, so all
        // three lists must cover every card of the layout.
        SavedTable::Card& entry = table_.cards[rules::Index(id)];
        const TableLooks::Card& card = looks_.cards[rules::Index(id)];
        const uint8_t order = match_.cardOrder[rules::Index(id)];
        key_.Clear();
        KeyOf(card.place);
        // The order number stands for the name, the place for the status, and the holder's name
        // for the parent. The position goes in as it lies on the table, before it is moved to the
        // hand's column below, so a card that slid within its hand is written again even when the
        // text comes out the same.
        key_.Add(card.maskPosition).Add(card.masked).Add(order).Add(static_cast<uint32_t>(place));
        key_.Add(match_.IsSelected(id)).Add(HolderName(place));
        // The shade is asked for first, so a card that has none never takes a kept record, which
        // would hold a MaskPosition. The short path below returns before Keep() for the same
        // reason.
        if (entry.hasMask && Reuse(entry))
            return;
        const std::string& island = layout_.IslandName(layout_.IslandOfCard(id));
        // The order number's two digits and the island: "05PELU".
        std::string name(1, static_cast<char>('0' + order / 10 % 10));
        // Order 37 gives '3' from 37 / 10 % 10 and '7' from 37 % 10; order 5 gives "05". There is
        // room for two digits only, so the order must stay below 100 for the name to carry it
        // whole.
        name += static_cast<char>('0' + order % 10);
        name += island;
        const std::string& status = StatusOf(place);
        const size_t start = written_;
        RecordWriter record(text_, written_, &entry.kept);
        record.SetText("Name", name);
        Vec3 position = card.place.position;
        // A card of a hand is saved in its resting column even when it is selected or spread out
        // at the moment. Only x changes, and its sign keeps the card on its side of the table:
        // -4.2 becomes -5.8 and 3.1 becomes 5.8, while exactly 0 goes to the left. Cards in the
        // piles and the open row keep their x.
        if (status == kStatusPlayerCard)
            position.x = position.x <= 0 ? -kHandColumn : kHandColumn;
        record.SetVector("Position", position);
        // Without a shade the record ends after name and position. The save still counts as whole,
        // since this group returns nothing.
        if (!entry.hasMask) {
            Log::Warn("Save - the record of card " + layout_.CardOf(id).uniqueName +
                      " stops short: " + name + " has no shade");
            record.End();
            return;
        }
        record.SetVector("MaskPosition", card.maskPosition);
        record.SetVector("EulerAngles", card.place.angles);
        record.SetText("Parent", HolderName(place));
        record.SetText("CardName", island);
        record.SetText("CardStatus", status);
        // This is the name by which loading finds the card again. Name and ShuffledName carry the
        // order number, which a shuffle changes, so neither would do.
        record.SetText("UniqueCardName", layout_.CardOf(id).uniqueName);
        record.SetText("ShuffledName", name);
        record.SetBool("Selected", match_.IsSelected(id));
        record.SetBool("Masked", card.masked);
        record.End();
        Keep(entry, start);
    }

    bool Bridges() {
        for (size_t i = 0; i < table_.bridges.size(); ++i) {
            SavedTable::Bridge& entry = table_.bridges[i];
            // A bridge without a board ends the group and fails the save, where a player or an
            // island without a container is only cut short.
            if (!entry.parent) {
                RecordWriter record(text_, written_, &entry.kept);
                return NoRecord(record, entry.name,
                                "Save - bridge " + entry.name + " lies on no board");
            }
            const rules::Holder holder = match_.BridgeHolder(entry.id);
            key_.Clear();
            KeyOf(looks_.bridges[i]);
            // The place and the holder are all that is compared. The name, the parent and the two
            // islands are written below but not compared, so a kept record is right only while
            // those stay as they were when it was written.
            key_.Add(static_cast<uint32_t>(holder));
            if (Reuse(entry))
                continue;
            const rules::BoardLayout::Bridge& ends = layout_.BridgeOf(entry.id);
            const size_t start = written_;
            RecordWriter record(text_, written_, &entry.kept);
            record.SetText("Name", entry.name);
            WritePlace(record, looks_.bridges[i]);
            record.SetText("Parent", *entry.parent);
            record.SetText("State", rules::BridgeStateName(holder));
            record.SetText("Island1", layout_.IslandName(ends.island1));
            record.SetText("Island2", layout_.IslandName(ends.island2));
            record.End();
            Keep(entry, start);
        }
        return true;
    }

    bool Highlights() {
        for (size_t i = 0; i < table_.highlights.size(); ++i) {
            SavedTable::Highlight& entry = table_.highlights[i];
            const TableLooks::Highlight& highlight = looks_.highlights[i];
            // As with the bridges, one highlight without a parent ends the group and makes the
            // save fail.
            if (!entry.parent) {
                RecordWriter record(text_, written_, &entry.kept);
                return NoRecord(record, entry.name,
                                "Save - highlight " + entry.name + " belongs to no bridge");
            }
            key_.Clear();
            KeyOf(highlight.place);
            // The light is taken from the looks as text, not worked out from the bridge's holder,
            // so a change of light alone is enough to have the record written again.
            key_.Add(highlight.state);
            if (Reuse(entry))
                continue;
            const size_t start = written_;
            RecordWriter record(text_, written_, &entry.kept);
            record.SetText("Name", entry.name);
            WritePlace(record, highlight.place);
            record.SetText("Parent", *entry.parent);
            record.SetText("State", highlight.state);
            record.End();
            Keep(entry, start);
        }
        return true;
    }

    void Islands() {
        for (size_t i = 0; i < table_.islands.size(); ++i) {
            SavedTable::Island& entry = table_.islands[i];
            // The short record holds name, position and angles but none of the counters. It is not
            // kept, and the group goes on with the next island.
            if (!entry.parent) {
                RecordWriter record(text_, written_, &entry.kept);
                record.SetText("Name", entry.name);
                WritePlace(record, looks_.islands[i]);
                Log::Warn("Save - the record of island " + entry.name +
                          " stops short: " + entry.name + " lies in no container");
                record.End();
                continue;
            }
            // The counters are worked out from the bridges of the match at each save, so the
            // record follows the bridges by itself. A load compares the two and rejects a text in
            // which they disagree.
            const rules::IslandCounts counts = rules::CountsAt(layout_, match_, entry.id);
            const int32_t inPlay = rules::CardsInPlay(layout_, match_, entry.id);
            key_.Clear();
            KeyOf(looks_.islands[i]);
            key_.Add(counts.white).Add(counts.black).Add(counts.free).Add(inPlay);
            if (Reuse(entry))
                continue;
            const size_t start = written_;
            RecordWriter record(text_, written_, &entry.kept);
            record.SetText("Name", entry.name);
            WritePlace(record, looks_.islands[i]);
            record.SetText("Parent", *entry.parent);
            record.SetText("State",
                           rules::IslandStateName(rules::IslandHolder(layout_, match_, entry.id)));
            record.SetInt("NrBridgesWhite", counts.white);
            record.SetInt("NrBridgesBlack", counts.black);
            record.SetInt("NrFreeBridges", counts.free);
            // The sums come from the same counts as the three numbers above, so the record cannot
            // contradict itself.
            record.SetInt("NrOccupiedBridges", counts.Occupied());
            record.SetInt("NrTotalBridges", counts.Total());
            record.SetInt("CardsInPlayForIsland", inPlay);
            record.End();
            Keep(entry, start);
        }
    }

    void Decks() {
        for (size_t i = 0; i < table_.decks.size(); ++i) {
            SavedTable::Deck& entry = table_.decks[i];
            // The match has a single draw pile, so each deck entry is given the same number. It is
            // the length of the pile's card list, which a load checks against the cards.
            const auto left = static_cast<int32_t>(match_.drawPile.size());
            key_.Clear();
            KeyOf(looks_.decks[i]);
            key_.Add(left);
            if (Reuse(entry))
                continue;
            const size_t start = written_;
            RecordWriter record(text_, written_, &entry.kept);
            record.SetText("Name", entry.name);
            WritePlace(record, looks_.decks[i]);
            record.SetInt("CardsLeft", left);
            record.End();
            Keep(entry, start);
        }
    }

    bool Results() {
        for (size_t i = 0; i < table_.results.size(); ++i) {
            SavedTable::Result& entry = table_.results[i];
            const TableLooks::Result& seen = looks_.results[i];
            // A result that belongs to no results ends the group and fails the save; the results
            // after it are not written.
            if (!entry.parent) {
                RecordWriter record(text_, written_, &entry.kept);
                return NoRecord(record, entry.name,
                                "Save - result " + entry.name + " belongs to no results");
            }
            // A result tied to no round is written with the default values of a round. It is
            // declared outside the choice below because the reference may refer to it until the
            // record is finished. A round that is set is used as an index unchecked, so it must
            // lie within the match's results.
            const rules::RoundResult unscored;
            const rules::RoundResult& result =
                entry.round ? match_.results[*entry.round] : unscored;
            key_.Clear();
            // No place goes into this key, because a result's record holds neither position nor
            // angles.
            key_.Add(seen.playerWhite).Add(seen.playerBlack).Add(seen.timeElapsed);
            // In each pair index 0 is White and index 1 is Black, as the fields written below
            // show.
            key_.Add(result.round).Add(result.islands[0]).Add(result.islands[1]);
            key_.Add(result.points[0]).Add(result.points[1]);
            key_.Add(result.totals[0]).Add(result.totals[1]);
            key_.Add(static_cast<uint32_t>(result.outcome));
            if (Reuse(entry))
                continue;
            const size_t start = written_;
            RecordWriter record(text_, written_, &entry.kept);
            record.SetText("Name", entry.name);
            record.SetText("Parent", *entry.parent);
            record.SetInt("Round", result.round);
            // The players' names may come from outside the game.
            record.SetText("PlayerWhite", EscapeOutsideText(seen.playerWhite));
            record.SetText("PlayerBlack", EscapeOutsideText(seen.playerBlack));
            record.SetInt("TimeElapsed", seen.timeElapsed);
            record.SetInt("NrIslandsWhite", result.islands[0]);
            record.SetInt("NrIslandsBlack", result.islands[1]);
            record.SetInt("ScorePlayerWhite", result.points[0]);
            record.SetInt("ScorePlayerBlack", result.points[1]);
            record.SetInt("TotalScorePlayerWhite", result.totals[0]);
            record.SetInt("TotalScorePlayerBlack", result.totals[1]);
            record.SetText("Outcome", rules::OutcomeName(result.outcome));
            record.End();
            Keep(entry, start);
        }
        return true;
    }

    // A campaign dialog needs no parent, so nothing here can fail and the group has no result to
    // return.
    void Campaigns() {
        for (size_t i = 0; i < table_.campaigns.size(); ++i) {
            SavedTable::Campaign& entry = table_.campaigns[i];
            const TableLooks::Campaign& campaign = looks_.campaigns[i];
            key_.Clear();
            KeyOf(campaign.place);
            // The stars are compared as they stand in the looks; the escaped form exists only in
            // the record.
            key_.Add(campaign.score).Add(campaign.currentOpponent);
            if (Reuse(entry))
                continue;
            const size_t start = written_;
            RecordWriter record(text_, written_, &entry.kept);
            record.SetText("Name", entry.name);
            WritePlace(record, campaign.place);
            // The stars come from the stored settings, which the game does not control alone.
            record.SetText("Score", EscapeOutsideText(campaign.score));
            record.SetInt("CurrentAIOpponent", campaign.currentOpponent);
            record.End();
            Keep(entry, start);
        }
    }

    // Written to as well as read: the entries take the new records, and key_ below is a scratch
    // value inside the table. Two writings must therefore not use one table at the same time.
    SavedTable& table_;
    const rules::BoardLayout& layout_;
    const rules::MatchState& match_;
    const TableLooks& looks_;
    // The text may be longer than what has been written; only the part before written_ counts.
    std::string& text_;
    size_t& written_;
    const std::function<void(const std::string&)>& report_;
    // Indexed by side; each value is a position in the players lists, and is empty when no player
    // has that side's colour.
    std::array<std::optional<size_t>, 2> playerOf_{};
    // Indexed by card id, with one entry for each card of the layout.
    std::vector<CardPlace> places_;
    // The values of the record being written.
    RecordKey& key_ = table_.scratchKey;
};

}  // namespace

// Writing begins at the incoming value of written, so a caller can start a new text with 0 or add
// a group to an existing one by passing its length. On return the text may have spare room at its
// end, and the caller must cut it to written. False means that at least one group ended early;
// what was written is still in the text, and it is for the caller to decide whether to store it.
bool WriteSavedGame(SavedTable& table, const rules::BoardLayout& layout, const SavedGame& game,
                    std::string& text, size_t& written,
                    const std::function<void(const std::string&)>& report,
                    std::string_view onlyType) {
    return Writing(table, layout, game, text, written, report).Groups(onlyType);
}

}  // namespace pelumo
