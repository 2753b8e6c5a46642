/*
 * Edits the program text and draws on top of it the breakpoints, the run's two marks and the
 * checker's findings. Breakpoints live in the user state of the text blocks, and findings in text
 * cursors, so the document itself carries both along through edits. Changes to breakpoints, marks
 * or findings end in ShowSelections, which builds the whole list of extra selections anew from
 * that state; paintEvent adds the margin bars. Lines count from 0, except in PutCursorAt and in
 * the findings, which count from 1.
 */
#include "ui/program_memo.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStringListModel>
#include <QTextBlock>
#include <QToolTip>
#include <algorithm>
#include <memory>

#include "program/instruction_set.h"
#include "runtime/program_file.h"
#include "ui/menu_items.h"
#include "ui/program_highlighter.h"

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
    // The document owns the highlighter. The highlighter must not call setCurrentBlockState,
    // because that writes the same user state that holds the breakpoints.
    new ProgramHighlighter(document());
    // Lines that went, or a new text, take their breakpoints with them.
    connect(document(), &QTextDocument::contentsChanged, this, [this] {
        // Edits can remove blocks without going through ToggleBreakpoint, so the count is taken
        // afresh from the blocks. ShowSelections does not change the document, so it does not set
        // off this signal again.
        if (breakpoints_ == 0)
            return;
        int count = 0;
        for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
            count += block.userState() == kBreakpointState ? 1 : 0;
        breakpoints_ = count;
        ShowSelections();
    });
}

// One empty block at the end is not a line: "a\nb\n" has three blocks but counts 2, and an empty
// text has one block and counts 0.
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
        // The limit is the number of blocks, not Count(), so the empty last block can be marked
        // too. A line out of range becomes no mark.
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
        // A cursor without a selection is enough, since FullWidthSelection spreads the tint over
        // the width of the line where the cursor stands.
        selection.cursor = QTextCursor(block);
        selection.format.setBackground(color);
        selection.format.setProperty(QTextFormat::FullWidthSelection, true);
        selections.append(selection);
    };
    // The marks of the run come after the breakpoints, and show over them; a running line
    // that holds a breakpoint keeps the breakpoint's tint at its start.
    if (breakpoints_ > 0) {
        for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
            if (block.userState() == kBreakpointState)
                mark(block, kBreakpointLineColor);
        }
    }
    if (running_) {
        const QTextBlock block = document()->findBlockByNumber(*running_);
        mark(block, kRunningLineColor);
        // This replaces the background of the selection that mark() has just appended, so it must
        // follow that call directly. ObjectMode measures the gradient from 0 to 1 across what is
        // filled, so from a fifth of the width on the running tint shows alone, however wide the
        // box is.
        if (block.userState() == kBreakpointState) {
            QLinearGradient both(0, 0, 1, 0);
            both.setCoordinateMode(QGradient::ObjectMode);
            both.setStops({{0.0, kBreakpointLineColor},
                           {0.2, kBreakpointLineColor},
                           {0.2, kRunningLineColor},
                           {1.0, kRunningLineColor}});
            selections.back().format.setBackground(both);
        }
    }
    if (failing_)
        mark(document()->findBlockByNumber(*failing_), kFailingLineColor);
    // The underlines set no background, so the tints of the lines below them stay visible.
    for (const QTextCursor& part : findingParts_) {
        QTextEdit::ExtraSelection underline;
        underline.cursor = part;
        underline.format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
        underline.format.setUnderlineColor(kFindingColor);
        selections.append(underline);
    }
    setExtraSelections(selections);
}

void ProgramMemo::ToggleBreakpoint(int line) {
    QTextBlock block = document()->findBlockByNumber(line);
    if (!block.isValid())
        return;
    const bool set = block.userState() != kBreakpointState;
    // -1 is the user state Qt gives a block by default. The count must change together with the
    // state, because the other methods skip their walk through the blocks when it is 0.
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
    // Returning without the base class keeps the text cursor and the selection where they are when
    // the margin is clicked.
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
    // The scroll bar counts lines, so each pass moves one line and measures again. In a view 100
    // high, a line at 120 to 140 takes two steps of 20 to end at 80 to 100. Scrolling down stops
    // once the line's top reaches the view's top, so a line taller than the view shows its
    // beginning; the guard bounds the loop if the two directions should alternate.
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

void ProgramMemo::PutCursorAt(int line, int column) {
    const QTextBlock block = document()->findBlockByNumber(line - 1);
    if (!block.isValid())
        return;
    QTextCursor cursor(block);
    // A block's length includes its separator, so length - 1 is the end of the line. On "01ab",
    // column 3 gives offset 2, and column 9 is cut from 8 to 4.
    cursor.setPosition(block.position() + std::clamp(column - 1, 0, block.length() - 1));
    setTextCursor(cursor);
}

void ProgramMemo::SetFindings(std::vector<Finding> findings) {
    findings_ = std::move(findings);
    findingParts_.clear();
    // A part is appended for each finding, even where its line does not exist, because
    // FindingTextsAt pairs the two lists by index.
    for (const Finding& finding : findings_) {
        const QTextBlock block = document()->findBlockByNumber(finding.Line - 1);
        QTextCursor part(block);
        if (block.isValid()) {
            const int end = block.length() - 1;
            const int start = std::clamp(finding.Column - 1, 0, end);
            part.setPosition(block.position() + start);
            // An empty part, at a line's end, underlines the character before it.
            const int length = std::clamp(finding.Length, 1, std::max(1, end - start));
            part.setPosition(block.position() + std::min(end, start + length),
                             QTextCursor::KeepAnchor);
        }
        findingParts_.append(part);
    }
    ShowSelections();
    // The margin bars are painted by paintEvent and are no part of the selections, so the old ones
    // go only with a repaint.
    viewport()->update();
}

QStringList ProgramMemo::FindingTextsAt(int line, std::optional<int> column) const {
    QStringList onLine;
    QStringList atColumn;
    for (qsizetype i = 0; i < findingParts_.size(); ++i) {
        const QTextCursor& part = findingParts_[i];
        // The line is read from the cursor, not from the finding, whose own line number is that of
        // the text when it was checked.
        if (part.block().blockNumber() != line)
            continue;
        const QString text = QString::fromStdString(findings_[static_cast<std::size_t>(i)].Message);
        onLine << text;
        const int start = part.selectionStart() - part.block().position();
        const int end = part.selectionEnd() - part.block().position();
        // The end is exclusive, and an empty part still takes in one column: from 10 to 10 it
        // matches column 10.
        if (column && *column >= start && *column < std::max(end, start + 1))
            atColumn << text;
    }
    return column && !atColumn.isEmpty() ? atColumn : onLine;
}

bool ProgramMemo::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip && !findingParts_.isEmpty()) {
        auto* help = static_cast<QHelpEvent*>(event);
        // The event's position is relative to the box, while cursorForPosition expects viewport
        // coordinates. Over the margin no column is passed, so the tooltip lists all findings of
        // the line.
        const QPoint inside = viewport()->mapFrom(this, help->pos());
        const QTextCursor at = cursorForPosition(inside);
        const bool margin = inside.x() < document()->documentMargin();
        const QStringList texts = FindingTextsAt(
            at.blockNumber(), margin ? std::nullopt : std::optional<int>(at.positionInBlock()));
        if (texts.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), texts.join(QLatin1Char('\n')), this);
        return true;
    }
    return QPlainTextEdit::event(event);
}

void ProgramMemo::paintEvent(QPaintEvent* event) {
    QPlainTextEdit::paintEvent(event);
    if (findingParts_.isEmpty())
        return;
    // A bar in the margin left of each line with a finding.
    QPainter painter(viewport());
    // With a margin of 4 the bar is 3 wide, which leaves a pixel before the text; it is at least 2
    // wide however small the margin.
    const int width = std::max(2, static_cast<int>(document()->documentMargin()) - 1);
    for (const QTextCursor& part : findingParts_) {
        const QTextBlock block = part.block();
        if (!block.isValid() || !block.isVisible())
            continue;
        const QRectF box = blockBoundingGeometry(block).translated(contentOffset());
        painter.fillRect(QRectF(0, box.top(), width, box.height()), kFindingColor);
    }
}

// Cuts the line as ProgramHighlighter does: in "05Move(06)" the bracket is at 6, so four
// characters from 2 give "Move". Without a bracket the rest of the line is the name.
QString ProgramMemo::NameAtCursor() const {
    const QString line = textCursor().block().text();
    if (line.size() <= 2)
        return {};
    const qsizetype open = line.indexOf(QLatin1Char('('), 2);
    return line.mid(2, open < 0 ? -1 : open - 2);
}

QCompleter* ProgramMemo::Completer() {
    if (completer_ != nullptr)
        return completer_;
    QStringList names;
    for (const InstructionKind& kind : InstructionSet())
        names << QString::fromUtf8(kind.Name.data(), static_cast<qsizetype>(kind.Name.size()));
    names.sort(Qt::CaseInsensitive);
    completer_ = new QCompleter(new QStringListModel(names, this), this);
    completer_->setObjectName(QStringLiteral("cmpInstructions"));
    completer_->setWidget(this);
    completer_->setCompletionMode(QCompleter::PopupCompletion);
    completer_->setCaseSensitivity(Qt::CaseInsensitive);
    // activated also exists with a model index, so the overload has to be chosen by its type.
    connect(completer_, qOverload<const QString&>(&QCompleter::activated), this,
            &ProgramMemo::InsertCompletion);
    return completer_;
}

void ProgramMemo::OfferCompletion() {
    QCompleter* const completer = Completer();
    // The name begun: from after the slot number to the cursor.
    const QTextCursor cursor = textCursor();
    const QString before = cursor.block().text().left(cursor.positionInBlock());
    // With "03mo" before the cursor the prefix is "mo". In the slot number or after a bracket it
    // is empty, and the whole list is offered.
    const QString begun =
        before.size() > 2 && !before.contains(QLatin1Char('(')) ? before.mid(2) : QString();
    completer->setCompletionPrefix(begun);
    QRect place = cursorRect();
    // The popup takes its width from this rectangle, and the cursor's own is far too narrow for
    // the names.
    place.setWidth(completer->popup()->sizeHintForColumn(0) +
                   completer->popup()->verticalScrollBar()->sizeHint().width());
    completer->complete(place);
}

void ProgramMemo::InsertCompletion(const QString& name) {
    QTextCursor cursor = textCursor();
    const QTextBlock block = cursor.block();
    // On a line shorter than two characters the start is the line's end. A cursor still inside the
    // slot number inserts nothing.
    const int start = block.position() + std::min(2, block.length() - 1);
    if (cursor.position() < start)
        return;
    // With no selection, this selects from the start of the name to the cursor, and insertText
    // replaces just that; text after the cursor stays.
    cursor.setPosition(start, QTextCursor::KeepAnchor);
    cursor.insertText(name);
    setTextCursor(cursor);
}

void ProgramMemo::keyPressEvent(QKeyEvent* event) {
    // While the list is open, it takes the keys that choose from it or close it.
    if (completer_ != nullptr && completer_->popup()->isVisible()) {
        switch (event->key()) {
            case Qt::Key_Enter:
            case Qt::Key_Return:
            case Qt::Key_Escape:
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
                // The completer passes keys to the box first and handles those left unaccepted, so
                // ignoring the event is what hands the key back to the list.
                event->ignore();
                return;
            default:
                break;
        }
    }
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::ControlModifier) {
        OfferCompletion();
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void ProgramMemo::contextMenuEvent(QContextMenuEvent* event) {
    // The caller owns the menu createStandardContextMenu makes; the unique_ptr passes that
    // ownership on, and ShowContextMenu deletes it.
    ShowContextMenu(std::unique_ptr<QMenu>(createStandardContextMenu(event->pos())), extraActions_,
                    event->globalPos());
}

}  // namespace robotsim
