#pragma once
// The screen's shape class, for layouts designed for one shape: the ratio of the longer screen
// side to the shorter one, computed on first use (so layouts made before any device query see
// it) and kept for the run.
namespace framework::ScreenRatio {

/// Longer side over shorter side; 0 for a screen without size.
float Value();
/// 1.7 <= ratio < 1.9 (a 16:9 phone).
bool StandardScreen();
/// ratio >= 1.9 (a tall phone).
bool GalaxyScreen();
/// 1.45 <= ratio < 1.7 (a wide tablet).
bool GalaxyTabScreen();
/// 0 < ratio < 1.45 (a square tablet).
bool IpadScreen();
/// Forgets the ratio; the next use computes it again.
void Reset();

}  // namespace framework::ScreenRatio
