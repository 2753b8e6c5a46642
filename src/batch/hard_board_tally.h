#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "batch/challenge_grading.h"
#include "batch/class_grading.h"
#include "batch/class_report.h"
#include "world/course.h"

namespace robotsim {

// The boards of each lesson that a class's programs failed, counted as the boards are graded,
// group after group: the hardest are drawn once for each lesson when the whole class is graded,
// not once for each group.
class HardBoardTally {
  public:
    // The course must outlive the tally.
    explicit HardBoardTally(const Course& course);

    // A graded board of the lesson, as the grading hands it over.
    void Add(std::size_t lesson, const GradedBoard& board);
    // The lesson's boards most programs failed, the most failed first, drawn as they start.
    std::vector<HardBoard> Hardest(std::size_t lesson) const;

  private:
    const Course& course_;
    std::vector<std::vector<std::int64_t>> failedBy_;  // for each lesson and board
};

}  // namespace robotsim
