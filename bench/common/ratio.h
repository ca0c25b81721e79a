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

/// Runs both sides `rounds` times (after one warm-up each) and prints the ratio line plus the
/// absolute medians for the record.
inline RatioResult CompareRatio(const char* name, const std::function<void()>& ours,
                                const std::function<void()>& baseline, int rounds = 15) {
  ours();
  baseline();
  std::vector<double> a, b;
  for (int i = 0; i < rounds; ++i) {
    a.push_back(TimeOnce(ours));
    b.push_back(TimeOnce(baseline));
  }
  RatioResult r{Median(a), Median(b), 0.0};
  r.ratio = r.baselineSeconds > 0.0 ? r.oursSeconds / r.baselineSeconds : 0.0;
  std::printf("# %s: ours %.3f ms, baseline %.3f ms per round\n", name, r.oursSeconds * 1e3,
              r.baselineSeconds * 1e3);
  std::printf("ratio %s %.3f\n", name, r.ratio);
  std::fflush(stdout);
  return r;
}

}  // namespace bench
