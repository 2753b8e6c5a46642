#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "geometry/cell.h"
#include "geometry/heading.h"
#include "raster/canvas.h"
#include "raster/picture_difference.h"
#include "runtime/random_source.h"
#include "view/board_style.h"
#include "world/board_description.h"
#include "world/board_settings.h"
#include "world/border_map.h"
#include "world/robot_state.h"

namespace robotsim {

// The start-up number of random border segments for a board of rows x cols: twice the
// ceiling of the square root of the cell count (24 for 15 x 9).
std::int32_t InitialBorderCount(std::int32_t rows, std::int32_t cols);

// What a step forward did.
enum class MoveResult {
    Moved,
    Crashed,  // a wall or the frame was ahead: the robot is now in the game-over state
    NoRobot,  // there was no robot on the board to move
};

// Where the robot crashed, and which way it faced: the wall or frame on that side stopped it.
struct CrashSite {
    Cell At;
    Heading Facing;
};

// The board as a whole: its settings, the border map, the robot with its cleaned marks, and
// the picture that shows them. Every operation that changes what the board shows updates the
// model and repaints the cells concerned in a fixed order. The board shows no messages: what
// it reports, its callers tell the user.
//
// While no robot stands on the board (before the first generation, and in the game-over state
// after a crash) the robot operations change and draw nothing and the queries about the
// robot's cell answer false; only the next generation places a robot again.
class Board {
  public:
    explicit Board(RandomSource& random);

    const BoardSettings& Settings() const { return settings_; }
    const BoardStyle& Style() const { return style_; }
    const BorderMap& Borders() const { return borderMap_; }
    const RobotState& Robot() const { return robot_; }
    const Canvas& Picture() const { return picture_; }
    Canvas& Picture() { return picture_; }

    bool Exists() const { return exists_; }
    // Whether the operations keep the picture up to date (on at start). With drawing off the
    // model behaves exactly the same and the picture is left empty, for runs nobody watches.
    void SetDrawing(bool drawing) { drawing_ = drawing; }
    bool Drawing() const { return drawing_; }
    // How many cells are marked cleaned, and how many the board has.
    std::int32_t MarkedCellCount() const { return markedCells_; }
    std::int32_t CellCount() const { return settings_.Cols * settings_.Rows; }
    bool GameOver() const { return exists_ && robot_.Col == -1; }
    // The robot's cell and heading while it stands on the board.
    std::optional<Cell> RobotCell() const;
    std::optional<Heading> RobotHeading() const;
    // In the game-over state after a crash on this board, where it happened; nothing while a
    // robot stands on the board, and after a board was made or opened without one.
    std::optional<CrashSite> Crash() const { return GameOver() ? crash_ : std::nullopt; }

    // Replaces the whole board: new size, new walls, a robot placed at random, a new picture.
    // Throws BoardError, keeping the current board, when cols or rows is below 2.
    void GenerateBoard(std::int32_t cols, std::int32_t rows, std::int32_t borderCount);
    // Releases both maps; afterwards no operation reads them.
    void ReleaseMaps();

    // The board as a value, and the board made again from one: new maps as generation makes
    // them, and the picture drawn by the same operations, the grid and frame, one segment a
    // wall, every cell, then the robot, so that it equals the picture generation would have
    // drawn. The border count stays as it is. Throws BoardError, keeping the board, for a
    // description that is no board (a size below 2, maps of another size, a wall recorded on
    // one side only, a frame with a gap, a robot off the board).
    BoardDescription Describe() const;
    void SetBoard(const BoardDescription& board);

    // The picture is a retained raster: where the robot stood by the frame or a wall, its
    // drawing leaves traces that later repaints do not take away, so the picture is more than
    // its model. These are where it differs from the picture SetBoard would draw for
    // Describe() (nothing while drawing is off), and SetBoard with them gives such a picture
    // back exactly, to draw on as before.
    PictureDifference PictureTraces() const;
    void SetBoard(const BoardDescription& board, const PictureDifference& traces);

    // Editing: each changes the model and then draws the whole picture again as SetBoard does,
    // keeping the marks. A wall between two neighbouring cells comes or goes on both; the frame
    // stays. Placing the robot keeps its heading (North after a crash) and ends a game over.
    void ToggleWall(Cell cell, Heading side);
    void PlaceRobotAt(Cell cell);
    // Turns the robot a quarter to the right, without the three repaints of TurnRight.
    void TurnRobotRight();

    // True when no wall stands on the side of the robot's cell that it faces.
    bool CanMove() const;

    void TurnLeft();
    void TurnRight();
    // Steps one cell ahead; into a wall it enters the game-over state and says so.
    MoveResult GoForward();
    void CleanCell();
    void ClearCleanMap();
    bool IsCellClean() const;
    bool AllCellsClean() const;
    // One draw modulo 2.
    std::int32_t CoinFlip();

    // What tells a run's states apart without comparing every cell: a hash of the marks that
    // follows each change of them, the coin flips made since the board was made (each moves
    // the random source on for good), and a revision that every change from outside a run
    // (a new board, an edit) moves on.
    std::uint64_t MarksHash() const { return marksHash_; }
    std::int64_t CoinFlips() const { return coinFlips_; }
    std::uint64_t Revision() const { return revision_; }
    // The random source as it stands, to replay the board's next coin flips, and taking such
    // a clone back with the count of flips made until then.
    std::unique_ptr<RandomSource> CloneRandom() const { return random_.Clone(); }
    void RestoreRandom(const RandomSource& clone, std::int64_t coinFlips) {
        random_.Restore(clone);
        coinFlips_ = coinFlips;
    }

  private:
    bool RobotOnBoard() const {
        return exists_ && robot_.CleanMap.Contains(robot_.Col, robot_.Row) &&
               Heading::FromValue(robot_.Heading).has_value();
    }
    Cell Here() const { return Cell{robot_.Col, robot_.Row}; }
    // Only valid while RobotOnBoard(); headings outside 0..3 never get in.
    Heading Facing() const { return *Heading::FromValue(robot_.Heading); }
    bool CleanHere() const { return robot_.CleanMap.At(robot_.Col, robot_.Row) != 0; }
    void AllocateBorderMap();
    void PlaceRobot();
    void ReleaseCleanMap();
    void GenerateBorders();
    void PaintRobotCell();
    void DrawRobotHere();
    // Draws the whole picture from the model, by the operations generation uses.
    void RedrawPicture();
    void DrawPictureOn(Canvas& canvas) const;

    RandomSource& random_;
    BoardSettings settings_;
    BoardStyle style_;
    BorderMap borderMap_;
    RobotState robot_;
    std::optional<CrashSite> crash_;  // the last crash, told only in the game-over state
    Canvas picture_;
    bool exists_ = false;
    bool drawing_ = true;
    std::int32_t markedCells_ = 0;
    std::uint64_t marksHash_ = 0;
    std::int64_t coinFlips_ = 0;
    std::uint64_t revision_ = 0;
};

// The hash of one cell's mark, as MarksHash adds it: a fixed pseudo-random word for each cell.
std::uint64_t MarkKey(std::int32_t col, std::int32_t row);

}  // namespace robotsim
