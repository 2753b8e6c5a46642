#include "ui/instruction_reference_window.h"

#include "instruction_reference_text.h"  // made from README.md by the build

namespace robotsim {

InstructionReferenceWindow::InstructionReferenceWindow(QWidget* mainWindow)
    : QTextBrowser(mainWindow) {
    setWindowFlags(Qt::Window);
    setObjectName(QStringLiteral("frmInstructionReference"));
    setWindowTitle(QStringLiteral("Instruction reference"));
    setMarkdown(Markdown());
    resize(640, 620);
}

QString InstructionReferenceWindow::Markdown() {
    return QString::fromUtf8(kInstructionReferenceMarkdown);
}

}  // namespace robotsim
