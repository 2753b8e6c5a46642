#include "ui/check_text_window.h"

#include <QEvent>
#include <QVBoxLayout>

#include "ui/escape_closes.h"
#include "ui/window_text.h"

namespace robotsim {

QString FindingsSummary(std::size_t count) {
    if (count == 0)
        return Window::Tr("Nothing found: every line does what it says.");
    return Window::Tr("%n findings. Choose one to go to its place in the text.",
                      "%n finding. Choose it to go to its place in the text.",
                      static_cast<int>(count));
}

CheckTextWindow::CheckTextWindow(QWidget* mainWindow) : QWidget(mainWindow, Qt::Window) {
    setObjectName(QStringLiteral("frmCheckText"));
    resize(520, 320);
    CloseOnEscape(*this);
    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("lblFindings"));
    summary_->setTextFormat(Qt::PlainText);
    summary_->setWordWrap(true);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("lstFindings"));
    list_->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addWidget(list_, 1);
    connect(list_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        const auto row = static_cast<std::size_t>(list_->row(item));
        if (row < findings_.size())
            emit FindingChosen(findings_[row].Line, findings_[row].Column);
    });
    Translate();
    ShowFindings({});
}

void CheckTextWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Its findings come again from the check, which runs again on a change of language.
    if (event->type() == QEvent::LanguageChange)
        Translate();
}

void CheckTextWindow::Translate() {
    setWindowTitle(Window::Tr("Check text"));
    list_->setAccessibleName(Window::Tr("Findings in the program text"));
}

void CheckTextWindow::ShowFindings(const std::vector<Finding>& findings) {
    findings_ = findings;
    summary_->setText(FindingsSummary(findings.size()));
    list_->clear();
    for (const Finding& f : findings) {
        list_->addItem(InLanguageDirection(Window::Tr("Line %1, column %2: %3")
                                               .arg(f.Line)
                                               .arg(f.Column)
                                               .arg(QString::fromStdString(f.Message))));
    }
    // Nothing looks chosen before the learner chooses.
    list_->setCurrentRow(-1);
}

}  // namespace robotsim
