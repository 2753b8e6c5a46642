#pragma once

namespace robotsim {

// The formats of a report: a table for people, CSV, one JSON document, or JSON lines.
enum class OutputFormat { Text, Csv, Json, Jsonl };

}  // namespace robotsim
