#pragma once
// The player's consent to personal data being used: whether ads may be personalised and play may
// be measured, one answer for both. Until the player has answered, and whenever the answer is no,
// neither happens; declining changes nothing else of the game. The answer is asked once, at the end
// of the first start-up (the common UI layer's consent dialog), stored, and can be changed later
// from the settings panel. A scripted run may answer it for the run (`--consent yes|no`) without
// storing anything. Class-level: the state is the run's (reset at run end).
#include <optional>
#include <string_view>

#include "engine/core/action.h"

namespace framework {

/// Where an answer came from, as the trace names it.
enum class ConsentSource {
  Stored,       ///< "stored": the player's earlier answer
  CommandLine,  ///< "command line": the run's own answer, never stored
  Dialog,       ///< "dialog": the question at the first start
  Settings,     ///< "settings": the settings panel's privacy row
};

std::string_view ConsentSourceName(ConsentSource source);

class Consent {
 public:
  Consent() = delete;

  /// The run's own answer (`--consent yes|no`), which stands in for the stored one and is not
  /// stored; none (`--consent ask`): the stored answer, asked for while there is none.
  static void SetRunAnswer(std::optional<bool> granted);

  /// Ads may be personalised and play measured: the run's answer, else the stored one; false
  /// while nobody has answered.
  static bool Granted();
  /// Nobody has answered: the start-up asks.
  static bool NeedsAsking();
  /// Stores the player's answer (it replaces a run's own answer for the rest of the run), traces
  /// `consent` and tells the listeners when the answer changed.
  static void Answer(bool granted, ConsentSource source);
  /// Traces the answer the run starts with (stored or the run's own); nothing while unanswered.
  static void TraceStartingAnswer();

  /// Raised with the new answer whenever it changes (an answer equal to the last one raises
  /// nothing).
  static engine::Action<bool>& Changed();
};

}  // namespace framework
