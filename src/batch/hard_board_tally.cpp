#include "batch/hard_board_tally.h"

namespace robotsim {

HardBoardTally::HardBoardTally(const Course& course) : course_(course) {
    for (const CourseLesson& lesson : course.Lessons)
        failedBy_.emplace_back(ChallengeRuns(lesson.Task).size(), 0);
}

void HardBoardTally::Add(std::size_t lesson, const GradedBoard& board) {
    if (lesson >= failedBy_.size())
        return;
    std::vector<std::int64_t>& failedBy = failedBy_[lesson];
    const auto index = static_cast<std::size_t>(board.Index);
    if (!board.Grade.Passed() && index < failedBy.size())
        ++failedBy[index];
}

std::vector<HardBoard> HardBoardTally::Hardest(std::size_t lesson) const {
    if (lesson >= failedBy_.size())
        return {};
    const std::vector<std::int64_t>& failedBy = failedBy_[lesson];
    const std::vector<ChallengeRun> runs = ChallengeRuns(course_.Lessons[lesson].Task);
    std::vector<HardBoard> hard;
    for (const std::size_t run : HardestRuns(failedBy))
        hard.push_back(HardBoard{static_cast<std::int64_t>(run), runs[run].Label, failedBy[run],
                                 PictureOf(DrawBoard(ChallengeBoardAt(runs[run])))});
    return hard;
}

}  // namespace robotsim
