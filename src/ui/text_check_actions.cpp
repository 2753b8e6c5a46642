/*
 * Keeps the findings in the text box and in an optional window in step with the program text.
 * Edits, language changes and opening the window all end in CheckNow, which stores the findings in
 * the text box first and hands the window that same list.
 */
#include "ui/text_check_actions.h"

#include "program/program_check.h"
#include "ui/accessible_texts.h"
#include "ui/check_text_window.h"
#include "ui/program_memo.h"
#include "ui/window_language.h"

namespace robotsim {

TextCheckActions::TextCheckActions(QWidget& mainWindow, ProgramMemo& memo, TimerFactory& timers)
    : mainWindow_(mainWindow), memo_(memo), pause_(timers.MakeTimer(TimerFactory::Purpose::Check)) {
    pause_->SetInterval(kPauseMs);
    pause_->SetOnTick([this] { CheckNow(); });
    // Each change starts the pause again.
    connect(memo_.document(), &QTextDocument::contentsChanged, this, [this] {
        // Enabling a running QtTimer does nothing, so it is switched off first. With keys at 0 and
        // 300 ms, the check comes at 700 ms, not 400.
        pause_->SetEnabled(false);
        pause_->SetEnabled(true);
    });
    // The findings are said again in a language chosen.
    OnLanguageChange(mainWindow_, [this] { CheckNow(); });
    CheckNow();
}

TextCheckActions::~TextCheckActions() = default;

void TextCheckActions::CheckNow() {
    // The timer repeats, so it is stopped to give one check per pause; this also drops a check
    // still waiting.
    pause_->SetEnabled(false);
    memo_.SetFindings(CheckProgram(memo_));
    if (window_)
        window_->ShowFindings(memo_.Findings());
}

void TextCheckActions::ShowWindow() {
    if (!window_) {
        window_ = new CheckTextWindow(&mainWindow_);
        connect(window_, &CheckTextWindow::FindingChosen, this, [this](int line, int column) {
            memo_.PutCursorAt(line, column);
            mainWindow_.activateWindow();
            memo_.setFocus();
        });
    }
    // Runs after window_ is set, so a new window is filled before it appears and its summary is
    // announced.
    CheckNow();
    window_->show();
    window_->raise();
    window_->activateWindow();
    Announce(*window_, window_->SummaryText());
}

}  // namespace robotsim
