// Reading whom and where a saved match stands, without laying it out.
#include "state/SavedMatchSummary.h"

#include "match/GameTypes.h"
#include "state/RecordError.h"
#include "state/SavedStateText.h"

namespace pelumo {

// Any record may fill its part of the summary, since records are told apart by the keys they
// carry, not by name or order: "CurrentRound" with "Mode" marks the controller, a black "Color"
// with "ProfileName" the opponent. If several match, the last one wins. A RecordError thrown on
// the way ends in no summary.
std::optional<SavedMatchSummary> SummariseSavedMatch(std::string_view text) {
    try {
        const SavedStateParts parts = ReadSavedState(text);
        SavedMatchSummary summary;
        bool round = false, opponent = false;
        for (const PropertyRecord& record : parts.records) {
            if (record.Has("CurrentRound") && record.Has("Mode")) {
                summary.round = record.Int("CurrentRound");
                // Round 0 or 4 is read but leaves `round` false, so the whole summary is withheld.
                round = summary.round >= 1 && summary.round <= 3;
            }
            const std::string* color = record.Find("Color");
            if (color && *color == kBlack && record.Has("ProfileName")) {
                summary.opponentName = record.Text("ProfileName");
                if (record.Has("AIProfileNumber"))
                    summary.opponentNumber = record.Int("AIProfileNumber");
                if (const std::string* picture = record.Find("AIProfileSpriteName"))
                    summary.opponentPicture = *picture;
                opponent = true;
            }
        }
        if (round && opponent)
            return summary;
    } catch (const RecordError&) {
    }
    return std::nullopt;
}

}  // namespace pelumo
