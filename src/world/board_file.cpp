#include "world/board_file.h"

#include <charconv>
#include <optional>
#include <vector>

#include "runtime/atomic_file.h"
#include "runtime/file_bytes.h"
#include "runtime/numbered_lines.h"
#include "runtime/text_lines.h"
#include "runtime/translation.h"
#include "runtime/utf8.h"
#include "world/board_limits.h"

namespace robotsim {
namespace {

// All four pieces are three characters wide; with the corner or wall character before them they
// make the step of four that the reader uses to find a column.
constexpr std::string_view kWall = "---";
constexpr std::string_view kNoWall = "   ";
constexpr std::string_view kCell = "   ";
constexpr std::string_view kCleanedCell = " * ";

// The whole word must be a number: "3x", "+3", an empty word and a value too large for 32 bits all
// give nothing. "-1" is accepted, so callers check the range themselves.
std::optional<std::int32_t> Number(std::string_view word) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size())
        return std::nullopt;
    return value;
}

// Reads the lines in order, skipping comments and blank lines where they are allowed.
class Reader {
  public:
    explicit Reader(std::vector<NumberedLine> lines) : lines_(std::move(lines)) {}

    // The order is fixed: the robot's range check and the extent of the drawing both need the size
    // read before them.
    BoardDescription Read() {
        ReadHeader();
        ReadSize();
        ReadRobot();
        ReadDrawing();
        ReadEnd();
        return board_;
    }

  private:
    [[noreturn]] void Fail(int line, int column, const std::string& reason) const {
        throw BoardFileError(line, column, reason);
    }
    // The next line that is not a comment or blank, or the failure given, which says what
    // was expected.
    const NumberedLine& NextLine(const std::string& endsBefore) {
        while (next_ < lines_.size() && IsBlankOrComment(lines_[next_]))
            ++next_;
        if (next_ >= lines_.size())
            Fail(lines_.empty() ? 1 : lines_.back().Number + 1, 1, endsBefore);
        return lines_[next_++];
    }

    void ReadHeader() {
        if (lines_.empty() || lines_.front().Text != kBoardFileHeader) {
            const std::string_view first = lines_.empty() ? std::string_view() : lines_[0].Text;
            constexpr std::string_view kName = "robotsim board ";
            // A later version gets its own message: a first line "robotsim board 2" is told apart
            // from a file of another kind. A word there that is no number counts as 0 and falls
            // through to the general failure.
            if (first.starts_with(kName) && Number(first.substr(kName.size())).value_or(0) > 1) {
                Fail(1, 1,
                     Fill(Core::Tr("this board file is of version %1, and this program reads "
                                   "version 1"),
                          {first.substr(kName.size())}));
            }
            Fail(1, 1,
                 Fill(Core::Tr("not a board file: the first line must be %1"),
                      {Quoted(kBoardFileHeader)}));
        }
        next_ = 1;
    }

    void ReadSize() {
        const NumberedLine& line = NextLine(Core::Tr("the file ends before the board's size"));
        RefuseStrayCharacters<BoardFileError>(line, LineCharacters::Ascii);
        const auto words = Words(line.Text);
        if (words.size() != 3 || words[0].Text != "size" || !Number(words[1].Text) ||
            !Number(words[2].Text))
            Fail(line.Number, 1,
                 Core::Tr("the size is written 'size COLUMNS ROWS', as in 'size 15 9'"));
        board_.Cols = *Number(words[1].Text);
        board_.Rows = *Number(words[2].Text);
        if (!IsBoardSide(board_.Cols)) {
            Fail(line.Number, words[1].Column,
                 Fill(Core::Tr("a board has 2 to 30 columns, not %1"),
                      {std::to_string(board_.Cols)}));
        }
        if (!IsBoardSide(board_.Rows)) {
            Fail(line.Number, words[2].Column,
                 Fill(Core::Tr("a board has 2 to 30 rows, not %1"), {std::to_string(board_.Rows)}));
        }
    }

    void ReadRobot() {
        const NumberedLine& line = NextLine(Core::Tr("the file ends before the robot's place"));
        RefuseStrayCharacters<BoardFileError>(line, LineCharacters::Ascii);
        const auto words = Words(line.Text);
        if (words.size() == 2 && words[0].Text == "robot" && words[1].Text == "none")
            return;
        if (words.size() != 4 || words[0].Text != "robot" || !Number(words[1].Text) ||
            !Number(words[2].Text)) {
            Fail(line.Number, 1,
                 Core::Tr("the robot is written 'robot COLUMN ROW HEADING', as in 'robot 3 4 "
                          "east', or 'robot none'"));
        }
        const std::int32_t col = *Number(words[1].Text);
        const std::int32_t row = *Number(words[2].Text);
        if (col < 0 || col >= board_.Cols) {
            Fail(line.Number, words[1].Column,
                 Fill(Core::Tr("the robot's column %1 is outside the board; use 0 to %2"),
                      {std::to_string(col), std::to_string(board_.Cols - 1)}));
        }
        if (row < 0 || row >= board_.Rows) {
            Fail(line.Number, words[2].Column,
                 Fill(Core::Tr("the robot's row %1 is outside the board; use 0 to %2"),
                      {std::to_string(row), std::to_string(board_.Rows - 1)}));
        }
        for (const Heading heading : Heading::All()) {
            if (words[3].Text == heading.Name()) {
                board_.Robot = Cell{col, row};
                board_.RobotHeading = heading;
                return;
            }
        }
        Fail(line.Number, words[3].Column,
             Fill(Core::Tr("%1 is not a heading; use north, east, south or west"),
                  {Quoted(words[3].Text)}));
    }

    void ReadDrawing() {
        const std::int32_t cols = board_.Cols;
        const std::int32_t rows = board_.Rows;
        board_.Borders.Allocate(cols, rows);
        board_.Marks.Allocate(cols, rows);
        const std::size_t width = 4 * static_cast<std::size_t>(cols) + 1;
        const int height = 2 * rows + 1;
        for (int k = 0; k < height; ++k) {
            const NumberedLine& line =
                k == 0 ? NextLine(Core::Tr("the file ends before the drawing of the board"))
                       : Next();
            if (line.Number == 0) {
                Fail(lines_.empty() ? 1 : lines_.back().Number + 1, 1,
                     Fill(Core::Tr("the drawing ends too soon: a board of %1 rows is drawn in %2 "
                                   "lines, and %3 were found"),
                          {std::to_string(rows), std::to_string(height), std::to_string(k)}));
            }
            RefuseStrayCharacters<BoardFileError>(line, LineCharacters::Ascii);
            if (line.Text.size() < width) {
                Fail(line.Number, static_cast<int>(line.Text.size()) + 1,
                     Fill(Core::Tr("the line ends too soon: a board of %1 columns is drawn %2 "
                                   "characters wide"),
                          {std::to_string(cols), std::to_string(width)}));
            }
            if (line.Text.size() > width)
                Fail(line.Number, static_cast<int>(width) + 1,
                     Core::Tr("stray characters after the drawing"));
            if (k % 2 == 0) {
                ReadBoundary(line, k / 2);
            } else {
                ReadCells(line, k / 2);
            }
        }
    }

    // A line of the drawing after the first: the very next line, comments included, or a line
    // numbered 0 at the end of the file.
    const NumberedLine& Next() {
        // Static, because a reference to it is returned.
        static const NumberedLine kEnd{0, {}};
        return next_ < lines_.size() ? lines_[next_++] : kEnd;
    }

    // The horizontal grid line above row r (r = Rows: the bottom of the frame).
    void ReadBoundary(const NumberedLine& line, std::int32_t r) {
        const bool frame = r == 0 || r == board_.Rows;
        for (std::int32_t c = 0; c <= board_.Cols; ++c) {
            const std::size_t at = 4 * static_cast<std::size_t>(c);
            if (line.Text[at] != '+')
                Fail(line.Number, static_cast<int>(at) + 1,
                     Core::Tr("'+' expected at a corner of the grid"));
            // The loop runs one past the last column to check the closing corner, which has no
            // side after it.
            if (c == board_.Cols)
                break;
            const std::string_view side = line.Text.substr(at + 1, 3);
            const bool wall = side == kWall;
            if (!wall && (frame || side != kNoWall)) {
                Fail(line.Number, static_cast<int>(at) + 2,
                     frame ? Core::Tr("the frame must be closed: '---' expected")
                           : Fill(Core::Tr("a wall is written '---' and no wall '   ', not %1"),
                                  {Quoted(side)}));
            }
            if (!wall)
                continue;
            // A grid line is the south side of the row above and the north side of the row below:
            // a wall at r = 3 is recorded on rows 2 and 3. The top and bottom of the frame have a
            // row on one side and are recorded once. This gives the matching records that SetBoard
            // requires.
            if (r > 0)
                board_.Borders.At(c, r - 1) |= SideSouth;
            if (r < board_.Rows)
                board_.Borders.At(c, r) |= SideNorth;
        }
    }

    // The cells of row r, with the vertical grid lines between them.
    void ReadCells(const NumberedLine& line, std::int32_t r) {
        for (std::int32_t c = 0; c <= board_.Cols; ++c) {
            const std::size_t at = 4 * static_cast<std::size_t>(c);
            const bool frame = c == 0 || c == board_.Cols;
            const char side = line.Text[at];
            // On the frame nothing but '|' passes; between cells a space is accepted as well.
            if (side != '|' && (frame || side != ' ')) {
                Fail(line.Number, static_cast<int>(at) + 1,
                     frame ? Core::Tr("the frame must be closed: '|' expected")
                           : Fill(Core::Tr("a wall is written '|' and no wall ' ', not %1"),
                                  {Quoted({&side, 1})}));
            }
            if (side == '|') {
                // As with the horizontal walls, both neighbours record it: a '|' at c = 2 sets the
                // east side of column 1 and the west side of column 2.
                if (c > 0)
                    board_.Borders.At(c - 1, r) |= SideEast;
                if (c < board_.Cols)
                    board_.Borders.At(c, r) |= SideWest;
            }
            if (c == board_.Cols)
                break;
            const std::string_view cell = line.Text.substr(at + 1, 3);
            if (cell != kCell && cell != kCleanedCell) {
                Fail(line.Number, static_cast<int>(at) + 2,
                     Fill(Core::Tr("a cell is written '   ', or ' * ' when it is cleaned, not %1"),
                          {Quoted(cell)}));
            }
            board_.Marks.At(c, r) = cell == kCleanedCell ? 1 : 0;
        }
    }

    // Looks at each remaining line, so a drawing with more rows than the size line gives fails
    // here.
    void ReadEnd() {
        for (; next_ < lines_.size(); ++next_) {
            if (!IsBlankOrComment(lines_[next_]))
                Fail(lines_[next_].Number, 1, Core::Tr("stray text after the drawing"));
        }
    }

    std::vector<NumberedLine> lines_;
    std::size_t next_ = 0;
    BoardDescription board_;
};

// False for a cell outside the map, so the writer can ask about both sides of a line without
// reading past the map.
bool Wall(const BoardDescription& board, std::int32_t col, std::int32_t row, std::int32_t side) {
    return board.Borders.Contains(col, row) && (board.Borders.At(col, row) & side) != 0;
}

}  // namespace

BoardDescription ReadBoardText(std::string_view text) {
    // Tested before the text is split into lines; the failure names the line where the limit is
    // reached.
    if (text.size() > kBoardFileCapacity) {
        throw BoardFileError(LineAtOffset(text, kBoardFileCapacity), 1,
                             Core::Tr("the file goes on past 64 KiB, more than any board needs"));
    }
    // The byte order mark has to go first, or the first line would not equal the header.
    return Reader(NumberedLines(WithoutByteOrderMark(text))).Read();
}

std::string WriteBoardText(const BoardDescription& board) {
    std::string text(kBoardFileHeader);
    // ReadSize skips this comment on the way back in, since NextLine passes over comments.
    text += "\n# Walls are drawn with | and ---, and a * marks a cleaned cell.\n";
    return text + WriteBoardBody(board);
}

// Leaves out the header, without which ReadBoardText refuses the text.
std::string WriteBoardBody(const BoardDescription& board) {
    std::string text =
        "size " + std::to_string(board.Cols) + " " + std::to_string(board.Rows) + "\n";
    if (board.Robot) {
        text += "robot " + std::to_string(board.Robot->Col) + " " +
                std::to_string(board.Robot->Row) + " ";
        text += board.RobotHeading.Name();
        text += "\n";
    } else {
        text += "robot none\n";
    }
    for (std::int32_t r = 0; r <= board.Rows; ++r) {
        for (std::int32_t c = 0; c < board.Cols; ++c) {
            // The frame is written closed whatever the map says, and an interior wall appears when
            // either of its two cells records it.
            const bool wall = r == 0 || r == board.Rows || Wall(board, c, r - 1, SideSouth) ||
                              Wall(board, c, r, SideNorth);
            text += '+';
            text += wall ? kWall : kNoWall;
        }
        text += "+\n";
        // There is one grid line more than there are rows of cells, so the last one ends the
        // drawing.
        if (r == board.Rows)
            break;
        for (std::int32_t c = 0; c <= board.Cols; ++c) {
            const bool wall = c == 0 || c == board.Cols || Wall(board, c - 1, r, SideEast) ||
                              Wall(board, c, r, SideWest);
            text += wall ? '|' : ' ';
            if (c < board.Cols) {
                // A cell outside the marks is written as not cleaned.
                const bool cleaned = board.Marks.Contains(c, r) && board.Marks.At(c, r) != 0;
                text += cleaned ? kCleanedCell : kCell;
            }
        }
        text += '\n';
    }
    return text;
}

BoardDescription LoadBoardFile(const std::string& name) {
    return ReadBoardText(ReadFileBytes(name, kBoardFileCapacity));
}

void SaveBoardFile(const std::string& name, const BoardDescription& board) {
    // The text is complete before the write begins, so a failure while building it does not touch
    // the file.
    WriteFileAtomically(name, WriteBoardText(board));
}

}  // namespace robotsim
