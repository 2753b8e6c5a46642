#include "ui/program_memo.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <memory>

#include "runtime/program_file.h"
#include "ui/menu_items.h"

namespace robotsim {

namespace {

// A block's user state that says its line holds a breakpoint; Qt keeps it with the block as
// the text around it changes.
constexpr int kBreakpointState = 1;

}  // namespace

ProgramMemo::ProgramMemo(QWidget* parent) : QPlainTextEdit(parent) {
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    // Lines that went, or a new text, take their breakpoints with them.
    connect(document(), &QTextDocument::contentsChanged, this, [this] {
        if (breakpoints_ == 0)
            return;
        int count = 0;
        for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
            count += block.userState() == kBreakpointState ? 1 : 0;
        breakpoints_ = count;
        ShowSelections();
    });
}

int ProgramMemo::Count() const {
    const int blocks = document()->blockCount();
    const bool lastEmpty = document()->lastBlock().text().isEmpty();
    return lastEmpty ? blocks - 1 : blocks;
}

std::string ProgramMemo::Line(int index) const {
    if (index < 0 || index >= Count())
        return {};
    return document()->findBlockByNumber(index).text().toStdString();
}

void ProgramMemo::LoadFromFile(const QString& name) {
    const std::string text = ReadProgramText(name.toStdString());
    setPlainText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void ProgramMemo::SetMarks(std::optional<int> running, std::optional<int> failing) {
    const auto valid = [this](std::optional<int> line) {
        return line && *line >= 0 && *line < document()->blockCount() ? line : std::nullopt;
    };
    running = valid(running);
    failing = valid(failing);
    if (running == running_ && failing == failing_)
        return;
    const std::optional<int> shown = failing != failing_ ? failing : running;
    running_ = running;
    failing_ = failing;
    ShowSelections();
    if (shown)
        ScrollToShow(*shown);
}

void ProgramMemo::ShowSelections() {
    QList<QTextEdit::ExtraSelection> selections;
    const auto mark = [&](const QTextBlock& block, const QColor& color) {
        QTextEdit::ExtraSelection selection;
        selection.cursor = QTextCursor(block);
        selection.format.setBackground(color);
        selection.format.setProperty(QTextFormat::FullWidthSelection, true);
        selections.append(selection);
    };
    // The marks of the run come after the breakpoints, and show over them.
    if (breakpoints_ > 0) {
        for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
            if (block.userState() == kBreakpointState)
                mark(block, kBreakpointLineColor);
        }
    }
    if (running_)
        mark(document()->findBlockByNumber(*running_), kRunningLineColor);
    if (failing_)
        mark(document()->findBlockByNumber(*failing_), kFailingLineColor);
    setExtraSelections(selections);
}

void ProgramMemo::ToggleBreakpoint(int line) {
    QTextBlock block = document()->findBlockByNumber(line);
    if (!block.isValid())
        return;
    const bool set = block.userState() != kBreakpointState;
    block.setUserState(set ? kBreakpointState : -1);
    breakpoints_ += set ? 1 : -1;
    ShowSelections();
}

bool ProgramMemo::HasBreakpoint(int line) const {
    const QTextBlock block = document()->findBlockByNumber(line);
    return block.isValid() && block.userState() == kBreakpointState;
}

QList<int> ProgramMemo::BreakpointLines() const {
    QList<int> lines;
    if (breakpoints_ == 0)
        return lines;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        if (block.userState() == kBreakpointState)
            lines << block.blockNumber();
    }
    return lines;
}

void ProgramMemo::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && event->position().x() < document()->documentMargin()) {
        ToggleBreakpoint(cursorForPosition(event->position().toPoint()).blockNumber());
        event->accept();
        return;
    }
    QPlainTextEdit::mousePressEvent(event);
}

// Moves the view line by line, never the cursor, until the whole line is in sight.
void ProgramMemo::ScrollToShow(int line) {
    const QTextBlock block = document()->findBlockByNumber(line);
    QScrollBar* bar = verticalScrollBar();
    for (int guard = 0; guard <= document()->lineCount(); ++guard) {
        const QRectF box = blockBoundingGeometry(block).translated(contentOffset());
        if (box.top() < 0 && bar->value() > bar->minimum()) {
            bar->setValue(bar->value() - 1);
        } else if (box.bottom() > viewport()->height() && box.top() > 0 &&
                   bar->value() < bar->maximum()) {
            bar->setValue(bar->value() + 1);
        } else {
            return;
        }
    }
}

void ProgramMemo::PutCursorAtLine(int line) {
    const QTextBlock block = document()->findBlockByNumber(line);
    if (!block.isValid())
        return;
    setTextCursor(QTextCursor(block));
}

void ProgramMemo::contextMenuEvent(QContextMenuEvent* event) {
    ShowContextMenu(std::unique_ptr<QMenu>(createStandardContextMenu(event->pos())), extraActions_,
                    event->globalPos());
}

}  // namespace robotsim
