#include "web_check.h"

#include <exception>

#include "program/program_text.h"
#include "runtime/errors.h"
#include "runtime/file_position.h"
#include "runtime/text_lines.h"
#include "runtime/translation.h"
#include "world/board_file.h"
#include "world/challenge_file.h"

namespace robotsim {

namespace {

// A board for each board file a challenge names, where only the challenge's own lines matter.
const BoardDescription& StandInBoard() {
    static const BoardDescription board = ReadBoardText(
        "robotsim board 1\nsize 2 2\nrobot 0 0 north\n+---+---+\n|       |\n"
        "+   +   +\n|       |\n+---+---+\n");
    return board;
}

}  // namespace

std::vector<std::string> BoardFilesNamed(const std::string& text) {
    std::vector<std::string> names;
    const BoardDescription& standIn = StandInBoard();
    try {
        ReadChallengeText(text, [&](const std::string& name) {
            names.push_back(name);
            return standIn;
        });
    } catch (const std::exception&) {
        // What is wrong with the text is said when it is opened with its boards.
    }
    return names;
}

std::string ChallengeTitleIn(const std::string& text, const std::string& language) {
    try {
        return ReadChallengeText(text, [](const std::string&) { return StandInBoard(); })
            .TitleIn(language);
    } catch (const std::exception&) {
        return {};
    }
}

const std::string& GivenFileText(const std::vector<std::string>& files, const std::string& name) {
    for (std::size_t k = 0; k + 1 < files.size(); k += 2) {
        if (files[k] == name)
            return files[k + 1];
    }
    throw MissingFileError(Fill(Core::Tr("Cannot open file %1"), {name}));
}

std::string WebCheck::Open(const std::string& file, const std::string& text,
                           const std::vector<std::string>& boardFiles) {
    try {
        const auto loadBoard = [&](const std::string& name) {
            return ReadBoardText(GivenFileText(boardFiles, name));
        };
        challenge_ = std::make_shared<const Challenge>(ReadChallengeText(text, loadBoard));
        check_.reset();
    } catch (const ChallengeFileError& error) {
        return ErrorBoxText(
            FilePositionMessage(file, error.FileLine(), error.FileColumn(), error.Reason()));
    } catch (const std::exception& error) {
        return ErrorBoxText(error.what());
    }
    return {};
}

std::int64_t WebCheck::Boards() const {
    return challenge_ ? static_cast<std::int64_t>(ChallengeRuns(*challenge_).size()) : 0;
}

std::string WebCheck::Check(const std::string& program,
                            const std::function<void(std::int64_t)>& progress) {
    if (!challenge_)
        return "No challenge is open.";
    ProgramStore store;
    try {
        LoadProgram(store, LineList::FromText(program));
    } catch (const std::exception& error) {
        return ErrorBoxText(error.what());
    }
    check_ = std::make_unique<ChallengeCheck>(challenge_, std::move(store), 1,
                                              LineList::FromText(program).Lines());
    check_->Run(progress);
    return {};
}

std::string WebCheck::FailingBoardText(std::size_t failure) const {
    if (!check_ || failure >= check_->Failures().size())
        return {};
    const FailedBoard& failed = check_->Failures()[failure];
    // failure counts among the failures, Index among the runs: if failure 0 has Index 7, the board
    // comes from Runs()[7].
    return WriteBoardText(ChallengeBoardAt(check_->Runs()[static_cast<std::size_t>(failed.Index)]));
}

std::string WebCheck::BoardTextAt(std::int64_t run) const {
    if (!challenge_ || run < 0)
        return {};
    const std::vector<ChallengeRun> runs = ChallengeRuns(*challenge_);
    if (run >= static_cast<std::int64_t>(runs.size()))
        return {};
    return WriteBoardText(ChallengeBoardAt(runs[static_cast<std::size_t>(run)]));
}

}  // namespace robotsim
