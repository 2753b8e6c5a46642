#include "world/prediction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/translation.h"

namespace robotsim {
namespace {

// Each way a run ends, judged against one prediction, with the sentence the learner reads.
TEST(PredictionTest, IsRightOnlyWhereTheRobotStoppedOnTheCellSaidFacingTheWaySaid) {
    UseLanguage("en");
    const Prediction said{Cell{3, 4}, Heading::East()};
    struct Case {
        RunOutcome Did;
        bool Right;
        std::string Text;
    };
    const std::string you = "you said the robot would stop in column 3, row 4, facing east; ";
    const std::vector<Case> cases = {
        {{RunStop::Halted, Cell{3, 4}, Heading::East()},
         true,
         "Right: " + you + "it stopped in column 3, row 4, facing east."},
        {{RunStop::Halted, Cell{5, 4}, Heading::North()},
         false,
         "Not right: " + you + "it stopped in column 5, row 4, facing north."},
        // The right cell facing another way, and the right facing on another cell.
        {{RunStop::Halted, Cell{3, 4}, Heading::West()}, false, ""},
        {{RunStop::Halted, Cell{4, 3}, Heading::East()}, false, ""},
        // A crash stops the robot in the cell it ran from.
        {{RunStop::Crashed, Cell{3, 4}, Heading::East()},
         true,
         "Right: " + you + "it crashed in column 3, row 4, facing east."},
        {{RunStop::Failed, Cell{3, 4}, Heading::East()},
         true,
         "Right: " + you + "its program failed with the robot in column 3, row 4, facing east."},
        // A run that never ends has the robot stop nowhere, wherever it happens to be.
        {{RunStop::EndlessLoop, Cell{3, 4}, Heading::East()},
         false,
         "Not right: " + you + "it never stops, for the run repeats itself endlessly."},
        {{RunStop::StepLimit, Cell{3, 4}, Heading::East()},
         false,
         "Not right: " + you +
             "it was still going at the step limit, in column 3, row 4, facing east."},
    };
    for (const Case& c : cases) {
        const JudgedPrediction judged{said, c.Did};
        SCOPED_TRACE(std::string(RunStopName(c.Did.End)) + " " + std::to_string(c.Did.At.Col));
        EXPECT_EQ(judged.Right(), c.Right);
        if (!c.Text.empty()) {
            EXPECT_EQ(PredictionText(judged), c.Text);
        }
    }
}

TEST(PredictionTest, RunEndsHaveNamesThatReadBack) {
    for (const RunStop stop : {RunStop::Halted, RunStop::Crashed, RunStop::Failed,
                               RunStop::EndlessLoop, RunStop::StepLimit})
        EXPECT_EQ(RunStopNamed(RunStopName(stop)), stop);
    EXPECT_EQ(RunStopNamed("stopped"), std::nullopt);
    EXPECT_EQ(RunStopNamed(""), std::nullopt);
}

TEST(PredictionTest, SaysBothPlacesInTheLearnersLanguage) {
    UseLanguage("de");
    const std::string text = PredictionText(JudgedPrediction{
        Prediction{Cell{3, 4}, Heading::East()}, {RunStop::Halted, Cell{5, 4}, Heading::North()}});
    UseLanguage("en");
    EXPECT_EQ(text.find("you said"), std::string::npos) << text;
    EXPECT_NE(text.find("Spalte 3, Zeile 4"), std::string::npos) << text;
    EXPECT_NE(text.find("Spalte 5, Zeile 4"), std::string::npos) << text;
}

}  // namespace
}  // namespace robotsim
