// The course session's case table on the native core; the page's unit tests run the same table
// through the binding over the WebAssembly core (web/tests/unit/course_session.test.ts).
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/errors.h"
#include "runtime/translation.h"
#include "web_course.h"
#include "world/course_session.h"
#include "world/prediction.h"

namespace robotsim {
namespace {

using nlohmann::json;

json Cases() {
    std::ifstream file(ROBOTSIM_COURSE_SESSION_CASES);
    return json::parse(file);
}

// What the front end keeps after each event, as the page keeps it in the browser's storage.
struct Kept {
    std::optional<std::string> Progress;
    std::string Drafts;
};

json Place(Cell at, Heading facing) {
    return {{"col", at.Col}, {"row", at.Row}, {"facing", std::string(facing.Name())}};
}

// A prediction judged, as the binding gives it.
json Judged(const JudgedPrediction& judged) {
    json did = Place(judged.Did.At, judged.Did.Facing);
    did["end"] = std::string(RunStopName(judged.Did.End));
    return {{"right", judged.Right()},
            {"text", PredictionText(judged)},
            {"said", Place(judged.Said.At, judged.Said.Facing)},
            {"did", did}};
}

Heading HeadingNamed(const std::string& name) {
    for (const Heading heading : Heading::All()) {
        if (heading.Name() == name)
            return heading;
    }
    ADD_FAILURE() << "no facing " << name;
    return Heading::North();
}

Prediction SaidIn(const json& said) {
    return {Cell{said.at("col").get<int>(), said.at("row").get<int>()},
            HeadingNamed(said.at("facing"))};
}

RunOutcome DidIn(const json& did) {
    return {RunStopNamed(did.at("end").get<std::string>()).value(),
            Cell{did.at("col").get<int>(), did.at("row").get<int>()},
            HeadingNamed(did.at("facing"))};
}

// An update as the binding gives it to the page, with the session's state after it.
json Shown(const CourseSession& session, const CourseUpdate& update, const std::string& error) {
    json shown = {
        {"text", update.Text ? json(*update.Text) : json(nullptr)},
        {"lesson", update.Lesson ? static_cast<int>(*update.Lesson) : -1},
        {"rowsChanged", update.RowsChanged},
        {"hintReady", update.HintReady},
        {"keepProgress", update.KeepProgress},
        {"keepDrafts", update.KeepDrafts},
        {"setAside", update.SetAsideKept},
        {"left", update.Left},
        {"message", update.Message},
        {"error", error},
        {"prediction", update.Prediction ? Judged(*update.Prediction) : json(nullptr)},
        {"current", session.Lesson() ? static_cast<int>(*session.Lesson()) : -1},
        {"title", session.Title()},
        {"exportFileName", session.ExportFileName()},
    };
    json rows = json::array();
    for (const LessonRow& row : session.Rows())
        rows.push_back(row.Text);
    shown["rows"] = rows;
    if (const std::optional<OpenLessonView> view = session.Current()) {
        shown["state"] = view->State;
        shown["hints"] = view->Hints;
        shown["canOpenHint"] = view->CanOpenHint;
        shown["canOpenNext"] = view->CanOpenNext;
        shown["asksPrediction"] = view->AsksPrediction;
        shown["predictionsRight"] = view->PredictionsRight;
        shown["predictionsWrong"] = view->PredictionsWrong;
        shown["lastPrediction"] = view->LastPrediction;
    }
    return shown;
}

std::size_t LessonOf(const json& step) {
    const int lesson = step.at("lesson").get<int>();
    return lesson < 0 ? static_cast<std::size_t>(-1) : static_cast<std::size_t>(lesson);
}

CourseUpdate Apply(CourseSession& session, const Course& course, const json& step, Kept& kept) {
    const std::string event = step.at("do");
    const std::string textBox = step.value("textBox", "");
    if (event == "open" || event == "reload") {
        if (event == "reload")
            session = CourseSession();
        std::optional<KeptProgress> progress;
        if (step.contains("kept"))
            progress = KeptProgress{step["kept"], "", step.value("aside", "")};
        else if (kept.Progress)
            progress = KeptProgress{*kept.Progress, "", "aside"};
        return session.Open(course, progress, kept.Drafts, textBox);
    }
    if (event == "lesson")
        return session.OpenLesson(LessonOf(step), textBox);
    if (event == "next")
        return session.OpenNextLesson(textBox);
    if (event == "type")
        return session.Typed(textBox);
    if (event == "check")
        return session.CheckFinished(LessonOf(step), step.at("program").get<std::string>(),
                                     step.at("passed").get<bool>(), step.value("mistake", ""));
    if (event == "predict")
        return session.PredictionJudged(LessonOf(step), SaidIn(step.at("said")),
                                        DidIn(step.at("did")));
    if (event == "hint")
        return session.OpenHint();
    if (event == "import")
        return session.Import(step.at("file").get<std::string>(),
                              step.at("text").get<std::string>(), textBox);
    if (event == "exported")
        return session.Exported(step.at("file").get<std::string>());
    if (event == "leave")
        return session.Leave(textBox);
    ADD_FAILURE() << "no event " << event;
    return {};
}

TEST(CourseSessionCasesTest, EachCaseOfTheTableOnTheNativeCore) {
    const json table = Cases();
    const std::vector<std::string> files = table.at("files");
    for (const json& c : table.at("cases")) {
        SCOPED_TRACE(c.at("name").get<std::string>());
        UseLanguage(c.value("language", "en"));
        const Course course = ReadCourseWithFiles(c.value("course", table.at("course")), files);
        CourseSession session;
        Kept kept;
        for (std::size_t s = 0; s < c.at("steps").size(); ++s) {
            const json& step = c["steps"][s];
            SCOPED_TRACE("step " + std::to_string(s + 1) + ": " + step.dump());
            CourseUpdate update;
            std::string error;
            try {
                update = Apply(session, course, step, kept);
            } catch (const RobotSimError& refused) {
                error = refused.what();
            }
            if (update.KeepProgress)
                kept.Progress = session.ProgressText();
            if (update.KeepDrafts)
                kept.Drafts = session.DraftsText();
            const json shown = Shown(session, update, error);
            const json expected = step.at("expect");
            if (!expected.contains("error")) {
                EXPECT_EQ(error, "");
            }
            for (const auto& [key, want] : expected.items()) {
                ASSERT_TRUE(shown.contains(key)) << key;
                if (key == "error" || key == "message") {
                    const std::string got = shown[key];
                    EXPECT_NE(got.find(want.get<std::string>()), std::string::npos)
                        << key << ": " << got;
                    if (want == "") {
                        EXPECT_EQ(got, "") << key;
                    }
                } else {
                    EXPECT_EQ(shown[key], want) << key;
                }
            }
        }
    }
    UseLanguage("en");
}

}  // namespace
}  // namespace robotsim
