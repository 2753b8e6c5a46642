#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "batch/batch_stop.h"
#include "batch/course_grading.h"
#include "world/course.h"

namespace robotsim {

// A course's hand-ins graded and made into the teacher's page, away from the thread that asks,
// as a class's report job is: the hand-ins are read when the job is made (so that the boards
// to grade are known), Run grades them on the pool and writes the page into memory, and the
// other thread follows it, cancels it, and once it is finished reads the page, which a
// cancelled job does not have.
class CourseReportJob {
  public:
    CourseReportJob(const std::shared_ptr<const Course>& course,
                    const std::vector<std::string>& places, int threads);
    // The same for hand-ins already read (the page's, from their texts).
    CourseReportJob(std::shared_ptr<const Course> course, std::vector<HandIn> handIns, int threads);

    // onBoard, when given, hears of each board graded, on the thread that grades it.
    void Run(const std::function<void()>& onBoard = nullptr);
    void Cancel() { stop_.Request(StopReason::Interrupted); }

    // The boards to grade: each lesson's boards for each program handed in for it.
    std::int64_t Boards() const { return boards_; }
    std::int64_t BoardsDone() const { return done_.load(std::memory_order_relaxed); }
    bool Finished() const { return finished_.load(std::memory_order_acquire); }
    const std::vector<HandIn>& HandIns() const { return handIns_; }

    // Once finished: the page, or nothing when the job was cancelled; and the grading.
    const std::optional<std::string>& Page() const { return page_; }
    const CourseGrading& Grading() const { return grading_; }

  private:
    std::shared_ptr<const Course> course_;
    std::vector<HandIn> handIns_;
    int threads_;
    std::int64_t boards_ = 0;
    BatchStop stop_;
    std::atomic<std::int64_t> done_{0};
    std::atomic<bool> finished_{false};
    std::optional<std::string> page_;
    CourseGrading grading_;
};

}  // namespace robotsim
