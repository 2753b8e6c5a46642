#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>

namespace robotsim {

// How a step ended.
enum class StepEnd {
    WentOn,   // the run goes on at Next
    Halted,   // nothing is left to run
    Crashed,  // the robot ran into a wall, or had crashed before
    Failed,   // the slot's text cannot be run; Error says why
};

// The message of a step's error, or the empty text for none.
inline std::string ExceptionMessage(const std::exception_ptr& error) {
    if (!error)
        return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    }
}

// What one step did. The step itself touches no timer and shows nothing: whoever owns the run
// applies this.
struct StepResult {
    std::int32_t Slot = 0;  // the slot run (for a stretch of empty slots, its first)
    std::int32_t Next = 0;  // the counter for the next step; the same slot after a failure
    // The period until the next step, in milliseconds; unset when the step leaves the period
    // as it was (an empty stretch skipped, a failure, a robot that had crashed before).
    std::optional<std::uint32_t> Period;
    StepEnd End = StepEnd::WentOn;
    // Whether the slot's instruction ran: not for an empty stretch, a failure, or a robot that
    // had crashed before.
    bool Executed = false;
    // For a conditional instruction that ran: what its test found (true jumps to the first
    // target).
    std::optional<bool> Condition;
    std::exception_ptr Error;

    bool Failed() const { return End == StepEnd::Failed; }
    // Raises the step's error again, for callers that report errors as exceptions.
    void ThrowIfFailed() const {
        if (Error)
            std::rethrow_exception(Error);
    }
    // The error's message, or the empty text.
    std::string ErrorMessage() const { return ExceptionMessage(Error); }
};

}  // namespace robotsim
