#include "ui/program_memo.h"

#include <QStringDecoder>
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
    const std::string bytes = ReadProgramFile(name.toStdString());
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r') {
            text.push_back('\n');
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
        } else {
            text.push_back(bytes[i]);
        }
    }
    setPlainText(DecodeProgramText(text));
}

QString DecodeProgramText(const std::string& bytes) {
    QStringDecoder utf8(QStringConverter::Utf8);
    const QByteArray raw = QByteArray::fromStdString(bytes);
    QString text = utf8(raw);
    if (utf8.hasError())
        text = QString::fromLatin1(raw);
    return text;
}

}  // namespace robotsim
