// Loads the shipped content files once for every content test.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "content/BoardData.h"
#include "content/LocalizationData.h"

namespace pelumo {

// A test fixture holding the shipped board and localisation table, read once per program.
class ShippedContent : public ::testing::Test {
  protected:
    // Reads the content files before the first test of a suite.
    static void SetUpTestSuite() {
        const std::string dir = PELUMO_SOURCE_CONTENT_DIR;
        boardLoaded_ = LoadBoardData(dir, board_, boardError_);
        textsLoaded_ = LoadLocalizationData(dir + "/localization.csv", texts_, textsError_);
    }
    // Stops a test at once when a file could not be read.
    void SetUp() override {
        ASSERT_TRUE(boardLoaded_) << boardError_;
        ASSERT_TRUE(textsLoaded_) << textsError_;
    }
    // Gives the shipped board.
    static const BoardData& Board() { return board_; }
    // Gives the shipped localisation table.
    static const LocalizationData& Texts() { return texts_; }

  private:
    static inline BoardData board_;
    static inline LocalizationData texts_;
    static inline bool boardLoaded_ = false;
    static inline bool textsLoaded_ = false;
    static inline std::string boardError_;
    static inline std::string textsError_;
};

}  // namespace pelumo
