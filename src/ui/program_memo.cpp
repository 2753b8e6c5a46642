#include "ui/program_memo.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QScrollBar>
#include <QTextBlock>
#include <memory>

#include "runtime/program_file.h"
#include "ui/menu_items.h"

namespace robotsim {

ProgramMemo::ProgramMemo(QWidget* parent) : QPlainTextEdit(parent) {
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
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

    QList<QTextEdit::ExtraSelection> selections;
    const auto mark = [&](int line, const QColor& color) {
        QTextEdit::ExtraSelection selection;
        selection.cursor = QTextCursor(document()->findBlockByNumber(line));
        selection.format.setBackground(color);
        selection.format.setProperty(QTextFormat::FullWidthSelection, true);
        selections.append(selection);
    };
    if (running_)
        mark(*running_, kRunningLineColor);
    if (failing_)
        mark(*failing_, kFailingLineColor);
    setExtraSelections(selections);
    if (shown)
        ScrollToShow(*shown);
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
