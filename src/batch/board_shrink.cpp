/*
 * Reduces a board on which a program fails to a smaller one that shows the same failure. Shrink
 * grades the start board first and, if that fails, cuts edges through WithoutEdge and then takes
 * out the walls InteriorWalls lists, running each candidate through Try. A candidate that fails
 * for the first reason becomes the base for the next one. The rounds repeat because a wall taken
 * out may let another edge go, and they end when a round keeps nothing or the tries are used up.
 */
#include "batch/board_shrink.h"

#include <vector>

namespace robotsim {
namespace {

enum class Edge { East, South, West, North };

// The board without its row or column at that edge, the new edge framed; nothing when the
// robot stands there or the board is as small as a board can be.
std::optional<BoardDescription> WithoutEdge(const BoardDescription& board, Edge edge) {
    const bool column = edge == Edge::East || edge == Edge::West;
    if ((column ? board.Cols : board.Rows) <= 2 || !board.Robot)
        return std::nullopt;
    const Cell robot = *board.Robot;
    if ((edge == Edge::East && robot.Col == board.Cols - 1) ||
        (edge == Edge::West && robot.Col == 0) ||
        (edge == Edge::South && robot.Row == board.Rows - 1) ||
        (edge == Edge::North && robot.Row == 0)) {
        return std::nullopt;
    }
    // East and South cuts drop the last column or row, so the coordinates stay. West and North
    // cuts drop the first: with 5 columns cut at the West, new column 0 is old column 1, and a
    // robot in column 3 then stands in column 2.
    const std::int32_t dc = edge == Edge::West ? 1 : 0;
    const std::int32_t dr = edge == Edge::North ? 1 : 0;
    BoardDescription smaller;
    smaller.Cols = board.Cols - (column ? 1 : 0);
    smaller.Rows = board.Rows - (column ? 0 : 1);
    smaller.Borders.Allocate(smaller.Cols, smaller.Rows);
    smaller.Marks.Allocate(smaller.Cols, smaller.Rows);
    for (std::int32_t c = 0; c < smaller.Cols; ++c) {
        for (std::int32_t r = 0; r < smaller.Rows; ++r) {
            // The cut may have gone through an open passage, so the outer sides are set again;
            // walls inside are carried over as they were.
            std::int32_t sides = board.Borders.At(c + dc, r + dr);
            sides |= c == 0 ? SideWest : 0;
            sides |= c == smaller.Cols - 1 ? SideEast : 0;
            sides |= r == 0 ? SideNorth : 0;
            sides |= r == smaller.Rows - 1 ? SideSouth : 0;
            smaller.Borders.At(c, r) = sides;
            smaller.Marks.At(c, r) = board.Marks.At(c + dc, r + dr);
        }
    }
    smaller.Robot = Cell{robot.Col - dc, robot.Row - dr};
    smaller.RobotHeading = board.RobotHeading;
    return smaller;
}

// The interior walls in a fixed order: each cell's east side, then its south side.
struct Wall {
    // The cell west or north of the wall, as InteriorWalls uses only East and South: the wall
    // between columns 2 and 3 in row 1 is cell 2 1 with side East.
    Cell At;
    Heading Side;
};

std::vector<Wall> InteriorWalls(const BoardDescription& board) {
    std::vector<Wall> walls;
    for (std::int32_t c = 0; c < board.Cols; ++c) {
        for (std::int32_t r = 0; r < board.Rows; ++r) {
            if (c + 1 < board.Cols && HasWall(board.Borders, {c, r}, Heading::East()))
                walls.push_back(Wall{{c, r}, Heading::East()});
            if (r + 1 < board.Rows && HasWall(board.Borders, {c, r}, Heading::South()))
                walls.push_back(Wall{{c, r}, Heading::South()});
        }
    }
    return walls;
}

BoardDescription WithoutWall(BoardDescription board, const Wall& wall) {
    const Cell other = wall.At.Neighbour(wall.Side);
    // A wall is recorded in both cells it parts, so both bits must go, or it would still stand
    // from one side. The neighbour exists because InteriorWalls leaves out the frame.
    board.Borders.At(wall.At) &= ~wall.Side.Side();
    board.Borders.At(other) &= ~wall.Side.Reversed().Side();
    return board;
}

class Shrinker {
  public:
    Shrinker(const ProgramStore& program, const Challenge& challenge, std::uint32_t seed,
             int maxTries)
        : program_(program), challenge_(challenge), seed_(seed), maxTries_(maxTries) {}

    BoardGrade Try(const BoardDescription& board) {
        ++tries_;
        const ChallengeRun run{"", seed_, &board, board.Cols, board.Rows, 0};
        return GradeBoard(challenge_,
                          RunOnBoard(program_, ChallengeRunSettings(challenge_, run), seed_));
    }

    std::optional<ShrunkBoard> Shrink(const BoardDescription& start) {
        const BoardGrade first = Try(start);
        if (first.Passed())
            return std::nullopt;
        ShrunkBoard best{start, first, 0};
        const auto keepIfFails = [&](const BoardDescription& candidate) {
            if (tries_ >= maxTries_)
                return false;
            BoardGrade grade = Try(candidate);
            // Only the reason has to match, not its text: a crash at step 4 can replace a crash at
            // step 90.
            if (grade.Reason != first.Reason)
                return false;
            best.Board = candidate;
            best.Grade = std::move(grade);
            return true;
        };
        bool changed = true;
        while (changed && tries_ < maxTries_) {
            changed = false;
            for (const Edge edge : {Edge::East, Edge::South, Edge::West, Edge::North}) {
                while (const std::optional<BoardDescription> smaller =
                           WithoutEdge(best.Board, edge)) {
                    if (!keepIfFails(*smaller))
                        break;
                    changed = true;
                }
            }
            // The list is taken once, after the edge cuts; taking a wall out keeps the board's
            // size, so the cells still to come stay valid.
            for (const Wall& wall : InteriorWalls(best.Board)) {
                if (HasWall(best.Board.Borders, wall.At, wall.Side))
                    changed |= keepIfFails(WithoutWall(best.Board, wall));
            }
        }
        // Counts the start board's run and the candidates turned down as well.
        best.Tries = tries_;
        return best;
    }

  private:
    const ProgramStore& program_;
    const Challenge& challenge_;
    std::uint32_t seed_;
    int maxTries_;
    int tries_ = 0;
};

}  // namespace

std::int32_t InteriorWallCount(const BoardDescription& board) {
    return static_cast<std::int32_t>(InteriorWalls(board).size());
}

std::optional<ShrunkBoard> ShrinkFailingBoard(const ProgramStore& program,
                                              const Challenge& challenge,
                                              const BoardDescription& start, std::uint32_t seed,
                                              int maxTries) {
    return Shrinker(program, challenge, seed, maxTries).Shrink(start);
}

}  // namespace robotsim
