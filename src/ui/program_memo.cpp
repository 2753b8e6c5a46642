#include "ui/program_memo.h"

#include <QTextBlock>

#include "runtime/program_file.h"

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

}  // namespace robotsim
