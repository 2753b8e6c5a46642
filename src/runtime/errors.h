#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace robotsim {

// A text as a message shows it: a NUL byte, which would end the message wherever it is read as
// a C string (every exception's what()), is written as \0, as the text tables write the other
// control characters.
inline std::string VisibleNul(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (const char c : text) {
        if (c == '\0')
            shown += "\\0";
        else
            shown += c;
    }
    return shown;
}

// Every failure the program reports to the user is one of these. The message is the exact
// text the error display shows (it adds the closing full stop itself).
class RobotSimError : public std::runtime_error {
  public:
    explicit RobotSimError(const std::string& message) : std::runtime_error(VisibleNul(message)) {}

    // The line of the text at fault (0 for the first), where the error comes from one; it is
    // told apart from the message so that the message stays exactly as the user knows it.
    int Line() const { return line_; }
    bool HasLine() const { return line_ >= 0; }
    void SetLine(int line) { line_ = line; }

  private:
    int line_ = -1;
};

// A text that is not an integer in the accepted syntax.
class ConversionError : public RobotSimError {
  public:
    using RobotSimError::RobotSimError;
};

// A file that cannot be opened, read or written (a program, a board, a challenge, a picture or
// an animation), or a program text that does not fit the text box.
class FileError : public RobotSimError {
  public:
    using RobotSimError::RobotSimError;
};

// A file that cannot be opened at all: not there, a folder, not to be read by the user.
// "Cannot open file <name>"; a challenge or a course that names such a file says so in its own
// words, whatever form the name takes.
class MissingFileError : public FileError {
  public:
    using FileError::FileError;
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

// The error's message as every front end's error box shows it: with a full stop appended when
// its last character sorts above "." (a letter, a digit, a quote; not "." or "!").
inline std::string ErrorBoxText(std::string message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        message += '.';
    return message;
}

}  // namespace robotsim
