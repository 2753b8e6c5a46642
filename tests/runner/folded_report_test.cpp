// A large class's course report is written group by group through spool files; the page is
// byte for byte the one made of the whole class at once.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "batch/hand_in_stream.h"
#include "report/course_report_job.h"
#include "runner_fixture.h"
#include "world/course_file.h"

namespace robotsim::testing {
namespace {

const std::string kCourse = std::string(ROBOTSIM_CHALLENGES) + "/first-steps.course";

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class FoldedReportTest : public RunnerFixture {
  protected:
    // A generated class of this many hand-ins, and one file that is no hand-in.
    std::string MakeClass(int count) {
        const std::filesystem::path hands = folder / "hand-ins";
        const std::string command = std::string(ROBOTSIM_CHALLENGES) + "/../bench/make-hand-ins " +
                                    std::to_string(count) + " '" + hands.string() + "'";
        EXPECT_EQ(std::system(command.c_str()), 0);
        std::ofstream(hands / "broken.hand-in") << "not a hand-in\n";
        return hands.string();
    }

    // The page made of the whole class at once, as the page's grading makes it.
    static std::string WholeClassPage(const std::string& hands) {
        auto course = std::make_shared<const Course>(LoadCourseFile(kCourse));
        HandInStream stream(*course, {hands});
        CourseReportJob job(course, stream.Next(stream.Count()), 4);
        job.Run();
        return job.Page().value_or("");
    }
};

// 701 learners: two groups of the runner's, so that rows, anchors, mistakes and hard boards
// are numbered and counted across the groups' seam.
TEST_F(FoldedReportTest, PageIsTheWholeClassPageByteForByte) {
    const std::string hands = MakeClass(700);
    const std::string page = (folder / "report.html").string();
    EXPECT_EQ(Run({"--course", kCourse, "--hand-ins", hands, "--report", page, "--format", "csv",
                   "--jobs", "4"}),
              3)
        << err.str();
    const std::string written = ReadAll(page);
    const std::string whole = WholeClassPage(hands);
    ASSERT_NE(whole.find("A class this large is folded"), std::string::npos);
    ASSERT_NE(whole.find("id=\"l1-program-699\""), std::string::npos);
    EXPECT_TRUE(written == whole) << "the folded page differs; sizes " << written.size() << " and "
                                  << whole.size();
    // Nothing is left beside the page.
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files += entry.path().filename() == "hand-ins" ? 0 : 1;
    EXPECT_EQ(files, 1);
}

// A page that cannot be written is said, and the grades are still all written.
TEST_F(FoldedReportTest, UnwritablePageIsSaidAfterTheGrades) {
    const std::string hands = MakeClass(400);
    const std::string page = (folder / "no-folder" / "report.html").string();
    EXPECT_EQ(Run({"--course", kCourse, "--hand-ins", hands, "--report", page, "--format", "csv"}),
              1);
    EXPECT_NE(err.str().find("Cannot write file"), std::string::npos) << err.str();
    EXPECT_NE(out.str().find("Learner 399"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(page));
}

}  // namespace
}  // namespace robotsim::testing
