// The two readers of what `cvs log` prints.
#pragma once

#include "platform/Text.h"

/// The tag and branch names in the headers of a log, each once, in the order of first appearance.
Lines tagNames(std::span<const std::string> log);

struct HistoryListRow {
    std::string Revision;
    std::string Date;
    std::string Branch;  ///< The first branch that starts here, as printed; else one blank.
    std::string Comment; ///< Its last line.

    bool operator==(const HistoryListRow&) const = default;
};

std::string cellText(const HistoryListRow& row, int column);

/// One row for each revision in the log of one file, in the log's order.
std::vector<HistoryListRow> historyRows(std::span<const std::string> log);
