#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "runner/runner_main.h"

namespace robotsim::testing {

// What the runner's tests share: a folder of the test's own for the files it writes, and the
// runner run in-process with its two streams kept.
class RunnerFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = std::filesystem::path(::testing::TempDir()) /
                 ("runner-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::string Write(const std::string& name, const std::string& text) {
        const std::filesystem::path path = folder / name;
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }
    int Run(std::vector<std::string> args) {
        out.str("");
        err.str("");
        return RunnerMain(args, out, err);
    }

    std::filesystem::path folder;
    std::ostringstream out;
    std::ostringstream err;
};

}  // namespace robotsim::testing
