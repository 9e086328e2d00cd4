// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// What keeping a click to be undone costs: the same random clicks run through
// the bare operations and through TCity::Perform, alternating rounds so that a noisy
// machine hurts both alike, then undone and redone; and the heap that the
// history holds per step.
//   history-step [--rounds N]

#include "support/RandomClicks.h"
#include "tally/City.h"
#include "tally/SilentDisplay.h"

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Serves both as the number of clicks generated and as the divisor in NanosecondsPerStep.
constexpr int StepsPerRound = 100'000;

// Times the whole run once and divides, so that reading the clock adds next to nothing to a step:
// a run of 5 ms comes out as 50 ns.
template <typename Run> double NanosecondsPerStep(Run run)
{
  const auto start = std::chrono::steady_clock::now();
  run();
  const std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - start;
  return took.count() / StepsPerRound;
}

// Sorts its own copy, so the caller's order stays. Needs at least one value; of an even number it
// takes the upper middle one, the third smallest of four.
double Median(std::vector<double> values)
{
  std::ranges::sort(values);
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char* argv[])
{
  int rounds = 21;
  if (argc == 3 && std::strcmp(argv[1], "--rounds") == 0) {
    // atoi gives 0 for text that is no number; the floor of 1 keeps the medians from being taken
    // of nothing.
    rounds = std::max(1, std::atoi(argv[2]));
  }
  // Drawn once, outside the timing, so that every round replays the same clicks.
  const std::vector<TStep> clicks = RandomClicks(7, StepsPerRound);
  TSilentDisplay display;
  std::vector<double> bare;
  std::vector<double> kept;
  std::vector<double> undone;
  std::vector<double> redone;
  std::size_t heapPerStep = 0;

  for (int round = 0; round < rounds; ++round) {
    TCityTally bareTally;
    bare.push_back(NanosecondsPerStep([&] {
      for (const TStep& step : clicks) {
        RunStep(bareTally, display, step);
      }
    }));

    TCity city;
    const TTallyHistory& history = city.History();
    // Bytes malloc has handed out, read outside the timed run; the growth by line's end of that
    // run is put down to the history.
    const std::size_t heapBefore = mallinfo2().uordblks;
    kept.push_back(NanosecondsPerStep([&] {
      for (const TStep& step : clicks) {
        city.Perform(display, step);
      }
    }));
    // Read before anything is undone. The floor of 1 avoids dividing by zero when no step was
    // kept; each round overwrites the figure, so the last one is printed.
    heapPerStep = (mallinfo2().uordblks - heapBefore) / std::max<std::size_t>(1, history.UndoCount());
    const std::size_t steps = history.UndoCount();
    undone.push_back(NanosecondsPerStep([&] {
      for (std::size_t step = 0; step < steps; ++step) {
        city.Undo(display);
      }
    }));
    redone.push_back(NanosecondsPerStep([&] {
      for (std::size_t step = 0; step < steps; ++step) {
        city.Redo(display);
      }
    }));
  }

  std::printf("%d rounds of %d random clicks, medians per click:\n", rounds, StepsPerRound);
  std::printf("  bare operation      %8.1f ns\n", Median(bare));
  // The ratio is of the two medians, not a median of each round's ratio.
  std::printf("  kept for undo       %8.1f ns  (%.2fx)\n", Median(kept), Median(kept) / Median(bare));
  std::printf("  undo                %8.1f ns\n", Median(undone));
  std::printf("  redo                %8.1f ns\n", Median(redone));
  std::printf("history: %zu bytes a step (an entry is %zu), at most %zu steps: %.1f MiB\n", heapPerStep,
              sizeof(TTallyHistory::TEntry), TTallyHistory::Depth,
              static_cast<double>(heapPerStep * TTallyHistory::Depth) / (1024.0 * 1024.0));
  return 0;
}
