// SPDX-License-Identifier: GPL-3.0-or-later
// How long the child waits for the result window: from the key press that ends the table to the
// result window shown, with a record of 100,000 runs on disk against an empty one, in turns in
// the same run. Each sample is a new quorvel_result_wait, which runs the drill's windows as the
// program does and times that wait itself (see result_wait_main.cpp); a new program each time,
// since the record is read by a program whose heap has not yet grown to hold it. The long
// record is laid anew before each sample, so every sample adds its run to 100,000.
// record_to_empty is their ratio, extra_ms the time the long record adds.
//
// The windows are offscreen unless QT_QPA_PLATFORM says otherwise; on an X server (xcb) the
// window's map is part of the wait. Point TMPDIR at the disk the record is kept on.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "record_files.h"

extern char** environ;

namespace {

using namespace quorvel;

constexpr int kRuns = 100'000;

// quorvel_result_wait, beside this program.
std::filesystem::path ResultWaitProgram() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "quorvel_result_wait";
}

// One sample: the seconds quorvel_result_wait reports for `record`.
double WaitForResultWindow(const std::filesystem::path& record) {
    int out[2];
    if (::pipe(out) != 0) throw std::runtime_error("no pipe for quorvel_result_wait");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const std::string program = ResultWaitProgram().string(), file = record.string();
    char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(file.c_str()), nullptr};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    std::string text;
    char buffer[64];
    for (ssize_t got; spawned == 0 && (got = ::read(out[0], buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(out[0]);
    int status = 0;
    if (spawned != 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0 || text.empty()) {
        throw std::runtime_error("quorvel_result_wait gave no time for " + file);
    }
    return std::stod(text) / 1000;
}

void ResultWindowWith100000RunsAgainstEmpty(benchmark::State& state) {
    bench::EmptyAndLongRecords records(kRuns);
    const std::filesystem::path laid = records.folder.Path() / "runs-100000.csv";
    try {
        std::filesystem::copy_file(records.longFile, laid);
        bench::CompareSamplesWithEmpty(
            state,
            [&] {
                std::filesystem::remove(records.emptyFile);
                return WaitForResultWindow(records.emptyFile);
            },
            [&] {
                std::filesystem::copy_file(laid, records.longFile,
                                           std::filesystem::copy_options::overwrite_existing);
                return WaitForResultWindow(records.longFile);
            });
    } catch (const std::exception& failure) {
        return state.SkipWithError(failure.what());
    }
    state.counters["runs"] = kRuns;
}
BENCHMARK(ResultWindowWith100000RunsAgainstEmpty)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
