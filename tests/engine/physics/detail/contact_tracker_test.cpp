/*
 * Feeds hand-written contact reports to a ContactTracker, with no physics world, and checks the
 * events that come out. A step is a round of Report() calls closed by Finish(out), which compares
 * the touching pairs with those of the round before and yields Enter, Stay or Exit. Drop(id, out)
 * ends the pairs of one body between rounds.
 */
#include "engine/physics/detail/contact_tracker.h"

#include <gtest/gtest.h>

namespace engine::detail {
namespace {

BodyId Id(uint32_t index) { return {index, 1}; }

TEST(ContactTracker, PairsComeInKeyOrderWithLowerSlotFirstAndFlippedNormals) {
  ContactTracker t;
  // Reported first and as (5,2), this pair comes out second and as (2,5). Swapping the sides
  // negates the normal and the relative velocity.
  t.Report() = {.a = Id(5), .b = Id(2), .normal = {0, 1, 0}, .relativeVelocity = {1, 0, 0}};
  t.Report() = {.a = Id(1), .b = Id(3)};
  std::vector<ContactEvent> out;
  t.Finish(out);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].a, Id(1));
  EXPECT_EQ(out[1].a, Id(2));
  EXPECT_EQ(out[1].b, Id(5));
  EXPECT_EQ(out[1].normal, (Vector3{0, -1, 0}));
  EXPECT_EQ(out[1].relativeVelocity, (Vector3{-1, 0, 0}));
}

TEST(ContactTracker, DuplicateReportsOfAPairCountOnce) {
  ContactTracker t;
  t.Report() = {.a = Id(1), .b = Id(2)};
  t.Report() = {.a = Id(2), .b = Id(1)};
  std::vector<ContactEvent> out;
  t.Finish(out);
  EXPECT_EQ(out.size(), 1u);
  EXPECT_EQ(t.TouchingCount(), 1u);
}

TEST(ContactTracker, PhasesFollowTouchesAcrossSteps) {
  // Per step: whether pair (1,2) touches; expected phase letter.
  const struct {
    bool touches;
    // The empty fourth round follows an exit, so the exit must not repeat, and the next touch is
    // an enter again.
    const char* phase;
  } steps[] = {{true, "E"}, {true, "S"}, {false, "X"}, {false, ""}, {true, "E"}};
  ContactTracker t;
  for (const auto& s : steps) {
    if (s.touches) t.Report() = {.trigger = true, .a = Id(1), .b = Id(2)};
    std::vector<ContactEvent> out;
    t.Finish(out);
    std::string seen;
    for (const ContactEvent& e : out) {
      seen += e.phase == ContactPhase::Enter ? "E" : e.phase == ContactPhase::Stay ? "S" : "X";
      EXPECT_TRUE(e.trigger) << "an exit keeps the trigger flag of its pair";
    }
    EXPECT_EQ(seen, s.phase);
  }
}

TEST(ContactTracker, DropEndsOnlyThePairsOfThatBody) {
  ContactTracker t;
  t.Report() = {.a = Id(1), .b = Id(2)};
  t.Report() = {.a = Id(2), .b = Id(3)};
  t.Report() = {.a = Id(3), .b = Id(4)};
  std::vector<ContactEvent> out;
  t.Finish(out);
  // Clears the three enters, so that the count below covers only what Drop adds.
  out.clear();
  t.Drop(Id(2), out);
  ASSERT_EQ(out.size(), 2u);
  for (const ContactEvent& e : out) EXPECT_EQ(e.phase, ContactPhase::Exit);
  EXPECT_EQ(t.TouchingCount(), 1u);
  out.clear();
  t.Report() = {.a = Id(3), .b = Id(4)};
  t.Finish(out);
  ASSERT_EQ(out.size(), 1u) << "no second exit for dropped pairs";
  EXPECT_EQ(out[0].phase, ContactPhase::Stay);
}

}  // namespace
}  // namespace engine::detail
