#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "geometry/cell.h"
#include "geometry/heading.h"
#include "world/board_description.h"

namespace robotsim {

// A board of a challenge drawn in a board file beside it, kept with the name it was given.
struct NamedBoard {
    std::string Name;  // as the challenge writes it: "room.board", "rooms/small.board"
    BoardDescription Board;
    friend bool operator==(const NamedBoard&, const NamedBoard&) = default;
};

// A board drawn in the challenge itself.
struct DrawnBoard {
    BoardDescription Board;
    friend bool operator==(const DrawnBoard&, const DrawnBoard&) = default;
};

// Boards generated as "Generate Grid" makes them, one for each seed from First to Last.
struct GeneratedBoards {
    std::int32_t Cols = 0;
    std::int32_t Rows = 0;
    std::int32_t Borders = 0;
    std::uint32_t FirstSeed = 0;
    std::uint32_t LastSeed = 0;
    std::int64_t Count() const { return std::int64_t{LastSeed} - FirstSeed + 1; }
    friend bool operator==(const GeneratedBoards&, const GeneratedBoards&) = default;
};

using ChallengeBoards = std::variant<NamedBoard, DrawnBoard, GeneratedBoards>;

// Where the robot must end: on a cell, or on the cell it started from.
struct EndCell {
    bool Start = false;
    Cell At;  // when not Start
    friend bool operator==(const EndCell&, const EndCell&) = default;
};

// What a program must do on every board; every goal given must hold. A crash fails every
// challenge, so NoCrash alone asks only that the run neither crashes nor fails.
struct ChallengeGoal {
    bool Clean = false;             // every cell reachable from the start is cleaned
    bool Halts = false;             // the program halts within the step limit
    std::optional<EndCell> EndsAt;  // it halts there
    std::optional<Heading> Facing;  // it halts facing that way
    bool WallAhead = false;         // it halts with a wall or the frame right ahead
    bool NoCrash = false;
    std::optional<std::int64_t> MaxSteps;  // it reaches the goal within so many steps

    // Whether the run must go on until the program halts; otherwise a run that is after a
    // clean board stops once it is clean.
    bool NeedsHalt() const { return Halts || EndsAt || Facing || WallAhead; }
    friend bool operator==(const ChallengeGoal&, const ChallengeGoal&) = default;
};

// A challenge's words in one language: its title and its task's lines, either left empty for
// the plain ones.
struct ChallengeWords {
    std::string Title;
    std::vector<std::string> Task;
    friend bool operator==(const ChallengeWords&, const ChallengeWords&) = default;
};

// A task that a teacher sets: the text the learner reads, the boards a program is checked on,
// what it must do there, and how long it may take.
struct Challenge {
    std::string Title;
    std::vector<std::string> Task;  // the lines of the task text; an empty one parts paragraphs
    // The title and task in other languages, by language tag in lower case ("de", "pt-br").
    std::map<std::string, ChallengeWords> Languages;
    std::vector<ChallengeBoards> Boards;
    ChallengeGoal Goal;
    std::int64_t StepLimit = 100000;             // a run is stopped here
    std::optional<std::int64_t> MedianStepsBar;  // the boards' median steps must not exceed it
    friend bool operator==(const Challenge&, const Challenge&) = default;

    // The title and task for a learner whose language is the tag (a locale's name as "de_DE"
    // or "pt-BR", any capitals): the tag's own, else its language's alone ("pt"), else the
    // plain ones, each of the two on its own.
    const std::string& TitleIn(std::string_view language) const;
    const std::vector<std::string>& TaskIn(std::string_view language) const;

  private:
    const ChallengeWords* WordsIn(std::string_view language, bool title) const;
};

}  // namespace robotsim
