/*
 * Checks a list of components that keeps its order and marks each member with the serial number of
 * the list it is in. Join and Leave go by that mark, so the tests look at both the list's content
 * and how two lists treat one member. Members that are destroyed leave a gap, which stays until
 * Compact removes it.
 */
#include "engine/core/system_members.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/engine_test_context.h"

namespace engine::test {
namespace {

class Member : public Component {
 public:
  // The serial of the list that holds this member, or 0 for none. The list writes it, through the
  // pointer given as template argument.
  uint64_t listedIn = 0;
};

using Members = SystemMembers<Member, &Member::listedIn>;

class SystemMembersTest : public ::testing::Test {
 protected:
  Member& Make(const std::string& name) { return *ctx.Spawn(name).AddComponent<Member>(); }
  static std::vector<std::string> Names(const Members& list) {
    std::vector<std::string> out;
    // A slot can be null once its member is destroyed, so it is tested before the name is read.
    for (size_t i = 0; i < list.Size(); ++i) out.push_back(list[i] ? list[i]->Name() : "(gone)");
    return out;
  }
  EngineTestContext ctx;
  Members list{NewSystemSerial()};
};

TEST_F(SystemMembersTest, AMemberIsListedOnceAndRejoinsAtTheEnd) {
  Member& a = Make("A");
  Member& b = Make("B");
  list.Join(a);
  list.Join(b);
  list.Join(a);
  EXPECT_EQ(Names(list), (std::vector<std::string>{"A", "B"})) << "a second join lists nothing";
  list.Leave(a);
  EXPECT_EQ(a.listedIn, 0u);
  list.Join(a);
  EXPECT_EQ(Names(list), (std::vector<std::string>{"B", "A"}));
}

TEST_F(SystemMembersTest, ALaterSystemListsAMemberAfresh) {
  Member& a = Make("A");
  list.Join(a);
  Members later{NewSystemSerial()};
  // The member still carries the first list's serial. It differs from this one's, so the join
  // counts as new and replaces the mark.
  later.Join(a);
  EXPECT_EQ(Names(later), (std::vector<std::string>{"A"})) << "the mark of an ended system does not count";
  // The mark now belongs to the other list, so leaving this one must not set it to 0, or the next
  // join would list A twice.
  list.Leave(a);
  EXPECT_EQ(Names(later), (std::vector<std::string>{"A"})) << "leaving another list keeps this one's mark";
  later.Join(a);
  EXPECT_EQ(later.Size(), 1u);
}

TEST_F(SystemMembersTest, GoneMembersReadAsNullUntilDroppedAndTheOrderHolds) {
  Member& a = Make("A");
  Member& b = Make("B");
  Member& c = Make("C");
  for (Member* m : {&a, &b, &c}) list.Join(*m);
  ctx.Rt().Destroy(&b.Owner());
  // After this step B is really gone. Its slot stays, so C keeps its index until Compact closes
  // the gap.
  ctx.Step();
  EXPECT_EQ(Names(list), (std::vector<std::string>{"A", "(gone)", "C"}));
  list.Compact();
  EXPECT_EQ(Names(list), (std::vector<std::string>{"A", "C"}));
}

TEST_F(SystemMembersTest, RetainVisitsMembersThatJoinOnTheWayAndUnlistsTheRejected) {
  Member& a = Make("A");
  Member& b = Make("B");
  Member& late = Make("Late");
  list.Join(a);
  list.Join(b);
  std::vector<std::string> visited;
  // The list grows during its own walk: Late joins while A is visited and still gets its turn in
  // the same pass. Returning false for B takes it out and clears its mark, without which the later
  // join would be ignored.
  list.Retain([&](Member& m) {
    visited.push_back(m.Name());
    if (&m == &a) list.Join(late);
    return &m != &b;
  });
  EXPECT_EQ(visited, (std::vector<std::string>{"A", "B", "Late"}));
  EXPECT_EQ(Names(list), (std::vector<std::string>{"A", "Late"}));
  list.Join(b);
  EXPECT_EQ(Names(list), (std::vector<std::string>{"A", "Late", "B"})) << "a rejected member may join again";
}

// Zero is the mark of a member in no list, so it can never be a serial. A repeated serial would
// let an old mark pass for membership in a new list.
TEST(SystemSerial, NeverZeroAndNeverRepeated) {
  const uint64_t first = NewSystemSerial();
  const uint64_t second = NewSystemSerial();
  EXPECT_NE(first, 0u);
  EXPECT_GT(second, first);
}

}  // namespace
}  // namespace engine::test
