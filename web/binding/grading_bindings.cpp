// The page's grading of a course's hand-ins through embind, in a module of its own that only
// the grading worker loads.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

#include "js_types.h"
#include "runtime/translation.h"
#include "web_grading.h"

namespace robotsim {
namespace {

// A course's hand-ins graded into the teacher's page, given a group at a time as the worker
// reads them; files and each group are name, text, ...
class HandInGrading {
  public:
    HandInGrading(const std::string& file, const std::string& text, const JsStrings& files)
        : grading_(file, text, emscripten::vecFromJSArray<std::string>(files)) {}

    // The course's error, or "" when it could be read.
    std::string Error() const { return grading_.Error(); }
    // A group of hand-ins, name, text, ..., each read into its hand-in at once.
    void Add(const JsStrings& handIns) {
        grading_.Add(emscripten::vecFromJSArray<std::string>(handIns));
    }
    // Every hand-in added graded; the page's pictures are left as their pixels.
    JsGrading Grade(const JsBoardsProgress& progress) {
        const WebGrading grading =
            grading_.Grade([&progress](std::int64_t done, std::int64_t boards) {
                progress(static_cast<double>(done), static_cast<double>(boards));
            });
        emscripten::val result = emscripten::val::object();
        result.set("error", grading.Error);
        result.set("page", grading.Page);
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
        .function("Add", &HandInGrading::Add)
        .function("Grade", &HandInGrading::Grade);
}

}  // namespace robotsim
