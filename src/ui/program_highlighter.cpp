#include "ui/program_highlighter.h"

#include "program/instruction_set.h"

namespace robotsim {
namespace {

QTextCharFormat Format(const QColor& color, bool bold = false, bool italic = false) {
    QTextCharFormat format;
    format.setForeground(color);
    if (bold)
        format.setFontWeight(QFont::Bold);
    format.setFontItalic(italic);
    return format;
}

}  // namespace

ProgramHighlighter::ProgramHighlighter(QTextDocument* document) : QSyntaxHighlighter(document) {}

void ProgramHighlighter::highlightBlock(const QString& text) {
    // The line as loading cuts it: two characters of slot number, the name up to the first
    // "(", and the targets after it.
    const auto slotLength = static_cast<int>(std::min<qsizetype>(2, text.size()));
    setFormat(0, slotLength, Format(kSlotColor));
    if (text.size() <= 2)
        return;
    const qsizetype open = text.indexOf(QLatin1Char('('), 2);
    const QString name = text.mid(2, open < 0 ? -1 : open - 2);
    const bool known = FindInstruction(name.toStdString()) != nullptr;
    setFormat(2, static_cast<int>(name.size()),
              known ? Format(kNameColor, true) : Format(kUnknownColor, false, true));
    if (open < 0)
        return;
    // The targets' characters; the brackets and the comma keep the text's own colour.
    for (auto i = static_cast<int>(open) + 1; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char(',') && c != QLatin1Char(')') && c != QLatin1Char(' '))
            setFormat(i, 1, Format(kTargetColor));
    }
}

}  // namespace robotsim
