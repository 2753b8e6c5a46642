#include "program/program_flow.h"

#include <algorithm>
#include <array>
#include <functional>

#include "program/program_state.h"
#include "program/stepper.h"
#include "runtime/translation.h"

namespace robotsim {
namespace {

constexpr std::int32_t kSlots = ProgramStore::kSlotCount;

// Where the run goes on after a counter: the slot itself, the next filled slot after an empty
// one, or kHalted.
std::int32_t GoesOnAt(const ProgramStore& store, std::int32_t counter) {
    // A counter outside 0 to 99 halts, which also covers running on past slot 99.
    return ProgramStore::IsSlot(counter) ? NextFilledSlot(store, counter) : kHalted;
}

// The filled slots a filled slot can lead to, and whether the run can end there: it halts,
// stops with an error, can crash, or a coin decides (a loop with a coin in it is left to the
// run: no state of it ever comes back).
struct SlotFlow {
    // Without duplicates: two targets that come out at the same filled slot give one entry.
    std::vector<std::int32_t> Next;
    bool CanEnd = false;
};

SlotFlow FlowOf(const ProgramStore& store, std::int32_t slot) {
    SlotFlow flow;
    const DecodedInstruction& decoded = store.Decoded(slot);
    // The run stops here with the error, so the slot leads nowhere.
    if (decoded.Error) {
        flow.CanEnd = true;
        return flow;
    }
    // Takes a raw counter and records where it really comes out: with slot 07 empty and 09 the
    // next filled one, a jump to 7 leads to 9. A counter that comes out nowhere marks an end
    // instead, so a slot with an empty Next always has CanEnd set.
    const auto add = [&](std::int32_t counter) {
        const std::int32_t next = GoesOnAt(store, counter);
        if (next == kHalted)
            flow.CanEnd = true;
        else if (std::find(flow.Next.begin(), flow.Next.end(), next) == flow.Next.end())
            flow.Next.push_back(next);
    };
    const InstructionKind* kind = decoded.Kind;
    if (kind && kind->Conditional) {
        add(decoded.First);
        add(decoded.Second);
        flow.CanEnd = flow.CanEnd || kind->Op == InstructionOp::Rnd;
        return flow;
    }
    // Unconditional instructions and unknown names alike pass on to the following slot.
    add(slot + 1);
    flow.CanEnd = flow.CanEnd || (kind && kind->Op == InstructionOp::Go);
    return flow;
}

// Needs a non-empty list in rising order without duplicates, since it compares the span with the
// size: 3, 4, 5, 6 span four and become "slots 03 to 06", while 3, 5, 9 become "slots 03, 05 and
// 09".
std::string SlotList(const std::vector<std::int32_t>& slots) {
    if (slots.size() == 1)
        return Fill(Core::Tr("slot %1"), {SlotNumber(slots.front())});
    if (slots.back() - slots.front() + 1 == static_cast<std::int32_t>(slots.size())) {
        return Fill(Core::Tr("slots %1 to %2"),
                    {SlotNumber(slots.front()), SlotNumber(slots.back())});
    }
    std::string list = SlotNumber(slots.front());
    for (std::size_t i = 1; i + 1 < slots.size(); ++i)
        list = Fill(Core::Tr("%1, %2"), {list, SlotNumber(slots[i])});
    return Fill(Core::Tr("slots %1 and %2"), {list, SlotNumber(slots.back())});
}

// Tarjan's strongly connected components over the slots reached: the sets of slots that can
// each lead to every other.
std::vector<std::vector<std::int32_t>> Components(const std::array<SlotFlow, kSlots>& flows,
                                                  const std::array<bool, kSlots>& reached) {
    // index is the order of the first visit, -1 before it; low is the smallest index a slot is
    // known to lead back to.
    std::array<int, kSlots> index{};
    std::array<int, kSlots> low{};
    std::array<bool, kSlots> onStack{};
    index.fill(-1);
    std::vector<std::int32_t> stack;
    std::vector<std::vector<std::int32_t>> components;
    int next = 0;
    const std::function<void(std::int32_t)> visit = [&](std::int32_t s) {
        const auto u = static_cast<std::size_t>(s);
        index[u] = low[u] = next++;
        stack.push_back(s);
        onStack[u] = true;
        for (const std::int32_t t : flows[u].Next) {
            const auto v = static_cast<std::size_t>(t);
            if (index[v] < 0) {
                visit(t);
                low[u] = std::min(low[u], low[v]);
            } else if (onStack[v]) {
                low[u] = std::min(low[u], index[v]);
            }
        }
        // Only the slot visited first in a component keeps low equal to index. With 0 leading to 1
        // and 1 back to 0, slot 1 gets low 0 and returns; slot 0 then takes both off the stack.
        if (low[u] != index[u])
            return;
        std::vector<std::int32_t> component;
        std::int32_t member = -1;
        do {
            member = stack.back();
            stack.pop_back();
            onStack[static_cast<std::size_t>(member)] = false;
            component.push_back(member);
        } while (member != s);
        // CheckFlow's binary search, its choice of the first slot and SlotList all rely on this
        // order.
        std::sort(component.begin(), component.end());
        components.push_back(std::move(component));
    };
    for (std::int32_t s = 0; s < kSlots; ++s) {
        if (reached[static_cast<std::size_t>(s)] && index[static_cast<std::size_t>(s)] < 0)
            visit(s);
    }
    return components;
}

// Where each target's text begins in a line "NNName(first,second)", from 1.
std::array<int, 2> TargetColumns(const std::string& line) {
    // The 2 added to each place is one step past the mark and one for counting from 1: in
    // "05Name(7,12)" the bracket is at 6 and the comma at 8, which gives columns 8 and 10. Without
    // a comma both columns are the first target's.
    const std::size_t open = line.find('(');
    const std::size_t comma = line.find(',', open);
    return {static_cast<int>(open) + 2,
            comma == std::string::npos ? static_cast<int>(open) + 2 : static_cast<int>(comma) + 2};
}

// The jumps to empty slots.
void FindJumpsToEmpty(const ProgramStore& store, const TextLines& lines,
                      std::vector<Finding>& findings) {
    const auto lineOf = [&](std::int32_t slot) { return store.SourceLine(slot); };
    for (std::int32_t s = 0; s < kSlots; ++s) {
        const DecodedInstruction& decoded = store.Decoded(s);
        if (decoded.Empty || decoded.Error || !decoded.Kind || !decoded.Kind->Conditional)
            continue;
        const std::string line = lines.Line(lineOf(s));
        const std::array<int, 2> columns = TargetColumns(line);
        const std::array<std::int32_t, 2> targets{decoded.First, decoded.Second};
        for (std::size_t k = 0; k < 2; ++k) {
            const std::int32_t target = targets[k];
            if (!ProgramStore::IsSlot(target) || !store.Decoded(target).Empty)
                continue;
            const std::int32_t next = GoesOnAt(store, target);
            const std::string message =
                next == kHalted
                    ? Fill(Core::Tr("slot %1 is empty, so no slot after it is filled and this "
                                    "jump ends the run"),
                           {SlotNumber(target)})
                    : Fill(
                          Core::Tr("slot %1 is empty, so this jump goes on at slot %2 (line %3)"),
                          {SlotNumber(target), SlotNumber(next), std::to_string(lineOf(next) + 1)});
            findings.push_back(Finding{lineOf(s) + 1, columns[k],
                                       static_cast<int>(SlotNumber(target).size()),
                                       FindingKind::JumpToEmpty, message});
        }
    }
}

// The slots that some path from slot 00 comes to.
std::array<bool, kSlots> ReachedSlots(const ProgramStore& store,
                                      const std::array<SlotFlow, kSlots>& flows) {
    std::array<bool, kSlots> reached{};
    std::vector<std::int32_t> todo;
    if (const std::int32_t first = GoesOnAt(store, 0); first != kHalted) {
        reached[static_cast<std::size_t>(first)] = true;
        todo.push_back(first);
    }
    while (!todo.empty()) {
        const std::int32_t s = todo.back();
        todo.pop_back();
        for (const std::int32_t t : flows[static_cast<std::size_t>(s)].Next) {
            if (!reached[static_cast<std::size_t>(t)]) {
                reached[static_cast<std::size_t>(t)] = true;
                todo.push_back(t);
            }
        }
    }
    return reached;
}

// The slots that no path from slot 00 comes to.
void FindUnreachable(const ProgramStore& store, const TextLines& lines,
                     const std::array<bool, kSlots>& reached, std::vector<Finding>& findings) {
    for (std::int32_t s = 0; s < kSlots; ++s) {
        if (store.Decoded(s).Empty || reached[static_cast<std::size_t>(s)])
            continue;
        const int line = store.SourceLine(s);
        findings.push_back(Finding{
            line + 1, 1, static_cast<int>(lines.Line(line).size()), FindingKind::Unreachable,
            Fill(Core::Tr("no path from slot 00 comes to slot %1, so this line never runs"),
                 {SlotNumber(s)})});
    }
}

// The loops that nothing can leave: a set of slots that lead only to one another, none of
// which can end the run.
void FindClosedLoops(const ProgramStore& store, const TextLines& lines,
                     const std::array<SlotFlow, kSlots>& flows,
                     const std::array<bool, kSlots>& reached, std::vector<Finding>& findings) {
    for (const std::vector<std::int32_t>& component : Components(flows, reached)) {
        const bool closed = std::all_of(component.begin(), component.end(), [&](std::int32_t s) {
            const SlotFlow& flow = flows[static_cast<std::size_t>(s)];
            return !flow.CanEnd &&
                   std::all_of(flow.Next.begin(), flow.Next.end(), [&](std::int32_t t) {
                       return std::binary_search(component.begin(), component.end(), t);
                   });
        });
        if (!closed)
            continue;
        const int line = store.SourceLine(component.front());
        const std::string message =
            component.size() == 1
                ? Fill(Core::Tr("%1 leads only back to itself, and no test there jumps out and no "
                                "Go can crash: once the run comes here it goes on for ever"),
                       {SlotList(component)})
                : Fill(Core::Tr("%1 lead only to one another, and no test there jumps out and no "
                                "Go can crash: once the run comes here it goes on for ever"),
                       {SlotList(component)});
        findings.push_back(Finding{line + 1, 1, static_cast<int>(lines.Line(line).size()),
                                   FindingKind::EndlessLoop, message});
    }
}

}  // namespace

std::string SlotNumber(std::int32_t slot) {
    std::string number = std::to_string(slot);
    // Only 0 to 9 get a zero in front; a target outside the slots, such as -3 or 100, is written
    // as it is.
    if (slot >= 0 && slot < 10)
        number.insert(number.begin(), '0');
    return number;
}

std::vector<Finding> CheckFlow(const ProgramStore& store, const TextLines& lines) {
    std::vector<Finding> findings;
    std::array<SlotFlow, kSlots> flows;
    for (std::int32_t s = 0; s < kSlots; ++s) {
        if (!store.Decoded(s).Empty)
            flows[static_cast<std::size_t>(s)] = FlowOf(store, s);
    }
    FindJumpsToEmpty(store, lines, findings);
    const std::array<bool, kSlots> reached = ReachedSlots(store, flows);
    FindUnreachable(store, lines, reached, findings);
    FindClosedLoops(store, lines, flows, reached, findings);
    return findings;
}

}  // namespace robotsim
