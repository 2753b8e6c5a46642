#include "ui/instruction_reference_window.h"

#include <QEvent>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>

#include "instruction_reference_text.h"  // made from docs/learners.md by the build
#include "program/instruction_set.h"
#include "program/name_suggestion.h"
#include "runtime/translation.h"
#include "ui/escape_closes.h"
#include "ui/window_text.h"

namespace robotsim {

InstructionReferenceWindow::InstructionReferenceWindow(QWidget* mainWindow)
    : QTextBrowser(mainWindow) {
    setWindowFlags(Qt::Window);
    setObjectName(QStringLiteral("frmInstructionReference"));
    setWindowTitle(Window::Tr("Instruction reference"));
    setMarkdown(Markdown());
    resize(640, 620);
    CloseOnEscape(*this);
}

void InstructionReferenceWindow::ShowInstruction(const QString& name) {
    QTextCursor found;
    if (FindInstruction(name.toStdString())) {
        // The word boundaries keep a name from matching inside a longer word, as "step" in
        // "steps", and escape makes its characters literal. The search starts at the top and stops
        // at the first match.
        found = document()->find(
            QRegularExpression(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(name))));
    }
    // The cursor is null for an unknown name and for one the text lacks; both show the top of the
    // page.
    if (found.isNull()) {
        found = QTextCursor(document());
        found.movePosition(QTextCursor::Start);
    }
    setTextCursor(found);
    ensureCursorVisible();
}

QString InstructionReferenceWindow::Markdown() {
    for (const auto& reference : kInstructionReferences) {
        if (CurrentLanguage() == reference.code)
            return QString::fromUtf8(reference.markdown);
    }
    // A language without a text of its own gets the first one, so the table needs at least one
    // entry.
    return QString::fromUtf8(kInstructionReferences[0].markdown);
}

void InstructionReferenceWindow::ShowAt(InstructionReferenceWindow*& window, QWidget& mainWindow,
                                        QString name) {
    if (!window)
        window = new InstructionReferenceWindow(&mainWindow);
    if (const auto meant = NearestInstruction(name.toStdString()))
        name = QString::fromUtf8(meant->data(), static_cast<qsizetype>(meant->size()));
    window->ShowInstruction(name);
    window->show();
    window->raise();
    window->activateWindow();
}

void InstructionReferenceWindow::changeEvent(QEvent* event) {
    QTextBrowser::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        setWindowTitle(Window::Tr("Instruction reference"));
        setMarkdown(Markdown());
    }
}

}  // namespace robotsim
