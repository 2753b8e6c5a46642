#pragma once

#include <cstdint>

#include "runtime/modal_message.h"
#include "runtime/random_source.h"
#include "view/board_settings.h"
#include "view/canvas.h"
#include "world/border_map.h"
#include "world/robot_state.h"

namespace robotsim {

// The start-up number of random border segments for a board of rows x cols: twice the
// ceiling of the square root of the cell count (24 for 15 x 9).
std::int32_t InitialBorderCount(std::int32_t rows, std::int32_t cols);

inline constexpr std::int32_t kMinBoardSide = 2;

// The board as a whole: its settings, the border map, the robot with its cleaned marks, and
// the picture that shows them. Every operation that changes what the board shows updates the
// model and repaints the cells concerned in a fixed order.
//
// While no robot stands on the board (before the first generation, and in the game-over state
// after a crash) the robot operations change and draw nothing and the queries about the
// robot's cell answer false; only the next generation places a robot again.
class Board {
  public:
    Board(RandomSource& random, ModalMessage& messages);

    const BoardSettings& Settings() const { return settings_; }
    const BorderMap& Borders() const { return borderMap_; }
    const RobotState& Robot() const { return robot_; }
    const Canvas& Picture() const { return picture_; }
    Canvas& Picture() { return picture_; }

    bool Exists() const { return exists_; }
    // Whether the operations keep the picture up to date (on at start). With drawing off the
    // model behaves exactly the same and the picture is left empty, for runs nobody watches.
    void SetDrawing(bool drawing) { drawing_ = drawing; }
    // How many cells are marked cleaned.
    std::int32_t MarkedCellCount() const { return markedCells_; }
    bool GameOver() const { return exists_ && robot_.Col == -1; }

    // Replaces the whole board: new size, new walls, a robot placed at random, a new picture.
    // Throws BoardError, keeping the current board, when cols or rows is below 2.
    void GenerateBoard(std::int32_t cols, std::int32_t rows, std::int32_t borderCount);
    // Releases both maps; afterwards no operation reads them.
    void ReleaseMaps();

    // True when no wall stands on the side of the robot's cell that it faces.
    bool CanMove() const;

    void TurnLeft();
    void TurnRight();
    // Steps one cell ahead; into a wall it enters the game-over state and shows "Game Over!".
    void GoForward();
    void CleanCell();
    void ClearCleanMap();
    bool IsCellClean() const;
    bool AllCellsClean() const;
    // One draw modulo 2.
    std::int32_t CoinFlip();

  private:
    bool RobotOnBoard() const;
    void AllocateBorderMap();
    void PlaceRobot();
    void ReleaseCleanMap();
    void GenerateBorders();
    void PaintRobotCell();
    void DrawRobotHere();

    RandomSource& random_;
    ModalMessage& messages_;
    BoardSettings settings_;
    BorderMap borderMap_;
    RobotState robot_;
    Canvas picture_;
    bool exists_ = false;
    bool drawing_ = true;
    std::int32_t markedCells_ = 0;
};

}  // namespace robotsim
