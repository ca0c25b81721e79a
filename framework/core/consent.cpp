/*
 * Keeps one yes/no answer in two places, a run answer in memory and a stored preference, and lets
 * the run answer win whenever both exist. Answer moves the decision to the preference and then
 * raises the change event. SetRunAnswer raises nothing and traces nothing, so it has to come
 * before TraceStartingAnswer to be traced.
 */
#include "framework/core/consent.h"

#include "engine/core/run_static.h"
#include "engine/core/trace.h"
#include "framework/core/preferences_manager.h"

namespace framework {

namespace {

struct ConsentState {
  std::optional<bool> runAnswer;
  engine::Action<bool> changed;
};

ConsentState& ConsentStatics() {
  static engine::RunStatic<ConsentState> state;
  return *state;
}

void TraceAnswer(bool granted, ConsentSource source) {
  engine::TraceEvent("consent").Bool("granted", granted).Str("source", ConsentSourceName(source)).Emit();
}

}  // namespace

std::string_view ConsentSourceName(ConsentSource source) {
  switch (source) {
    case ConsentSource::Stored: return "stored";
    case ConsentSource::CommandLine: return "command line";
    case ConsentSource::Dialog: return "dialog";
    case ConsentSource::Settings: return "settings";
  }
  return "stored";
}

void Consent::SetRunAnswer(std::optional<bool> granted) { ConsentStatics().runAnswer = granted; }

bool Consent::Granted() {
  if (ConsentStatics().runAnswer) return *ConsentStatics().runAnswer;
  return PreferencesManager::PrivacyConsent().value_or(false);
}

bool Consent::NeedsAsking() { return !ConsentStatics().runAnswer && !PreferencesManager::PrivacyConsent(); }

void Consent::Answer(bool granted, ConsentSource source) {
  // Taken before either place is written, since the old answer is lost afterwards. Unanswered
  // reads as false, so a first "no" raises nothing.
  const bool before = Granted();
  // Left set, the run answer would go on hiding the new preference from Granted, also for
  // listeners that call it.
  ConsentStatics().runAnswer.reset();
  PreferencesManager::SetPrivacyConsent(granted);
  TraceAnswer(granted, source);
  if (granted != before) ConsentStatics().changed.Invoke(granted);
}

void Consent::TraceStartingAnswer() {
  if (ConsentStatics().runAnswer)
    TraceAnswer(*ConsentStatics().runAnswer, ConsentSource::CommandLine);
  else if (const std::optional<bool> stored = PreferencesManager::PrivacyConsent())
    TraceAnswer(*stored, ConsentSource::Stored);
}

engine::Action<bool>& Consent::Changed() { return ConsentStatics().changed; }

}  // namespace framework
