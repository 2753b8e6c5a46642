#pragma once

#include <string>

#include "batch/class_report.h"

namespace robotsim {

// A class's report as one HTML page that needs nothing else: pictures as PNG data addresses,
// plots and heat maps as inline SVG, no script, readable on a phone and printable. It holds
// the class table (the CSV's columns, each cell keyed by its CSV column), the boards most
// programs fail, and for each program its verdict, its steps as a box plot on the class's
// axis, its failing boards grouped by reason with a picture each, its smallest failing board
// with the command that shows it, its coverage by line, its heat maps and every board's
// outcome.
std::string ClassReportHtml(const ClassReport& report);

// In the page, where the core encodes no PNG, each picture's address is this and then its
// pixels' bytes (R, G, B, A) in base64, and the page puts the PNG it encodes in its place.
inline constexpr const char* kPicturePixelsScheme = "robotsim-pixels:";

}  // namespace robotsim
