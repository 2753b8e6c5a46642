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

// A course's hand-ins graded into the teacher's page; files and handIns are name, text, ...,
// and the page's pictures are left as their pixels.
JsGrading GradeHandIns(const std::string& file, const std::string& text, const JsStrings& files,
                       const JsStrings& handIns, const JsBoardsProgress& progress) {
    const WebGrading grading =
        GradeHandInsPage(file, text, emscripten::vecFromJSArray<std::string>(files),
                         emscripten::vecFromJSArray<std::string>(handIns),
                         [&progress](std::int64_t done, std::int64_t boards) {
                             progress(static_cast<double>(done), static_cast<double>(boards));
                         });
    emscripten::val result = emscripten::val::object();
    result.set("error", grading.Error);
    result.set("page", grading.Page);
    result.set("boards", static_cast<double>(grading.Boards));
    return result;
}

}  // namespace

EMSCRIPTEN_BINDINGS(robotsim_grading) {
    emscripten::function("GradeHandIns", &GradeHandIns);
}

}  // namespace robotsim
