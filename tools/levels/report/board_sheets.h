#pragma once

namespace bw {

struct LevelsOptions;
struct ReportOptions;

// Photographs levels as they open, into boards/, and lays them out on sheet_1.svg, sheet_2.svg and so on.
void WriteBoardSheets(const LevelsOptions& options, const ReportOptions& report);

}  // namespace bw
