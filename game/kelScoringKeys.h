// The amounts of the scoring file ("scoring.xml"), in the order they are read. The program knows
// only these keys; every amount is data, and a key the file lacks is worth 0.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace kel {

enum kelScoringKey : int32_t {
    SCORING_STD_OBJECT_FOUND,          // a find in spot the difference or the place game
    SCORING_STD_SPEED_BONUS_INCR,
    SCORING_STD_SPEED_BONUS_MAX,
    SCORING_STD_SPEED_BONUS_MIN,
    SCORING_TILE_SWAP,
    SCORING_TILE_SWAP_SPEED_BONUS,
    SCORING_TILE_ROTATION_IN_PLACE,
    SCORING_TILE_ROTATION_SPEED_BONUS,
    SCORING_WORD_FOUND,
    SCORING_WORD_SPEED_BONUS,
    SCORING_MATCH_ONE_MATCH_ITEM,      // read, used by no game
    SCORING_MATCH_ONE_SPEED_BONUS,     // read, used by no game
    SCORING_MATCH_ONE_NO_MATCH,        // read, used by no game
    SCORING_MATCH_TWO_MATCH_ITEM,
    SCORING_MATCH_TWO_SPEED_BONUS,
    SCORING_MATCH_THREE,               // per match step
    SCORING_MATCH_THREE_PER_CASCADE,
    SCORING_MATCH_THREE_CLEAR_TILE,
    SCORING_MATCH_THREE_SHUFFLE_PENALTY,
    SCORING_JIGSAW_PIECE_IN_PLACE,
    SCORING_JIGSAW_SPEED_BONUS,
    SCORING_ISPY_SEARCH_BONUS,         // paid by the level results for a perfect search
    SCORING_ISPY_OBJECT_PICKED,
    SCORING_ISPY_SPEED_BONUS_INCR,
    SCORING_ISPY_SPEED_BONUS_MAX,
    SCORING_ISPY_SPEED_BONUS_MIN,
    SCORING_ISPY_RANDOM_CLICK_PENALTY,
    SCORING_LEVEL_TIME_BONUS,          // per whole second left, paid by the application
    SCORING_HINT_PENALTY,
    SCORING_SPECIAL_ITEM1_FOUND,
    SCORING_SPECIAL_ITEM2_FOUND,
    SCORING_UNLOCKED_UNLIMITED,        // paid by the application
    SCORING_HIDDEN_ITEM_FOUND,
    SCORING_HIDDEN_ITEM_ALL_FOUND,
    SCORING_SKIP_PUZZLE_PENALTY,
    SCORING_FINALE_PUZZLE,             // paid by the final puzzles
    kScoringKeyCount,
};

// The key of each amount as the file writes it, in kelScoringKey order.
inline constexpr std::array<std::string_view, kScoringKeyCount> kScoringKeyNames = {
    "kStdObjectFound",
    "kStdSpeedBonusIncr",
    "kStdSpeedBonusMax",
    "kStdSpeedBonusMin",
    "kTileGameTileSwap",
    "kTileGameSpeedBonus",
    "kTileRotationInPlace",
    "kTileRotationSpeedBonus",
    "kWordSearchWordFound",
    "kWordSearchSpeedBonus",
    "kMatchOneMatchItem",
    "kMatchOneSpeedBonus",
    "kMatchOneNoMatch",
    "kMatchTwoMatchItem",
    "kMatchTwoSpeedBonus",
    "kMatchThree",
    "kMatchThreePerCascade",
    "kMatchThreeClearTile",
    "kMatchThreeShufflePenalty",
    "kJigsawPieceInPlace",
    "kJigsawSpeedBonus",
    "kISpySearchBonus",
    "kISpyObjectPicked",
    "kISpySpeedBonusIncr",
    "kISpySpeedBonusMax",
    "kISpySpeedBonusMin",
    "kISpyObjectRandomClickPenalty",
    "kLevelTimeBonus",
    "kHintPenalty",
    "kSpecialItem1Found",
    "kSpecialItem2Found",
    "kUnlockedUnlimited",
    "kHiddenItemFound",
    "kHiddenItemAllFound",
    "kSkipPuzzlePenalty",
    "kFinalePuzzle",
};

} // namespace kel
