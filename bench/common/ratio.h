#pragma once
// Shared by every benchmark: times "ours" against a baseline in the same run, interleaved so that
// machine noise hits both alike, and prints "ratio NAME VALUE" (ours / baseline, median of rounds).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace bench {

struct RatioResult {
  double oursSeconds = 0.0;      ///< median time of one round of ours
  double baselineSeconds = 0.0;  ///< median time of one round of the baseline
  double ratio = 0.0;
};

inline double TimeOnce(const std::function<void()>& fn) {
  auto t0 = std::chrono::steady_clock::now();
  fn();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

inline double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

/// Median seconds of one round of each side: `rounds` rounds (after one warm-up each), the sides
/// interleaved in every round so that machine noise hits them alike.
inline std::vector<double> MedianTimes(const std::vector<std::function<void()>>& sides, int rounds = 15) {
  for (const auto& side : sides) side();
  std::vector<std::vector<double>> times(sides.size());
  for (int i = 0; i < rounds; ++i)
    for (size_t s = 0; s < sides.size(); ++s) times[s].push_back(TimeOnce(sides[s]));
  std::vector<double> medians;
  for (auto& t : times) medians.push_back(Median(std::move(t)));
  return medians;
}

/// Prints the ratio line plus the absolute medians for the record.
inline RatioResult PrintRatio(const char* name, double oursSeconds, double baselineSeconds) {
  RatioResult r{oursSeconds, baselineSeconds, baselineSeconds > 0.0 ? oursSeconds / baselineSeconds : 0.0};
  std::printf("# %s: ours %.3f ms, baseline %.3f ms per round\n", name, r.oursSeconds * 1e3,
              r.baselineSeconds * 1e3);
  std::printf("ratio %s %.3f\n", name, r.ratio);
  std::fflush(stdout);
  return r;
}

inline RatioResult CompareRatio(const char* name, const std::function<void()>& ours,
                                const std::function<void()>& baseline, int rounds = 15) {
  const std::vector<double> t = MedianTimes({ours, baseline}, rounds);
  return PrintRatio(name, t[0], t[1]);
}

}  // namespace bench
