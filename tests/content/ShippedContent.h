// Loads the shipped content files once for every content test.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/BoardData.h"
#include "frontend/headless/LogRecorder.h"
#include "platform/Localization.h"

namespace pelumo {

// A test fixture holding the shipped board and localisation table, read once per program; the
// table is read by the game's own reader, and what it reported while reading is kept.
class ShippedContent : public ::testing::Test {
  protected:
    // Reads the content files before the first test of a suite.
    static void SetUpTestSuite() {
        const std::string dir = PELUMO_SOURCE_CONTENT_DIR;
        boardLoaded_ = LoadBoardData(dir, board_, boardError_);
        LogRecorder log;
        textsLoaded_ = texts_.LoadCsvFile(dir + "/localization.csv");
        textWarnings_ = log.Warnings();
    }
    // Stops a test at once when a file could not be read.
    void SetUp() override {
        ASSERT_TRUE(boardLoaded_) << boardError_;
        ASSERT_TRUE(textsLoaded_) << "the localisation table cannot be read";
    }
    // Gives the shipped board.
    static const BoardData& Board() { return board_; }
    // Gives the shipped localisation table.
    static const Localization& Texts() { return texts_; }
    // Gives the warnings written while the table was read.
    static const std::vector<std::string>& TextWarnings() { return textWarnings_; }

  private:
    static inline BoardData board_;
    static inline Localization texts_;
    static inline std::vector<std::string> textWarnings_;
    static inline bool boardLoaded_ = false;
    static inline bool textsLoaded_ = false;
    static inline std::string boardError_;
};

}  // namespace pelumo
