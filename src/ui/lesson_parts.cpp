#include "ui/lesson_parts.h"

#include <QStandardPaths>
#include <QTextCursor>

#include "ui/board_editor.h"
#include "ui/course_actions.h"
#include "ui/lesson_panel.h"
#include "ui/program_memo.h"
#include "ui/teacher_actions.h"

namespace robotsim {

LessonParts::LessonParts(QWidget& window, Dialogs& dialogs, TimerFactory& timers,
                         WorkRunnerFactory work, ProgramMemo& memo, BoardEditor& editor,
                         std::function<void(const std::function<void()>&)> handle)
    : handle_(std::move(handle)), editor_(editor), panel_(new LessonPanel(window)) {
    if (!work)
        work = [] { return std::make_unique<ThreadWorkRunner>(); };
    const LessonHooks hooks{
        handle_, [&memo] { return memo.toPlainText(); },
        [&memo](const QString& text) {
            // As an edit of the text, so that Undo brings back what was there.
            QTextCursor cursor(memo.document());
            cursor.select(QTextCursor::Document);
            cursor.insertText(text);
        },
        [&editor](const BoardDescription& board) { editor.OpenDescribedBoard(board); },
        [&editor] { return editor.Changes(); }};
    challenges_ = std::make_unique<ChallengeActions>(window, dialogs, timers, work, *panel_, hooks);
    editor.OnChange([this] { challenges_->BoardChanged(); });
    courses_ = std::make_unique<CourseActions>(
        window, dialogs, *challenges_, *panel_,
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
            QStringLiteral("/robotsim/courses"),
        hooks);
    teacher_ = std::make_unique<TeacherActions>(window, dialogs, timers, work, handle_);
    // The teacher grades on what the main window has open unless they choose another.
    teacher_->OfferOpen([this] { return challenges_->OpenShared(); },
                        [this]() -> std::shared_ptr<const Course> {
                            const CourseFollowing* following = courses_->Following();
                            return following ? std::make_shared<const Course>(following->Lessons())
                                             : nullptr;
                        });
    QObject::connect(panel_, &LessonPanel::CloseRequested, panel_,
                     [this] { handle_([this] { Leave(); }); });
}

LessonParts::~LessonParts() {
    // The board editor outlives this part, and its undo stack says it changed as it goes.
    editor_.OnChange(nullptr);
}

void LessonParts::ConnectItems(const std::function<QAction*(const char*)>& item) {
    const auto on = [this, &item](const char* name, const std::function<void()>& action) {
        QObject::connect(item(name), &QAction::triggered, panel_,
                         [this, action] { handle_(action); });
    };
    on("mitOpenChallenge", [this] { challenges_->OpenChallenge(); });
    on("mitCheckProgram", [this] { challenges_->CheckProgram(); });
    on("mitOpenCourse", [this] { courses_->OpenCourse(); });
    on("mitTeacher", [this] { teacher_->ShowWindow(); });
}

void LessonParts::Close() {
    challenges_->Close();
    courses_->Close();
    teacher_->Close();
}

void LessonParts::Reopen() {
    handle_([this] { courses_->Reopen(); });
}

void LessonParts::Leave() {
    courses_->Leave();
    challenges_->Leave();
}

}  // namespace robotsim
