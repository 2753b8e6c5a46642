#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "batch/challenge_check.h"
#include "world/challenge.h"

namespace robotsim {

// The board files a challenge's text names, for the page to fetch before it opens it: the
// reader is run with a stand-in for each file, and the names it asked for are the answer.
std::vector<std::string> BoardFilesNamed(const std::string& text);

// A challenge's title in a language (a tag as "de"), for the page's chooser: the text read
// with a stand-in for each board file it names; "" when it is no challenge.
std::string ChallengeTitleIn(const std::string& text, const std::string& language);

// The text of a file among those the page fetched (name, text, name, text, ...); throws
// FileError "Cannot open file <name>" when it is not among them.
const std::string& GivenFileText(const std::vector<std::string>& files, const std::string& name);

// A challenge as the page's check worker holds it: read by the one reader, its boards from
// the board files the page fetched beside it, and a program checked on every board by the one
// grading loop, on the worker's one thread.
class WebCheck {
  public:
    // Reads the challenge; the board files it names are looked up among the names and texts
    // given (name, text, name, text, ...). The error, as the error box shows it, or "".
    std::string Open(const std::string& file, const std::string& text,
                     const std::vector<std::string>& boardFiles);
    const Challenge& Task() const { return *challenge_; }
    std::int64_t Boards() const;

    // Checks the program text on every board; progress hears of every board done. The load
    // error, or "".
    std::string Check(const std::string& program,
                      const std::function<void(std::int64_t)>& progress);
    const ChallengeCheck& Last() const { return *check_; }
    // The board file's text of a failing board of the last check.
    std::string FailingBoardText(std::size_t failure) const;
    // The board file's text of the challenge's board run (0 for the first), as the check
    // starts it; "" past the last.
    std::string BoardTextAt(std::int64_t run) const;

  private:
    std::shared_ptr<const Challenge> challenge_;
    std::unique_ptr<ChallengeCheck> check_;
};

}  // namespace robotsim
