#pragma once

#include <stdexcept>
#include <string>

namespace robotsim {

// Every failure the program reports to the user is one of these. The message is the exact
// text the error display shows (it adds the closing full stop itself).
class RobotSimError : public std::runtime_error {
  public:
    explicit RobotSimError(const std::string& message) : std::runtime_error(message) {}
};

// A text that is not an integer in the accepted syntax.
class ConversionError : public RobotSimError {
  public:
    using RobotSimError::RobotSimError;
};

// A program file that cannot be opened or does not fit the text box.
class FileError : public RobotSimError {
  public:
    using RobotSimError::RobotSimError;
};

// A program text that names no slot, or a step that cannot be executed.
class ProgramError : public RobotSimError {
  public:
    using RobotSimError::RobotSimError;
};

// A board request the world cannot build.
class BoardError : public RobotSimError {
  public:
    using RobotSimError::RobotSimError;
};

}  // namespace robotsim
