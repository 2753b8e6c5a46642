#include "batch/hand_in_stream.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "batch/parallel_for.h"
#include "runtime/numbered_lines.h"
#include "runtime/translation.h"
#include "world/progress_file.h"

namespace robotsim {
namespace {

using HandInKey = HandInSurvey::Key;

bool Newer(const HandInKey& one, const HandInKey& other) {
    if (one.Written != other.Written)
        return one.Written > other.Written;
    return one.File > other.File;
}

// For each hand-in left out, the index of its learner's newest one; nothing for the others.
std::vector<std::optional<std::size_t>> NewestOf(const std::vector<HandInKey>& keys) {
    std::map<std::string, std::size_t, std::less<>> newest;  // by learner
    for (std::size_t h = 0; h < keys.size(); ++h) {
        if (!keys[h].Graded)
            continue;
        const auto [kept, added] = newest.emplace(keys[h].Learner, h);
        if (!added && Newer(keys[h], keys[kept->second]))
            kept->second = h;
    }
    std::vector<std::optional<std::size_t>> newer(keys.size());
    for (std::size_t h = 0; h < keys.size(); ++h) {
        if (keys[h].Graded && newest.at(keys[h].Learner) != h)
            newer[h] = newest.at(keys[h].Learner);
    }
    return newer;
}

std::string OlderNote(const std::string& file) {
    return Fill(Core::Tr("an older hand-in of this learner, %1, is not graded"), {Quoted(file)});
}

// The hand-ins of a folder, in the order of their names.
std::vector<std::string> HandInsIn(const std::filesystem::path& folder, std::error_code& error) {
    std::vector<std::string> files;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->path().extension() == kHandInFileExtension)
            files.push_back(entry->path().string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

HandIn HandInOfFileText(const Course& course, const HandInText& text) {
    if (text.Unreadable)
        return UnreadableHandIn(text.Name, Fill(Core::Tr("Cannot open file %1"), {text.Name}));
    return HandInOfText(course, text.Name, text.Text);
}

std::vector<HandIn> ReadHandIns(const Course& course, const std::vector<std::string>& places) {
    return HandInStream(course, places).Next(static_cast<std::size_t>(-1));
}

HandInSurvey::HandInSurvey(const Course& course)
    : course_(&course), lessonBoards_(LessonBoards(course)) {}

void HandInSurvey::Set(std::size_t hand, const HandIn& handIn) {
    if (hand >= keys_.size()) {
        keys_.resize(hand + 1);
        boards_.resize(hand + 1, 0);
    }
    keys_[hand] =
        Key{handIn.Status == HandInStatus::Graded, handIn.Learner(), handIn.Written, handIn.File};
    boards_[hand] = BoardsToGrade(*course_, lessonBoards_, handIn);
}

std::vector<HandIn> OneHandInEach(std::vector<HandIn> handIns) {
    std::vector<HandInKey> keys;
    for (const HandIn& handIn : handIns)
        keys.push_back(HandInKey{handIn.Status == HandInStatus::Graded, handIn.Learner(),
                                 handIn.Written, handIn.File});
    const std::vector<std::optional<std::size_t>> newer = NewestOf(keys);
    for (std::size_t h = 0; h < handIns.size(); ++h) {
        if (newer[h])
            handIns[*newer[h]].Notes.push_back(OlderNote(handIns[h].File));
    }
    std::vector<HandIn> each;
    for (std::size_t h = 0; h < handIns.size(); ++h) {
        if (!newer[h])
            each.push_back(std::move(handIns[h]));
    }
    return each;
}

HandInStream::HandInStream(const Course& course, const std::vector<std::string>& places,
                           int threads)
    : course_(course), threads_(threads) {
    for (const std::string& place : places) {
        std::error_code error;
        if (!std::filesystem::is_directory(place, error)) {
            places_.push_back(Place{place, ""});
            continue;
        }
        const std::vector<std::string> files = HandInsIn(place, error);
        if (error)
            places_.push_back(Place{place, Fill(Core::Tr("Cannot open folder %1"), {place})});
        for (const std::string& file : files)
            places_.push_back(Place{file, ""});
    }
    total_ = places_.size();
    read_ = [this](std::size_t h) {
        const Place& place = places_[h];
        return place.Problem.empty() ? ReadHandIn(course_, place.File)
                                     : UnreadableHandIn(place.File, place.Problem);
    };
    Settle(Survey());
}

HandInStream::HandInStream(const Course& course, HandInTexts texts)
    : course_(course), threads_(1), total_(texts.Count) {
    read_ = [this, read = std::move(texts.Read)](std::size_t h) {
        return HandInOfFileText(course_, read(h));
    };
    // A survey of other hand-ins than these is no survey of them.
    if (texts.Surveyed && texts.Surveyed->Count() == total_ && texts.Surveyed->course_ == &course_)
        Settle(*texts.Surveyed);
    else
        Settle(Survey());
}

HandInSurvey HandInStream::Survey() {
    HandInSurvey survey(course_);
    if (total_ > 0)
        survey.Set(total_ - 1, HandIn{});  // every place made, for the threads to fill
    ParallelFor(total_, threads_, [&](std::size_t h) { survey.Set(h, read_(h)); });
    return survey;
}

void HandInStream::Settle(const HandInSurvey& survey) {
    const std::vector<HandInKey>& keys = survey.keys_;
    const std::vector<std::int64_t>& boards = survey.boards_;
    const std::vector<std::optional<std::size_t>> newer = NewestOf(keys);
    older_.assign(total_, false);
    count_ = total_;
    for (std::size_t h = 0; h < total_; ++h) {
        boards_ += newer[h] ? 0 : boards[h];
        if (newer[h]) {
            older_[h] = true;
            --count_;
            notes_[*newer[h]].push_back(OlderNote(keys[h].File));
        }
    }
}

std::vector<HandIn> HandInStream::Next(std::size_t most) {
    std::vector<std::size_t> taken;
    for (; next_ < total_ && taken.size() < most; ++next_) {
        if (!older_[next_])
            taken.push_back(next_);
    }
    std::vector<HandIn> group(taken.size());
    ParallelFor(taken.size(), threads_, [&](std::size_t k) {
        group[k] = read_(taken[k]);
        const auto notes = notes_.find(taken[k]);
        if (notes != notes_.end())
            group[k].Notes.insert(group[k].Notes.end(), notes->second.begin(), notes->second.end());
    });
    return group;
}

}  // namespace robotsim
