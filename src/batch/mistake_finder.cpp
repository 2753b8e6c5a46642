#include "batch/mistake_finder.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <deque>

#include "batch/board_run.h"
#include "program/program_text.h"
#include "runtime/errors.h"
#include "runtime/translation.h"
#include "world/border_map.h"

namespace robotsim {
namespace {

// A step of the failing run, as the rules read it.
struct Step {
    std::int64_t Number = 0;
    std::int32_t Slot = 0;
    std::int32_t Next = 0;
    const InstructionKind* Kind = nullptr;
    bool Moved = false;
};

// What the rules need to know of a run, gathered while it runs, in memory that does not grow
// with its length.
struct RunFacts {
    std::optional<Step> FirstMove;
    std::optional<Step> FirstClean;
    std::optional<Step> FirstCan;
    std::optional<Step> FirstBlocked;  // a test that found the way ahead shut
    std::optional<Step> EmptyJump;     // a jump that landed on an empty slot
    bool EmptyJumpHalts = false;       // with no filled slot after it
    std::optional<Step> LastMove;
    bool ResetAfterClean = false;
    bool GoRan = false;
    bool RndRan = false;
    std::array<bool, ProgramStore::kSlotCount> FirstTaken{};
    std::array<bool, ProgramStore::kSlotCount> SecondTaken{};
    std::deque<Step> Recent;  // the last steps, for the lines a loop repeats
};

constexpr std::size_t kRecentSteps = 4096;

std::string SlotText(std::int32_t slot) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d", static_cast<int>(slot));
    return digits;
}

bool Is(const Step& step, InstructionOp op) {
    return step.Kind && step.Kind->Op == op;
}

class FactGatherer {
  public:
    FactGatherer(const ProgramStore& program, const BoardDescription& start) : program_(program) {
        if (start.Robot) {
            col_ = start.Robot->Col;
            row_ = start.Robot->Row;
        }
    }

    void Add(const TraceLine& line) {
        Step step{line.Step, line.Slot, line.Next, nullptr, false};
        if (!ProgramStore::IsSlot(line.Slot))
            return;
        const DecodedInstruction& decoded = program_.Decoded(line.Slot);
        step.Kind = decoded.Empty ? nullptr : decoded.Kind;
        step.Moved = line.Col >= 0 && (line.Col != col_ || line.Row != row_);
        if (line.Col >= 0) {
            col_ = line.Col;
            row_ = line.Row;
        }
        Note(step, decoded);
        facts_.Recent.push_back(step);
        if (facts_.Recent.size() > kRecentSteps)
            facts_.Recent.pop_front();
    }

    RunFacts& Facts() { return facts_; }

  private:
    void Note(const Step& step, const DecodedInstruction& decoded) {
        if (step.Moved) {
            if (!facts_.FirstMove)
                facts_.FirstMove = step;
            facts_.LastMove = step;
        }
        if (Is(step, InstructionOp::Clean) && !facts_.FirstClean)
            facts_.FirstClean = step;
        if (Is(step, InstructionOp::Reset) && facts_.FirstClean)
            facts_.ResetAfterClean = true;
        if (Is(step, InstructionOp::Go) || Is(step, InstructionOp::CanGo))
            facts_.GoRan = true;
        if (Is(step, InstructionOp::Rnd))
            facts_.RndRan = true;
        if (Is(step, InstructionOp::Can) && !facts_.FirstCan)
            facts_.FirstCan = step;
        if (!step.Kind || !step.Kind->Conditional)
            return;
        const bool first = step.Next == decoded.First;
        const bool second = step.Next == decoded.Second && !first;
        const auto slot = static_cast<std::size_t>(step.Slot);
        facts_.FirstTaken[slot] = facts_.FirstTaken[slot] || first;
        facts_.SecondTaken[slot] = facts_.SecondTaken[slot] || second;
        const bool blocked = (Is(step, InstructionOp::Can) && second) ||
                             (Is(step, InstructionOp::CanGo) && !step.Moved);
        if (blocked && !facts_.FirstBlocked)
            facts_.FirstBlocked = step;
        if (!facts_.EmptyJump && ProgramStore::IsSlot(step.Next) && step.Next != step.Slot + 1 &&
            program_.Slot(step.Next).empty()) {
            facts_.EmptyJump = step;
            facts_.EmptyJumpHalts = true;
            for (std::int32_t k = step.Next; k < ProgramStore::kSlotCount; ++k)
                facts_.EmptyJumpHalts = facts_.EmptyJumpHalts && program_.Slot(k).empty();
        }
    }

    const ProgramStore& program_;
    std::int32_t col_ = -1;
    std::int32_t row_ = -1;
    RunFacts facts_;
};

// One failing board and how to run a program on it again.
class FailingBoard {
  public:
    FailingBoard(const Challenge& challenge, const ChallengeRun& run)
        : challenge_(challenge), run_(run), settings_(ChallengeRunSettings(challenge, run)) {}

    BoardResult Run(const ProgramStore& program,
                    const std::function<void(const TraceLine&)>& trace = nullptr) const {
        return RunOnBoard(program, settings_, run_.Seed, trace);
    }
    bool Passes(const ProgramStore& program) const {
        return GradeBoard(challenge_, Run(program)).Passed();
    }
    // The same board with the coin flips of another seed.
    bool PassesWithCoins(const ProgramStore& program, const BoardDescription& start,
                         std::uint32_t seed) const {
        BoardRunSettings settings = settings_;
        settings.Board = &start;
        return GradeBoard(challenge_, RunOnBoard(program, settings, seed)).Passed();
    }
    const Challenge& Task() const { return challenge_; }

  private:
    const Challenge& challenge_;
    const ChallengeRun& run_;
    BoardRunSettings settings_;
};

Mistake Named(std::string_view code, const Step& step, std::string words) {
    return Mistake{std::string(code), step.Number, step.Slot, std::move(words)};
}

// The first empty line of the text with a program line after it: those lines never load.
std::optional<Mistake> LinesAfterEmpty(const std::vector<std::string>* text) {
    if (!text)
        return std::nullopt;
    const auto empty = std::find(text->begin(), text->end(), std::string());
    for (auto later = empty; later != text->end(); ++later) {
        if (later->size() < 3)
            continue;
        try {
            LineSlot(*later);
        } catch (const RobotSimError&) {
            continue;
        }
        const auto number = std::to_string(empty - text->begin() + 1);
        return Mistake{
            std::string(kMistakeLinesAfterEmpty), 0, std::nullopt,
            Fill(Core::Tr("line %1 is empty, so the lines after it are never loaded"), {number})};
    }
    return std::nullopt;
}

bool SwapsTurn(ProgramStore& program, std::int32_t slot) {
    const DecodedInstruction& decoded = program.Decoded(slot);
    if (decoded.Empty || !decoded.Kind)
        return false;
    if (decoded.Kind->Op == InstructionOp::Left)
        program.SetSlot(slot, "Right", program.SourceLine(slot));
    else if (decoded.Kind->Op == InstructionOp::Right)
        program.SetSlot(slot, "Left", program.SourceLine(slot));
    else
        return false;
    return true;
}

// A turn the other way round (one turn for three, or three for one) that passes the board.
std::optional<std::int32_t> TurnRepair(const ProgramStore& program, const FailingBoard& board) {
    for (std::int32_t slot = 0; slot < ProgramStore::kSlotCount; ++slot) {
        ProgramStore repaired = program;
        if (SwapsTurn(repaired, slot) && board.Passes(repaired))
            return slot;
    }
    return std::nullopt;
}

// A jump taken in the run that, one slot earlier or later, passes the board; both slots filled.
struct JumpRepair {
    std::int32_t Slot = 0;
    std::int32_t From = 0;
    std::int32_t To = 0;
};
std::optional<JumpRepair> OneOffRepair(const ProgramStore& program, const RunFacts& facts,
                                       const FailingBoard& board) {
    for (std::int32_t slot = 0; slot < ProgramStore::kSlotCount; ++slot) {
        const DecodedInstruction& decoded = program.Decoded(slot);
        if (decoded.Empty || !decoded.Kind || !decoded.Kind->Conditional)
            continue;
        const auto index = static_cast<std::size_t>(slot);
        for (const bool first : {true, false}) {
            if (!(first ? facts.FirstTaken[index] : facts.SecondTaken[index]))
                continue;
            const std::int32_t target = first ? decoded.First : decoded.Second;
            for (const std::int32_t to : {target - 1, target + 1}) {
                if (!ProgramStore::IsSlot(target) || !ProgramStore::IsSlot(to) ||
                    program.Slot(target).empty() || program.Slot(to).empty())
                    continue;
                const std::int32_t other = first ? decoded.Second : decoded.First;
                ProgramStore repaired = program;
                const std::string name(decoded.Kind->Name);
                repaired.SetSlot(slot,
                                 first ? name + "(" + SlotText(to) + "," + SlotText(other) + ")"
                                       : name + "(" + SlotText(other) + "," + SlotText(to) + ")",
                                 program.SourceLine(slot));
                if (board.Passes(repaired))
                    return JumpRepair{slot, target, to};
            }
        }
    }
    return std::nullopt;
}

bool RndDecides(const ProgramStore& program) {
    for (std::int32_t slot = 0; slot < ProgramStore::kSlotCount; ++slot) {
        const DecodedInstruction& decoded = program.Decoded(slot);
        if (!decoded.Empty && decoded.Kind && decoded.Kind->Op == InstructionOp::Rnd)
            return true;
    }
    return false;
}

// The rules that read the run alone, most telling first.
std::optional<Mistake> FromRun(const RunFacts& facts, const BoardResult& result,
                               const Challenge& challenge) {
    if (facts.EmptyJump) {
        const bool halts = facts.EmptyJumpHalts;
        return Named(kMistakeJumpToEmpty, *facts.EmptyJump,
                     Fill(halts ? Core::Tr("the jump goes to slot %1, which is empty, so the run "
                                           "halts there")
                                : Core::Tr("the jump goes to slot %1, which is empty, so the run "
                                           "goes on at the next filled slot"),
                          {SlotText(facts.EmptyJump->Next)}));
    }
    if (!facts.FirstMove && facts.FirstCan && !facts.GoRan) {
        return Named(kMistakeCanForCanGo, *facts.FirstCan,
                     Core::Tr("the robot never moves: Can only looks ahead, CanGo looks and "
                              "steps"));
    }
    const std::optional<Cell> start = result.StartBoard ? result.StartBoard->Robot : std::nullopt;
    if (challenge.Goal.Clean && start && result.EndBoard && facts.FirstMove && facts.FirstClean &&
        facts.FirstMove->Number < facts.FirstClean->Number && !facts.ResetAfterClean &&
        result.EndBoard->Marks.At(*start) == 0) {
        return Named(kMistakeCleanAfterStep, *facts.FirstMove,
                     Core::Tr("the robot stepped before cleaning, so the cell it started on "
                              "stays white"));
    }
    if (result.Outcome == RunEnd::Crashed && !facts.Recent.empty()) {
        const Step& crash = facts.Recent.back();
        if (facts.Recent.size() >= 2) {
            const Step& before = facts.Recent[facts.Recent.size() - 2];
            if (Is(before, InstructionOp::Rnd) && before.Next == crash.Slot) {
                return Named(kMistakeRndAsFixed, before,
                             Core::Tr("Rnd chose to go on, and the robot ran into a wall: Rnd "
                                      "flips a coin, it does not look ahead"));
            }
        }
        return Named(kMistakeGoWithoutLooking, crash,
                     Core::Tr("the robot took a Go without looking first and ran into a wall"));
    }
    return std::nullopt;
}

std::optional<Mistake> EndlessLoop(const RunFacts& facts, const BoardResult& result) {
    if (result.Outcome != RunEnd::EndlessLoop || !result.LoopLength || facts.Recent.empty())
        return std::nullopt;
    const auto length = static_cast<std::size_t>(
        std::min<std::int64_t>(*result.LoopLength, static_cast<std::int64_t>(facts.Recent.size())));
    std::int32_t low = ProgramStore::kSlotCount;
    std::int32_t high = -1;
    for (auto it = facts.Recent.end() - static_cast<std::ptrdiff_t>(length);
         it != facts.Recent.end(); ++it) {
        low = std::min(low, it->Slot);
        high = std::max(high, it->Slot);
    }
    const Step& first = *(facts.Recent.end() - static_cast<std::ptrdiff_t>(length));
    // The words name the lines; no one line is at fault.
    return Mistake{std::string(kMistakeEndlessLoop), first.Number, std::nullopt,
                   low == high ? Fill(Core::Tr("line %1 repeats for ever and the robot gets no "
                                               "further"),
                                      {SlotText(low)})
                               : Fill(Core::Tr("lines %1 to %2 repeat for ever and the robot gets "
                                               "no further"),
                                      {SlotText(low), SlotText(high)})};
}

std::optional<Mistake> StopsTooEarly(const RunFacts& facts, const BoardResult& result,
                                     const BoardGrade& grade) {
    if (result.Outcome != RunEnd::Halted || !facts.FirstBlocked || !result.EndBoard ||
        !result.EndBoard->Robot)
        return std::nullopt;
    if (grade.Reason != FailReason::NotClean && grade.Reason != FailReason::WrongCell)
        return std::nullopt;
    const bool wallAhead =
        HasWall(result.EndBoard->Borders, *result.EndBoard->Robot, result.EndBoard->RobotHeading);
    const bool neverMovedAgain =
        !facts.LastMove || facts.LastMove->Number < facts.FirstBlocked->Number;
    if (!wallAhead || !neverMovedAgain)
        return std::nullopt;
    return Named(kMistakeStopsTooEarly, *facts.FirstBlocked,
                 Core::Tr("the robot stopped at the first wall it met, with its work not done"));
}

}  // namespace

std::optional<Mistake> FindMistake(const ProgramStore& program, const Challenge& challenge,
                                   const ChallengeRun& run, const std::vector<std::string>* text) {
    const FailingBoard board(challenge, run);
    const BoardDescription start = ChallengeBoardAt(run);
    FactGatherer gatherer(program, start);
    const BoardResult result =
        board.Run(program, [&](const TraceLine& line) { gatherer.Add(line); });
    const BoardGrade grade = GradeBoard(challenge, result);
    if (grade.Passed() || grade.Reason == FailReason::Cancelled)
        return std::nullopt;
    if (std::optional<Mistake> found = LinesAfterEmpty(text))
        return found;
    const RunFacts& facts = gatherer.Facts();
    if (std::optional<Mistake> found = FromRun(facts, result, challenge))
        return found;
    if (const std::optional<std::int32_t> slot = TurnRepair(program, board)) {
        return Mistake{std::string(kMistakeWrongTurns), 0, *slot,
                       Core::Tr("the robot turned the wrong number of times, so it faces the "
                                "wrong way")};
    }
    if (std::optional<Mistake> found = EndlessLoop(facts, result))
        return found;
    if (const std::optional<JumpRepair> jump = OneOffRepair(program, facts, board)) {
        return Mistake{std::string(kMistakeJumpOneOff), 0, jump->Slot,
                       Fill(Core::Tr("the jump lands one line off: to %1, not %2, the board "
                                     "passes"),
                            {SlotText(jump->To), SlotText(jump->From)})};
    }
    if (facts.RndRan && RndDecides(program)) {
        for (std::uint32_t k = 1; k <= 8; ++k) {
            if (board.PassesWithCoins(program, start, run.Seed + k)) {
                return Mistake{std::string(kMistakeRndAsFixed), 0, std::nullopt,
                               Core::Tr("the program passes this board with other coin flips: "
                                        "Rnd flips a coin, it does not always go one way")};
            }
        }
    }
    if (std::optional<Mistake> found = StopsTooEarly(facts, result, grade))
        return found;
    if (grade.Reason == FailReason::WrongHeading) {
        return Mistake{std::string(kMistakeWrongTurns), 0, std::nullopt,
                       Core::Tr("the robot turned the wrong number of times, so it faces the "
                                "wrong way")};
    }
    return std::nullopt;
}

}  // namespace robotsim
