#include "engine/core/run_static.h"

namespace engine::detail {

namespace {
// Newest first. A plain pointer is constant-initialised, so fields made during static
// initialisation in any order find it ready.
RunStaticBase* gNewest = nullptr;  // process-wide: the list of every RunStatic, which they keep themselves
}  // namespace

RunStaticBase::RunStaticBase() : next_(gNewest) {
  if (next_) next_->prev_ = this;
  gNewest = this;
}

RunStaticBase::~RunStaticBase() {
  if (prev_) prev_->next_ = next_;
  if (next_) next_->prev_ = prev_;
  if (gNewest == this) gNewest = next_;
}

void RunStaticBase::ResetAll() {
  for (RunStaticBase* field = gNewest; field; field = field->next_) field->Reset();
}

int RunStaticBase::Count() {
  int count = 0;
  for (const RunStaticBase* field = gNewest; field; field = field->next_) ++count;
  return count;
}

}  // namespace engine::detail
