// Reading the three board tables: a header line, then one row a line of comma-separated fields.
#include "server/BoardFiles.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace pelumo::server {

namespace {
using Row = std::vector<std::string>;

// Reads a table's rows after its header; each row with its line number.
bool ReadTable(const std::string& path, size_t columns, std::vector<std::pair<int, Row>>& rows,
               std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    std::string line;
    // Counts the header and blank lines too, so that an error names the line as an editor shows
    // it.
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // A file with Windows line ends would otherwise keep the '\r' in the last field of each
        // row, and names would not match.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (number == 1 || line.empty())
            continue;
        Row row;
        std::stringstream fields(line);
        // A plain split in which quotes mean nothing. "a,,b" gives three fields with an empty one
        // between, but "a,b," gives only two.
        for (std::string field; std::getline(fields, field, ',');)
            row.push_back(field);
        // Fields beyond `columns` are kept and ignored. The callers index up to columns - 1
        // without a test of their own and rely on this one.
        if (row.size() < columns) {
            error = path + ":" + std::to_string(number) + ": needs " + std::to_string(columns) +
                    " fields";
            return false;
        }
        rows.emplace_back(number, std::move(row));
    }
    return true;
}
}  // namespace

bool ReadBoardFiles(const std::string& contentDir, rules::BoardLayout& layout, std::string& error) {
    // The layout starts empty, and after a failure it holds what was added up to the faulty row,
    // so it is of use only when the result is true.
    layout = rules::BoardLayout{};
    const std::string islands = contentDir + "/board/islands.csv";
    const std::string bridges = contentDir + "/board/bridges.csv";
    const std::string cards = contentDir + "/cards/cards.csv";
    std::vector<std::pair<int, Row>> rows;
    std::string problem;
    // Holds `problem` by reference and so reports what the latest Add call wrote there.
    auto fail = [&](const std::string& file, int line) {
        error = file + ":" + std::to_string(line) + ": " + problem;
        return false;
    };
    if (!ReadTable(islands, 1, rows, error))
        return false;
    for (const auto& [line, row] : rows) {
        if (!layout.AddIsland(row[0], problem))
            return fail(islands, line);
    }
    // ReadTable appends to the rows it is given; left in place, the islands would be read again as
    // bridges.
    rows.clear();
    if (!ReadTable(bridges, 2, rows, error))
        return false;
    for (const auto& [line, row] : rows) {
        if (!layout.AddBridge(row[0], row[1], problem))
            return fail(bridges, line);
    }
    rows.clear();
    if (!ReadTable(cards, 3, rows, error))
        return false;
    for (const auto& [line, row] : rows) {
        // A card's name is two characters and then its island: "07Oak" goes with "Oak", while
        // "7Oak" fails because "ak" is left. The length is tested first, since substr(2) throws on
        // a shorter text.
        if (row[0].size() < 2 || row[0].substr(2) != row[1]) {
            problem = "card " + row[0] + " is not its number followed by its island " + row[1];
            return fail(cards, line);
        }
        if (!layout.AddCard(row[0], row[2], problem))
            return fail(cards, line);
    }
    return true;
}

std::string DefaultContentDir() {
    namespace fs = std::filesystem;
    // With an error code, is_directory answers false for a folder that cannot be looked at instead
    // of throwing.
    std::error_code ignored;
    if (fs::is_directory(PELUMO_SOURCE_CONTENT_DIR "/board", ignored))
        return PELUMO_SOURCE_CONTENT_DIR;
    const fs::path program = fs::read_symlink("/proc/self/exe", ignored);
    // A program at /usr/local/bin/x gives /usr/local/share/pelumo/content, wherever it was started
    // from.
    const fs::path installed = program.parent_path().parent_path() / "share/pelumo/content";
    if (fs::is_directory(installed / "board", ignored))
        return installed.string();
    return "";
}

}  // namespace pelumo::server
