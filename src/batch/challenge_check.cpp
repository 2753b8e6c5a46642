#include "batch/challenge_check.h"

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <utility>

#include "batch/class_grading.h"
#include "batch/mistake_finder.h"
#include "runtime/translation.h"

namespace robotsim {

ChallengeCheck::ChallengeCheck(std::shared_ptr<const Challenge> challenge, ProgramStore program,
                               int threads, std::vector<std::string> text)
    : challenge_(std::move(challenge)),
      program_(std::move(program)),
      text_(std::move(text)),
      threads_(threads),
      runs_(ChallengeRuns(*challenge_)) {
    SetBoards(static_cast<std::int64_t>(runs_.size()));
}

void ChallengeCheck::Work(BatchStop& stop) {
    const ClassGrading grading = GradePrograms(
        *challenge_, runs_, {program_}, {""}, threads_, stop, [this](const GradedBoard& board) {
            if (board.Grade.Reason != FailReason::Cancelled && !board.Grade.Passed() &&
                failures_.size() < kMaxFailures) {
                failures_.push_back(FailedBoard{board.Index, board.Run.Label, board.Grade});
            }
            BoardsDoneNow(board.Index + 1);
            return true;
        });
    cancelled_ = grading.Cancelled();
    grade_ = grading.Builders.front().Grade(cancelled_);
    if (!cancelled_ && grade_.FirstFailing) {
        grade_.LikelyMistake = FindMistake(program_, *challenge_,
                                           runs_[static_cast<std::size_t>(*grade_.FirstFailing)],
                                           text_.empty() ? nullptr : &text_);
    }
}

std::string BoardLabelText(const std::string& label) {
    // The labels stay English in the teachers' reports and the runner's tables, which files
    // and scripts read; only what a person reads says them in the language.
    for (const auto& [english, pattern] :
         {std::pair{std::string_view("board "), Core::Tr("board %1")},
          std::pair{std::string_view("seed "), Core::Tr("seed %1")}}) {
        const std::string_view number =
            std::string_view(label).substr(std::min(english.size(), label.size()));
        if (label.starts_with(english) && !number.empty() &&
            number.find_first_not_of("0123456789") == std::string_view::npos)
            return Fill(pattern, {number});
    }
    return label;
}

std::string FailedBoardText(const FailedBoard& failed) {
    return Fill(Core::Tr("%1: %2"), {BoardLabelText(failed.Label), failed.Grade.Why});
}

std::string CheckResultText(const ProgramGrade& grade, bool cancelled, std::int64_t boards,
                            std::optional<std::int64_t> medianBar) {
    std::string text;
    if (cancelled) {
        text = Fill(Core::Tr("Check cancelled after %1 of %n boards: %2 passed so far.",
                             "Check cancelled after %1 of %n board: %2 passed so far.", boards),
                    {std::to_string(grade.Boards), std::to_string(grade.BoardsPassed)});
    } else if (grade.Passed) {
        text = Core::Tr("Passed: the program passed all %n boards.",
                        "Passed: the program passed the %n board.", grade.Boards);
    } else {
        text = Fill(Core::Tr("Not passed: %1 of %n boards passed.",
                             "Not passed: %1 of %n board passed.", grade.Boards),
                    {std::to_string(grade.BoardsPassed)});
        if (!grade.FirstFailing)
            text = Fill(Core::Tr("%1 %2."), {text, grade.Failure.Why});
        else if (grade.LikelyMistake)
            text = Fill(Core::Tr("%1 %2"),
                        {text, MistakeText(*grade.LikelyMistake, grade.FirstFailingLabel)});
    }
    if (!cancelled && medianBar && grade.MedianSteps) {
        char median[32];
        std::snprintf(median, sizeof median, "%.1f", *grade.MedianSteps);
        text = Fill(Core::Tr("%1 Median steps: %2, against the challenge's bar of %3."),
                    {text, median, std::to_string(*medianBar)});
    }
    return text;
}

}  // namespace robotsim
