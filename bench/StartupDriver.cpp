// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Measures how long Qt programs take from their start to the first paint of
// their window, and how much memory they hold by then, against a baseline
// program, taking turns so that a noisy machine hurts all of them alike.
//   startup-driver [--runs N] PROGRAM... BASELINE
//
// Qt reports each flush of a painted window on the "qt.widgets.painting"
// logging category; the first flush is the first paint. The program is
// stopped 300 ms later, and its peak resident memory taken from the kernel.

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Sample {
  double milliseconds = 0;
  long peakKibibytes = 0;
};

std::optional<Sample> MeasureOnce(const char* program)
{
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) {
    return std::nullopt;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);

  // Qt 6.4 says the flush as information, Qt 6.8 as a debug message.
  std::vector<std::string> variables{"QT_LOGGING_RULES=qt.widgets.painting=true"};
  for (char** variable = environ; *variable != nullptr; ++variable) {
    if (std::strncmp(*variable, "QT_LOGGING_RULES=", 17) != 0) {
      variables.emplace_back(*variable);
    }
  }
  std::vector<char*> environment;
  environment.reserve(variables.size() + 1);
  for (std::string& variable : variables) {
    environment.push_back(variable.data());
  }
  environment.push_back(nullptr);
  std::vector<char*> arguments{const_cast<char*>(program), nullptr};

  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  const int spawned = posix_spawn(&child, program, &actions, nullptr, arguments.data(), environment.data());
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);
  if (spawned != 0) {
    close(pipeEnds[0]);
    return std::nullopt;
  }

  std::string pending;
  bool painted = false;
  char buffer[4096];
  std::chrono::steady_clock::time_point paintedAt;
  while (!painted) {
    const ssize_t count = read(pipeEnds[0], buffer, sizeof buffer);
    if (count <= 0) {
      break;
    }
    pending.append(buffer, static_cast<std::size_t>(count));
    if (pending.find("qt.widgets.painting: Flushing QRegion") != std::string::npos) {
      paintedAt = std::chrono::steady_clock::now();
      painted = true;
    }
    pending.erase(0, pending.size() > 64 ? pending.size() - 64 : 0);
  }
  // Work deferred until after the first paint still counts in the peak memory.
  if (painted) {
    usleep(300 * 1000);
  }
  close(pipeEnds[0]);
  kill(child, SIGKILL);
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  if (!painted) {
    return std::nullopt;
  }
  return Sample{std::chrono::duration<double, std::milli>(paintedAt - start).count(), usage.ru_maxrss};
}

template <typename Value> double Median(std::vector<Value> values)
{
  std::ranges::sort(values);
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? double(values[middle])
                                : (double(values[middle - 1]) + double(values[middle])) / 2;
}

}  // namespace

int main(int argc, char* argv[])
{
  int runs = 40;
  int first = 1;
  if (argc > 2 && std::strcmp(argv[1], "--runs") == 0) {
    runs = std::atoi(argv[2]);
    first = 3;
  }
  if (argc - first < 2 || runs < 1) {
    std::fprintf(stderr, "usage: startup-driver [--runs N] PROGRAM... BASELINE\n");
    return 2;
  }
  const std::vector<const char*> programs(argv + first, argv + argc);
  const std::size_t count = programs.size();

  std::vector<std::vector<double>> times(count);
  std::vector<std::vector<long>> peaks(count);
  const int warmUp = 3;
  for (int run = 0; run < warmUp + runs; ++run) {
    // Each run starts with another of them.
    for (std::size_t turn = 0; turn < count; ++turn) {
      const std::size_t which = (std::size_t(run) + turn) % count;
      const std::optional<Sample> sample = MeasureOnce(programs[which]);
      if (!sample) {
        std::fprintf(stderr, "startup-driver: %s never painted its window\n", programs[which]);
        return 1;
      }
      if (run >= warmUp) {
        times[which].push_back(sample->milliseconds);
        peaks[which].push_back(sample->peakKibibytes);
      }
    }
  }

  const double baselineTime = Median(times.back());
  const double baselinePeak = Median(peaks.back());
  std::printf("%d runs each, alternating, medians\n", runs);
  std::printf("%-12s %10s %14s %8s %8s\n", "", "first paint", "peak memory", "ratio", "ratio");
  for (std::size_t which = 0; which < count; ++which) {
    const double time = Median(times[which]);
    const double peak = Median(peaks[which]);
    std::printf("%-12s %8.1f ms %10.0f KiB %7.2fx %7.2fx  %s\n", which + 1 == count ? "baseline" : "program",
                time, peak, time / baselineTime, peak / baselinePeak, programs[which]);
  }
  return 0;
}
