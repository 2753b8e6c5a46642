#include "world/challenge_file.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "runtime/atomic_file.h"
#include "runtime/file_bytes.h"
#include "runtime/inside_folder.h"
#include "runtime/numbered_lines.h"
#include "runtime/text_lines.h"
#include "runtime/translation.h"
#include "runtime/utf8.h"
#include "world/board_file.h"
#include "world/board_limits.h"
#include "world/language_tag.h"

namespace robotsim {
namespace {

class Reader {
  public:
    Reader(std::string_view text, const BoardFileLoader& loadBoard) : loadBoard_(loadBoard) {
        lines_ = NumberedLines(text);
    }

    Challenge Read() {
        ReadHeader();
        while (next_ < lines_.size()) {
            const NumberedLine& line = lines_[next_++];
            if (IsBlankOrComment(line))
                continue;
            RefuseStrayCharacters<ChallengeFileError>(line);
            ReadSetting(line);
        }
        const int end = lines_.empty() ? 1 : lines_.back().Number + 1;
        if (!titleLine_)
            Fail(end, 0,
                 Core::Tr("the challenge has no title; give one as 'title Clean a corridor'"));
        if (goalLines_ == 0)
            Fail(end, 0, Core::Tr("the challenge has no goal; give one as 'goal clean'"));
        if (challenge_.Boards.empty()) {
            Fail(end, 0,
                 Core::Tr("the challenge has no boards; name one as 'board room.board' or "
                          "generate some as 'generate 15 9 24 seeds 1 to 200'"));
        }
        CheckEndCell();
        if (challenge_.MedianStepsBar && *challenge_.MedianStepsBar > challenge_.StepLimit) {
            Fail(medianLine_, 0,
                 Fill(Core::Tr("the bar for the median steps is above the step limit of %1"),
                      {std::to_string(challenge_.StepLimit)}));
        }
        return challenge_;
    }

  private:
    // A fault of a whole line, or of the whole file at a line, is at its column 1, as
    // compilers say it: every refusal names a line and a column.
    [[noreturn]] void Fail(int line, int column, const std::string& reason) const {
        throw ChallengeFileError(line, std::max(column, 1), reason);
    }

    // A cell to end on must lie on every board.
    void CheckEndCell() const {
        const std::optional<EndCell>& end = challenge_.Goal.EndsAt;
        if (!end || end->Start)
            return;
        // One index serves both lists, because AddBoards adds to them together.
        for (std::size_t i = 0; i < challenge_.Boards.size(); ++i) {
            const auto [cols, rows] = std::visit(
                [](const auto& boards) -> std::pair<std::int32_t, std::int32_t> {
                    // Generated boards carry their size themselves; the two other kinds keep it in
                    // the board description they hold.
                    if constexpr (std::is_same_v<std::decay_t<decltype(boards)>, GeneratedBoards>)
                        return {boards.Cols, boards.Rows};
                    else
                        return {boards.Board.Cols, boards.Board.Rows};
                },
                challenge_.Boards[i]);
            // Number has already refused negative values, so the upper ends are enough. A board of
            // 15 columns and 9 rows ends at column 14, row 8, so "ends-at 15 0" is refused.
            if (end->At.Col >= cols || end->At.Row >= rows) {
                // The fault lies at the goal's line, and its text names the line of the first
                // board that is too small.
                Fail(endsAtLine_, 0,
                     Fill(Core::Tr("the cell %1 %2 lies outside the board of line %3, which has "
                                   "%4 columns and %5 rows"),
                          {std::to_string(end->At.Col), std::to_string(end->At.Row),
                           std::to_string(boardLines_[i]), std::to_string(cols),
                           std::to_string(rows)}));
            }
        }
    }

    void ReadHeader() {
        RefuseOtherHeader<ChallengeFileError>(
            lines_, kChallengeFileHeader,
            Core::Tr("this challenge file is of version %1, and this program reads version 1"),
            Core::Tr("not a challenge file: the first line must be %1"));
        next_ = 1;
    }

    template <typename Int>
    Int Number(const NumberedLine& line, const Word& word, Int low, Int high,
               const std::string& what) const {
        return WholeNumberIn<ChallengeFileError>(line, word, low, high, what);
    }

    // The language of a setting written as "title[de]" or "task[pt-BR]", in lower case; none
    // for another setting. A tag is letters, digits and "-", at most 16 of them.
    std::optional<std::string> LanguageOf(const NumberedLine& line, std::string_view key,
                                          std::string_view setting) const {
        // The setting is passed with its opening bracket, "title[" or "task[", so the plain
        // "title" and "task" do not match.
        if (!key.starts_with(setting))
            return std::nullopt;
        // What follows the bracket is handed over with the closing one still on it: "de]" for
        // "title[de]".
        const std::optional<std::string> language = BracketedLanguage(key.substr(setting.size()));
        if (!language) {
            // A bad tag fails here instead of giving none, since the caller would then call the
            // whole word an unknown setting. The example in the message drops the bracket from
            // "title[" and adds "[de]".
            Fail(line.Number, 1,
                 Fill(Core::Tr("a language is named by its tag in brackets, as in %1"),
                      {Quoted(std::string(setting.substr(0, setting.size() - 1)) + "[de]")}));
        }
        return language;
    }

    // `usage` is the setting's own text, the same in every language.
    void WordCount(const NumberedLine& line, const std::vector<Word>& words, std::size_t count,
                   const char* usage) const {
        // The count includes the setting's own name, so "step-limit 10000" has two words. Callers
        // check it before they index into the words.
        if (words.size() != count)
            Fail(line.Number, 0, Fill(Core::Tr("written %1"), {usage}));
    }

    void ReadSetting(const NumberedLine& line) {
        const std::vector<Word> words = Words(line.Text);
        const std::string_view key = words.front().Text;
        if (words.front().Column != 1)
            Fail(line.Number, 1, Core::Tr("a setting starts at the beginning of its line"));
        if (key == "title") {
            RefuseSecond<ChallengeFileError>(titleLine_, line, key);
            challenge_.Title = std::string(RestAfter(line.Text, key));
            if (challenge_.Title.empty())
                Fail(line.Number, 0, Core::Tr("the title is empty"));
        } else if (key == "task") {
            challenge_.Task.emplace_back(RestAfter(line.Text, key));
        } else if (const std::optional<std::string> language = LanguageOf(line, key, "title[")) {
            RefuseSecond<ChallengeFileError>(titleLines_[*language], line, key);
            std::string& title = challenge_.Languages[*language].Title;
            title = std::string(RestAfter(line.Text, key));
            if (title.empty())
                Fail(line.Number, 0, Core::Tr("the title is empty"));
        } else if (const std::optional<std::string> language = LanguageOf(line, key, "task[")) {
            challenge_.Languages[*language].Task.emplace_back(RestAfter(line.Text, key));
        } else if (key == "goal") {
            ReadGoal(line, words);
        } else if (key == "step-limit") {
            RefuseSecond<ChallengeFileError>(stepLimitLine_, line, key);
            WordCount(line, words, 2, "'step-limit N', as in 'step-limit 10000'");
            challenge_.StepLimit = Number<std::int64_t>(line, words[1], 1, kMaxChallengeStepLimit,
                                                        Core::Tr("the step limit"));
        } else if (key == "median-steps") {
            RefuseSecond<ChallengeFileError>(medianLine_, line, key);
            WordCount(line, words, 2, "'median-steps N', as in 'median-steps 20000'");
            challenge_.MedianStepsBar =
                Number<std::int64_t>(line, words[1], 1, kMaxChallengeStepLimit,
                                     Core::Tr("the bar for the median steps"));
        } else if (key == "board") {
            if (words.size() == 1)
                ReadDrawnBoard(line);
            else
                ReadNamedBoard(line, words[1]);
        } else if (key == "generate") {
            ReadGenerated(line, words);
        } else {
            Fail(line.Number, 1,
                 Fill(Core::Tr("%1 is no setting; use title, task, goal, step-limit, "
                               "median-steps, board or generate"),
                      {Quoted(key)}));
        }
    }

    void ReadGoal(const NumberedLine& line, const std::vector<Word>& words) {
        // Goals add up over several lines, so this counts them instead of noting one line; Read
        // needs to know only that there was one.
        ++goalLines_;
        if (words.size() < 2) {
            Fail(line.Number, 0,
                 Core::Tr("a goal is written 'goal NAME': clean, halts, ends-at, facing, "
                          "wall-ahead, no-crash or max-steps"));
        }
        const Word& name = words[1];
        ChallengeGoal& goal = challenge_.Goal;
        // The goal's own value shows whether it was given before, so no line is kept for it and
        // the message names only the goal.
        const auto twice = [&](bool given) {
            if (given) {
                Fail(line.Number, name.Column,
                     Fill(Core::Tr("the goal %1 is given twice"), {Quoted(name.Text)}));
            }
        };
        const auto flag = [&](bool& value, const char* usage) {
            // The number of words is checked before the repeat, and the value is set only after
            // both have passed.
            WordCount(line, words, 2, usage);
            twice(value);
            value = true;
        };
        if (name.Text == "clean") {
            flag(goal.Clean, "'goal clean'");
        } else if (name.Text == "halts") {
            flag(goal.Halts, "'goal halts'");
        } else if (name.Text == "wall-ahead") {
            flag(goal.WallAhead, "'goal wall-ahead'");
        } else if (name.Text == "no-crash") {
            flag(goal.NoCrash, "'goal no-crash'");
        } else if (name.Text == "ends-at") {
            twice(goal.EndsAt.has_value());
            // Kept for CheckEndCell, which runs after the last line and reports a cell off a board
            // here.
            endsAtLine_ = line.Number;
            // The short form has to be tried before the count below, which asks for four words.
            // "goal ends-at start 0" has four, gets past that count, and is refused because
            // "start" is not a column number.
            if (words.size() == 3 && words[2].Text == "start") {
                goal.EndsAt = EndCell{true, {}};
                return;
            }
            WordCount(line, words, 4,
                      "'goal ends-at COLUMN ROW', as in 'goal ends-at 0 0', or "
                      "'goal ends-at start'");
            // The boards may not be known yet, so the column and row are held only to the largest
            // board, 0 to 29; CheckEndCell compares them with the real sizes.
            const auto col =
                Number<std::int32_t>(line, words[2], 0, kMaxBoardSide - 1, Core::Tr("the column"));
            const auto row =
                Number<std::int32_t>(line, words[3], 0, kMaxBoardSide - 1, Core::Tr("the row"));
            goal.EndsAt = EndCell{false, Cell{col, row}};
        } else if (name.Text == "facing") {
            twice(goal.Facing.has_value());
            WordCount(line, words, 3, "'goal facing HEADING', as in 'goal facing north'");
            for (const Heading heading : Heading::All()) {
                // The match is with the heading's name as WriteGoal writes it, not with a
                // translated word.
                if (words[2].Text == heading.Name()) {
                    goal.Facing = heading;
                    return;
                }
            }
            Fail(line.Number, words[2].Column,
                 Fill(Core::Tr("%1 is not a heading; use north, east, south or west"),
                      {Quoted(words[2].Text)}));
        } else if (name.Text == "max-steps") {
            twice(goal.MaxSteps.has_value());
            WordCount(line, words, 3, "'goal max-steps N', as in 'goal max-steps 500'");
            goal.MaxSteps = Number<std::int64_t>(line, words[2], 1, kMaxChallengeStepLimit,
                                                 Core::Tr("the most steps"));
        } else {
            Fail(line.Number, name.Column,
                 Fill(Core::Tr("%1 is no goal; use clean, halts, ends-at, facing, wall-ahead, "
                               "no-crash or max-steps"),
                      {Quoted(name.Text)}));
        }
    }

    // The count is the number of boards the entry stands for: 1 for a named or drawn board, 200
    // for seeds 1 to 200, though either takes a single place in the list.
    void AddBoards(const NumberedLine& line, ChallengeBoards boards, std::int64_t count) {
        // The sum is 64 bits wide, since one line may name as many as 4294967296 seeds; a 32-bit
        // sum could wrap and slip under the limit.
        boardCount_ += count;
        if (boardCount_ > kMaxChallengeBoards) {
            Fail(line.Number, 0,
                 Fill(Core::Tr("a challenge checks at most %1 boards, and this line brings it "
                               "to %2"),
                      {std::to_string(kMaxChallengeBoards), std::to_string(boardCount_)}));
        }
        challenge_.Boards.push_back(std::move(boards));
        boardLines_.push_back(line.Number);
    }

    void ReadNamedBoard(const NumberedLine& line, const Word& first) {
        const std::string name(line.Text.substr(static_cast<std::size_t>(first.Column) - 1));
        if (!IsChallengeBoardName(name)) {
            Fail(line.Number, first.Column,
                 Fill(Core::Tr("a board file is named by its place beside the challenge, as in "
                               "'board room.board' or 'board rooms/small.board'; %1 is not "
                               "such a name"),
                      {Quoted(name)}));
        }
        BoardDescription board;
        try {
            board = loadBoard_(name);
        } catch (const BoardFileError& error) {
            const std::string at = std::to_string(error.FileLine());
            Fail(line.Number, first.Column,
                 Fill(Core::Tr("the board file %1 cannot be read: at its line %2, column %3, %4"),
                      {Quoted(name), at, std::to_string(error.FileColumn()), error.Reason()}));
        } catch (const MissingFileError&) {
            Fail(line.Number, first.Column,
                 Fill(Core::Tr("the board file %1 cannot be opened"), {Quoted(name)}));
        } catch (const RobotSimError& error) {
            Fail(line.Number, first.Column, error.what());
        }
        RequireRobot(line.Number, first.Column, board,
                     Fill(Core::Tr("the board file %1"), {Quoted(name)}));
        AddBoards(line, NamedBoard{name, std::move(board)}, 1);
    }

    // The lines after "board" up to "end", read by the board file's own reader as though
    // they followed its first line, so its faults name the challenge's lines.
    void ReadDrawnBoard(const NumberedLine& line) {
        // The board reader expects a whole file, so the format's first line is put in front; it
        // takes the place of the "board" line.
        std::string text(kBoardFileHeader);
        text += '\n';
        while (true) {
            // The text ran out before "end". The fault is put where the drawing was opened, since
            // the end of the file would not show which board is meant.
            if (next_ >= lines_.size()) {
                Fail(line.Number, 0,
                     Core::Tr("the board drawn from here has no line 'end' after its drawing"));
            }
            const NumberedLine& drawn = lines_[next_++];
            if (drawn.Text == "end")
                break;
            text += drawn.Text;
            // The numbered lines are joined again with a line end each, so that lines in this text
            // match lines in the challenge one for one.
            text += '\n';
        }
        BoardDescription board;
        try {
            board = ReadBoardText(text);
        } catch (const BoardFileError& error) {
            Fail(line.Number + error.FileLine() - 1, error.FileColumn(), error.Reason());
        }
        RequireRobot(line.Number, 1, board, Core::Tr("the board drawn here"));
        AddBoards(line, DrawnBoard{std::move(board)}, 1);
    }

    // A board without its robot ("robot none", as a board saved after a crash is written)
    // would fail every program at its first step, and says nothing of the program.
    void RequireRobot(int lineNumber, int column, const BoardDescription& board,
                      const std::string& which) {
        if (!board.Robot) {
            Fail(lineNumber, column,
                 Fill(Core::Tr("%1 has no robot on it ('robot none'), so every program would "
                               "crash at its first step; place the robot on the board"),
                      {which}));
        }
    }

    void ReadGenerated(const NumberedLine& line, const std::vector<Word>& words) {
        // The eight words are the setting, three numbers, "seeds", the first seed, "to" and the
        // last seed. The size is tested first, so the indexes after it exist.
        if (words.size() != 8 || words[4].Text != "seeds" || words[6].Text != "to") {
            Fail(line.Number, 0,
                 Core::Tr("generated boards are written 'generate COLUMNS ROWS BORDERS seeds "
                          "FIRST to LAST', as in 'generate 15 9 24 seeds 1 to 200'"));
        }
        GeneratedBoards boards;
        boards.Cols = Number<std::int32_t>(line, words[1], kMinBoardSide, kMaxBoardSide,
                                           Core::Tr("the number of columns"));
        boards.Rows = Number<std::int32_t>(line, words[2], kMinBoardSide, kMaxBoardSide,
                                           Core::Tr("the number of rows"));
        boards.Borders = Number<std::int32_t>(line, words[3], kMinBorderCount, kMaxBorderCount,
                                              Core::Tr("the number of borders"));
        // A seed may be any unsigned 32-bit value, 0 included.
        constexpr auto kTop = std::numeric_limits<std::uint32_t>::max();
        boards.FirstSeed = Number<std::uint32_t>(line, words[5], 0, kTop, Core::Tr("a seed"));
        boards.LastSeed = Number<std::uint32_t>(line, words[7], 0, kTop, Core::Tr("a seed"));
        // Equal seeds are allowed and give one board. Refusing a lower last seed keeps the count
        // at 1 or more, so the sum in AddBoards can only grow.
        if (boards.LastSeed < boards.FirstSeed)
            Fail(line.Number, words[7].Column, Core::Tr("the last seed is below the first"));
        AddBoards(line, boards, boards.Count());
    }

    // A reference and no copy: the loader must live until Read has returned.
    const BoardFileLoader& loadBoard_;
    std::vector<NumberedLine> lines_;
    // Index of the next line to take, shared by Read and ReadDrawnBoard.
    std::size_t next_ = 0;
    Challenge challenge_;
    // For this and the other single settings below, 0 means not given.
    int titleLine_ = 0;
    std::map<std::string, int> titleLines_;  // by language
    int stepLimitLine_ = 0;
    int medianLine_ = 0;
    int goalLines_ = 0;
    int endsAtLine_ = 0;
    std::vector<int> boardLines_;  // where each entry of the boards was given
    // Counts single boards, so it can be far above the number of entries in the challenge.
    std::int64_t boardCount_ = 0;
};

// Goals are written in a fixed order, whatever order they were read in, and a goal that is not set
// leaves no line.
void WriteGoal(std::string& text, const ChallengeGoal& goal) {
    if (goal.Clean)
        text += "goal clean\n";
    if (goal.Halts)
        text += "goal halts\n";
    if (goal.EndsAt) {
        text += goal.EndsAt->Start ? std::string("goal ends-at start\n")
                                   : "goal ends-at " + std::to_string(goal.EndsAt->At.Col) + " " +
                                         std::to_string(goal.EndsAt->At.Row) + "\n";
    }
    if (goal.Facing)
        text += "goal facing " + std::string(goal.Facing->Name()) + "\n";
    if (goal.WallAhead)
        text += "goal wall-ahead\n";
    if (goal.NoCrash)
        text += "goal no-crash\n";
    if (goal.MaxSteps)
        text += "goal max-steps " + std::to_string(*goal.MaxSteps) + "\n";
}

// One overload for each kind of board; std::visit picks it, and a new kind in ChallengeBoards will
// not compile until it has one here. The text is the caller's and is added to in place.
struct BoardsWriter {
    std::string& Text;
    void operator()(const NamedBoard& board) const { Text += "board " + board.Name + "\n"; }
    void operator()(const DrawnBoard& board) const {
        // The body leaves out the board format's first line, which ReadDrawnBoard puts back, and
        // "end" is what that function stops at.
        Text += "board\n" + WriteBoardBody(board.Board) + "end\n";
    }
    void operator()(const GeneratedBoards& boards) const {
        Text += "generate " + std::to_string(boards.Cols) + " " + std::to_string(boards.Rows) +
                " " + std::to_string(boards.Borders) + " seeds " +
                std::to_string(boards.FirstSeed) + " to " + std::to_string(boards.LastSeed) + "\n";
    }
};

}  // namespace

// Looks only at the name as written; where it leads on the disk is tested by the loader in
// LoadChallengeFile.
bool IsChallengeBoardName(std::string_view name) {
    return IsNameInsideFolder(name, kBoardFileExtension);
}

Challenge ReadChallengeText(std::string_view text, const BoardFileLoader& loadBoard) {
    // Size is checked before the text is split into lines. A text of exactly the capacity is
    // accepted, and the fault names the line on which the limit is reached.
    if (text.size() > kChallengeFileCapacity) {
        throw ChallengeFileError(LineAtOffset(text, kChallengeFileCapacity), 1,
                                 Core::Tr("the file goes on past 256 KiB"));
    }
    // A byte order mark has to go first, or the first line would not equal the header. The loader
    // outlives the temporary Reader, which is gone when this returns.
    return Reader(WithoutByteOrderMark(text), loadBoard).Read();
}

std::string WriteChallengeText(const Challenge& challenge) {
    std::string text(kChallengeFileHeader);
    // Writes the plain words with an empty suffix and a translation with one such as "[de]", which
    // gives "title[de]" and "task[de]".
    const auto words = [&text](const std::string& title, const std::vector<std::string>& task,
                               const std::string& suffix) {
        // A translation may have a task and no title; a title line with nothing after it would be
        // refused on reading.
        if (!title.empty())
            text.append("title").append(suffix).append(" ").append(title).append("\n");
        for (const std::string& line : task) {
            text.append("task").append(suffix);
            // An empty task line is written as the bare word, without a trailing blank, and reads
            // back as an empty line.
            if (!line.empty())
                text.append(" ").append(line);
            text.append("\n");
        }
    };
    // Ends the header line.
    text += "\n";
    words(challenge.Title, challenge.Task, "");
    // The map is sorted by tag, so the same challenge is written with its languages in the same
    // order each time.
    for (const auto& [language, translated] : challenge.Languages)
        words(translated.Title, translated.Task, "[" + language + "]");
    WriteGoal(text, challenge.Goal);
    // Written even when it equals the default, so the file states its limit itself.
    text += "step-limit " + std::to_string(challenge.StepLimit) + "\n";
    if (challenge.MedianStepsBar)
        text += "median-steps " + std::to_string(*challenge.MedianStepsBar) + "\n";
    // Boards keep the order in which they stand in the challenge.
    for (const ChallengeBoards& boards : challenge.Boards)
        std::visit(BoardsWriter{text}, boards);
    return text;
}

Challenge LoadChallengeFile(const std::string& name) {
    const std::string text = ReadFileBytes(name, kChallengeFileCapacity);
    // For a file name without a folder this is empty, and joining it with a board's name gives
    // that name alone, relative to the working folder.
    const std::string folder = std::filesystem::path(name).parent_path().string();
    // The function refers to the folder held here, which is sound because it is called only while
    // ReadChallengeText runs.
    return ReadChallengeText(text, [&](const std::string& board) {
        // A board's name cannot leave the challenge's folder, and neither may a link it is:
        // a challenge passed on to others reads only what it carries.
        if (LeadsOutsideFolder(folder, board)) {
            throw FileError(Fill(Core::Tr("the board file %1 leads outside the challenge's folder"),
                                 {Quoted(board)}));
        }
        // A fault in the board file is thrown from here into ReadNamedBoard, which adds the
        // challenge's line to it.
        return LoadBoardFile((std::filesystem::path(folder) / board).string());
    });
}

void SaveChallengeFile(const std::string& name, const Challenge& challenge) {
    // The whole text is made before the writing starts, so an error while making it leaves the
    // file untouched.
    WriteFileAtomically(name, WriteChallengeText(challenge));
}

}  // namespace robotsim
