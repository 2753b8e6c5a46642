#include "ui/accessible_texts.h"

#include <QAccessible>

namespace robotsim {
namespace {

QString SlotText(int slot) {
    return QStringLiteral("%1").arg(slot, 2, 10, QLatin1Char('0'));
}

const char* HeadingName(Heading heading) {
    constexpr const char* kNames[] = {"north", "east", "south", "west"};
    return kNames[heading.Value()];
}

}  // namespace

QString BoardDescriptionText(const Board& board) {
    if (!board.Exists())
        return QStringLiteral("No board");
    const BoardSettings& s = board.Settings();
    QString text = QStringLiteral("%1 by %2 cells; ").arg(s.Cols).arg(s.Rows);
    const std::optional<Cell> cell = board.RobotCell();
    const std::optional<Heading> heading = board.RobotHeading();
    if (cell && heading) {
        text += QStringLiteral("the robot is in column %1, row %2, facing %3; ")
                    .arg(cell->Col)
                    .arg(cell->Row)
                    .arg(QLatin1String(HeadingName(*heading)));
    } else {
        text += QStringLiteral("no robot on the board; ");
    }
    const std::int32_t cleaned = board.MarkedCellCount();
    text += cleaned == 1 ? QStringLiteral("1 cell cleaned")
                         : QStringLiteral("%1 cells cleaned").arg(cleaned);
    return text;
}

QString ProgramDescriptionText(std::optional<int> runningLine, std::optional<int> runningSlot) {
    QString text = QStringLiteral("The program, one instruction a line");
    if (runningLine && runningSlot) {
        text += QStringLiteral("; next runs line %1, slot %2")
                    .arg(*runningLine + 1)
                    .arg(SlotText(*runningSlot));
    }
    return text;
}

std::optional<QString> RunAnnouncement(RunState state, std::optional<int> nextSlot) {
    switch (state) {
        case RunState::Running:
            return QStringLiteral("Running");
        case RunState::Paused:
            return nextSlot ? QStringLiteral("Paused at slot %1").arg(SlotText(*nextSlot))
                            : QStringLiteral("Paused");
        case RunState::Halted:
            return QStringLiteral("The program halted");
        case RunState::Crashed:
            return QStringLiteral("Game Over!");
        case RunState::Failed:
            return nextSlot
                       ? QStringLiteral("Stopped by an error in slot %1").arg(SlotText(*nextSlot))
                       : QStringLiteral("Stopped by an error");
        case RunState::Idle:
            break;
    }
    return std::nullopt;
}

void Announce(QWidget& widget, const QString& text) {
    widget.setAccessibleDescription(text);
    QAccessibleEvent event(&widget, QAccessible::Alert);
    QAccessible::updateAccessibility(&event);
}

void SetDescription(QWidget& widget, const QString& text) {
    if (widget.accessibleDescription() != text)
        widget.setAccessibleDescription(text);
}

}  // namespace robotsim
