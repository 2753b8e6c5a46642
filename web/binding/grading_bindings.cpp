// The page's grading of a course's hand-ins through embind, in a module of its own that only
// the grading worker loads.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "js_types.h"
#include "report/report_spools.h"
#include "runtime/translation.h"
#include "web_grading.h"

namespace robotsim {
namespace {

// A large report's parts kept by the worker's script, out of the module's memory.
class JsSpools final : public ReportSpools {
  public:
    explicit JsSpools(JsReportSpools spools) : spools_(std::move(spools)) {}

    std::size_t NewSpool() override {
        return static_cast<std::size_t>(spools_.call<double>("NewSpool"));
    }
    void Spool(std::size_t spool, std::string_view bytes) override {
        spools_.call<void>("Spool", static_cast<double>(spool), std::string(bytes));
    }
    void Page(std::string_view bytes) override { spools_.call<void>("Page", std::string(bytes)); }
    void PageSpool(std::size_t spool) override {
        spools_.call<void>("PageSpool", static_cast<double>(spool));
    }
    void Commit() override { spools_.call<void>("Commit"); }

  private:
    JsReportSpools spools_;
};

// A hand-in's file as the worker read it.
HandInText TextOf(const emscripten::val& file) {
    return HandInText{file["name"].as<std::string>(), file["text"].as<std::string>(),
                      file["unreadable"].as<bool>()};
}

// A course's hand-ins graded into the teacher's page; files are name, text, ...
class HandInGrading {
  public:
    HandInGrading(const std::string& file, const std::string& text, const JsStrings& files)
        : grading_(file, text, emscripten::vecFromJSArray<std::string>(files)) {}

    // The course's error, or "" when it could be read.
    std::string Error() const { return grading_.Error(); }
    // A group of the hand-ins to grade, read a first time to know each learner's newest:
    // given every hand-in so in order, the grading reads each only once more.
    void Survey(const JsHandInFiles& group) {
        std::vector<HandInText> texts;
        const auto count = group["length"].as<std::size_t>();
        for (std::size_t k = 0; k < count; ++k)
            texts.push_back(TextOf(group[k]));
        grading_.Survey(texts);
    }
    // The count hand-ins, each read when asked for (once to know each learner's newest, where
    // they were not surveyed, then as its group is graded), a group at a time; a large class's
    // page goes to the spools, a small one's is given back. Its pictures are left as their
    // pixels.
    JsGrading Grade(double count, const JsHandInReader& read, const JsReportSpools& spools,
                    const JsBoardsProgress& progress) {
        const HandInTexts handIns{static_cast<std::size_t>(count), [&read](std::size_t hand) {
                                      return TextOf(read(static_cast<double>(hand)));
                                  }};
        const WebGrading grading = grading_.Grade(
            handIns, [&spools] { return std::make_unique<JsSpools>(spools); },
            [&progress](std::int64_t done, std::int64_t boards) {
                progress(static_cast<double>(done), static_cast<double>(boards));
            });
        emscripten::val result = emscripten::val::object();
        result.set("error", grading.Error);
        result.set("page", grading.Page);
        result.set("spooled", grading.Spooled);
        result.set("boards", static_cast<double>(grading.Boards));
        return result;
    }

  private:
    WebHandInGrading grading_;
};

}  // namespace

EMSCRIPTEN_BINDINGS(robotsim_grading) {
    emscripten::class_<HandInGrading>("HandInGrading")
        .constructor<std::string, std::string, JsStrings>()
        .function("Error", &HandInGrading::Error)
        .function("Survey", &HandInGrading::Survey)
        .function("Grade", &HandInGrading::Grade);
}

}  // namespace robotsim
