/*
 * Simulates the robot on a known board and writes down each move as an instruction. PathByHeart
 * takes the parts of the goal in a fixed order (clean, walk to the end cell, turn, find a wall),
 * and each part goes on from the cell and heading the one before it left. Walk holds that shared
 * state, so its moves extend the list and update the position together. The list may outgrow a
 * program; Fits tells, and it is asked before the text is made.
 */
#include "batch/path_by_heart.h"

#include <algorithm>
#include <deque>
#include <vector>

#include "program/program_store.h"
#include "world/border_map.h"

namespace robotsim {
namespace {

// The robot walked in thought, writing down what it does.
class Walk {
  public:
    Walk(const BoardDescription& board, Cell at, Heading facing)
        : board_(board), at_(at), facing_(facing) {}

    Cell At() const { return at_; }
    Heading Facing() const { return facing_; }
    // The neighbour must lie on the board as well, so a cell that passes can be used as an index
    // into the seen lists.
    bool Open(Cell from, Heading heading) const {
        return !HasWall(board_.Borders, from, heading) &&
               board_.Borders.Contains(from.Neighbour(heading));
    }

    // The turn is the difference of the heading numbers, with 4 added so that it is not negative.
    // East (1) to North (0) gives 3, written as one Left; East to West (3) gives 2, two Rights;
    // the same heading gives 0 and adds nothing.
    void TurnTo(Heading heading) {
        const std::int32_t turns = (heading.Value() - facing_.Value() + 4) % 4;
        if (turns == 3) {
            Add("Left");
        } else {
            for (std::int32_t k = 0; k < turns; ++k)
                Add("Right");
        }
        facing_ = heading;
    }
    // Does not look for a wall: callers ask Open first or follow a way found through it.
    void Step(Heading heading) {
        TurnTo(heading);
        Add("Go");
        at_ = at_.Neighbour(heading);
    }
    void Add(const char* instruction) { instructions_.emplace_back(instruction); }

    // The shortest way to the target, walked; false when it cannot be reached.
    bool WalkTo(Cell target) {
        const std::int32_t rows = board_.Rows;
        const auto index = [rows](Cell c) {
            return static_cast<std::size_t>(c.Col) * static_cast<std::size_t>(rows) +
                   static_cast<std::size_t>(c.Row);
        };
        // For each cell, the heading by which the breadth-first search first entered it, the last
        // step of a shortest way there.
        std::vector<std::optional<Heading>> cameBy(static_cast<std::size_t>(board_.Cols) *
                                                   static_cast<std::size_t>(rows));
        std::vector<bool> seen(cameBy.size(), false);
        std::deque<Cell> pending{at_};
        seen[index(at_)] = true;
        while (!pending.empty() && !seen[index(target)]) {
            const Cell cell = pending.front();
            pending.pop_front();
            for (const Heading heading : Heading::All()) {
                const Cell next = cell.Neighbour(heading);
                // Open has to be asked first, since next may lie off the board and have no valid
                // index.
                if (Open(cell, heading) && !seen[index(next)]) {
                    seen[index(next)] = true;
                    cameBy[index(next)] = heading;
                    pending.push_back(next);
                }
            }
        }
        if (!seen[index(target)])
            return false;
        std::vector<Heading> way;
        // Undoes one step at a time from the target back to the robot, so the way comes out last
        // step first. If the robot already stands on the target, the way is empty and nothing is
        // added.
        for (Cell cell = target; !(cell == at_);) {
            const Heading heading = *cameBy[index(cell)];
            way.push_back(heading);
            cell = cell.Neighbour(heading.Reversed());
        }
        std::reverse(way.begin(), way.end());
        for (const Heading heading : way)
            Step(heading);
        return true;
    }

    // Every reachable cell cleaned, depth first, coming back along the way it went.
    void CleanTour() {
        std::vector<bool> seen(
            static_cast<std::size_t>(board_.Cols) * static_cast<std::size_t>(board_.Rows), false);
        Visit(seen);
    }

    // Slot 7 with Go becomes "07Go". Two digits hold only up to slot 99, so call this after Fits.
    std::string Program() const {
        std::string text;
        for (std::size_t slot = 0; slot < instructions_.size(); ++slot) {
            text += static_cast<char>('0' + slot / 10);
            text += static_cast<char>('0' + slot % 10);
            text += instructions_[slot] + "\n";
        }
        return text;
    }
    bool Fits() const {
        return instructions_.size() <= static_cast<std::size_t>(ProgramStore::kSlotCount);
    }

  private:
    // Leaves the robot on the cell where it began, though perhaps facing another way. Two cells
    // side by side, from the left one facing East, give Clean, Go, Clean, Right, Right, Go.
    void Visit(std::vector<bool>& seen) {
        const Cell here = at_;
        seen[static_cast<std::size_t>(here.Col) * static_cast<std::size_t>(board_.Rows) +
             static_cast<std::size_t>(here.Row)] = true;
        Add("Clean");
        for (const Heading heading : Heading::All()) {
            const Cell next = here.Neighbour(heading);
            if (!Open(here, heading) ||
                seen[static_cast<std::size_t>(next.Col) * static_cast<std::size_t>(board_.Rows) +
                     static_cast<std::size_t>(next.Row)])
                continue;
            Step(heading);
            Visit(seen);
            Step(heading.Reversed());
            // Checked after the step back, so a tour that is cut short still unwinds to its first
            // cell.
            if (!Fits())
                return;  // it will not fit whatever follows
        }
    }

    const BoardDescription& board_;
    Cell at_;
    Heading facing_;
    std::vector<std::string> instructions_;
};

}  // namespace

std::optional<std::string> PathByHeart(const BoardDescription& board, const ChallengeGoal& goal) {
    if (!board.Robot)
        return std::nullopt;
    const Cell start = *board.Robot;
    Walk walk(board, start, board.RobotHeading);
    if (goal.Clean)
        walk.CleanTour();
    if (goal.EndsAt && !walk.WalkTo(goal.EndsAt->Start ? start : goal.EndsAt->At))
        return std::nullopt;
    if (goal.Facing)
        walk.TurnTo(*goal.Facing);
    if (goal.WallAhead && !walk.Open(walk.At(), walk.Facing())) {
        // Facing a wall already.
    } else if (goal.WallAhead) {
        bool turned = false;
        for (const Heading heading : Heading::All()) {
            // When a heading is asked for, the robot already faces it and the way is open, so no
            // heading passes here and only walking on can help.
            if (!walk.Open(walk.At(), heading) && !(goal.Facing && !(heading == *goal.Facing))) {
                walk.TurnTo(heading);
                turned = true;
                break;
            }
        }
        if (!turned) {
            // Walking on would leave the end cell.
            if (goal.EndsAt)
                return std::nullopt;
            // Straight on to the wall ahead, still facing the way asked for.
            while (walk.Open(walk.At(), walk.Facing()) && walk.Fits())
                walk.Step(walk.Facing());
        }
    }
    if (!walk.Fits())
        return std::nullopt;
    return walk.Program();
}

}  // namespace robotsim
