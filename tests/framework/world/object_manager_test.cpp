/*
 * Exercises an object pool keyed by object name: pulling takes the oldest waiting copy or makes a
 * new one, and pushing deactivates an object and files it under its name's group. The fixture
 * spawns one manager and a "Coin" template with a child, and looks straight into the shared pool
 * to count what is waiting. Timed pushes are tested against both game time and real time. A
 * manager must be live for pulls to work, so the last test destroys it and expects a warning.
 */
#include "framework/world/object_manager.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/setup/engine_setup.h"
#include "framework/register_framework.h"
#include "tests/support/engine_test_context.h"

namespace framework {
namespace {

using engine::GameObject;

class ObjectManagerTest : public ::testing::Test {
 protected:
  // The pool is a RunStatic: it is empty again when the test's run ends.
  static void SetUpTestSuite() { engine::EngineSetup::Register(RegisterFramework); }

  ObjectManagerTest()
      : manager(*ctx.Spawn("Managers").AddComponent<ObjectManager>()), original(ctx.Spawn("Coin")) {
    ctx.Spawn("Child", &original.GetTransform());
  }

  // Works only for a name that already has a group, since at() throws for an unknown one. A test
  // has to pull, push or make a template first.
  std::vector<engine::Ref<GameObject>>& Waiting(const std::string& name) {
    return ObjectManager::objectPool->at(name).Instaces;
  }
  GameObject* Group(const std::string& name) { return ObjectManager::objectPool->at(name).Parent.Get(); }

  // Declared before the two references because members are set up in this order, and both come
  // from objects spawned in this context.
  engine::test::EngineTestContext ctx;
  ObjectManager& manager;
  GameObject& original;
};

TEST_F(ObjectManagerTest, FirstPullMakesAGroupOfTwoAndHandsOutTheOldest) {
  // The first pull for a name makes two copies and hands out one, which leaves the single waiting
  // object checked below.
  GameObject* pulled = ObjectManager::Pull(original);
  ASSERT_NE(pulled, nullptr);
  EXPECT_NE(pulled, &original);
  EXPECT_EQ(pulled->Name(), "Coin") << "a copy keeps the template's name so it finds its pool again";
  EXPECT_FALSE(pulled->ActiveSelf()) << "the caller activates";
  EXPECT_EQ(pulled->GetTransform().Parent()->Owner().Name(), "Coin") << "it stays under its group";
  EXPECT_EQ(Group("Coin")->GetTransform().Parent(), &manager.GetTransform());
  ASSERT_EQ(Waiting("Coin").size(), 1u);
  EXPECT_EQ(pulled->GetTransform().ChildCount(), 1) << "the whole tree is copied";

  GameObject* second = ObjectManager::Pull(original);
  EXPECT_TRUE(Waiting("Coin").empty());
  GameObject* fresh = ObjectManager::Pull(original);
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh, second);
  EXPECT_EQ(fresh->GetTransform().Parent(), nullptr) << "an empty pool gives a new copy at the root";
  EXPECT_EQ(fresh->Name(), "Coin");
  // Pushing looks at the name alone, so the copy that was made at the root joins the group like
  // the others.
  ObjectManager::Push(*fresh);
  EXPECT_EQ(fresh->GetTransform().Parent(), &Group("Coin")->GetTransform());
}

TEST_F(ObjectManagerTest, PushFilesByNameAndIgnoresASecondPushOfAWaitingObject) {
  GameObject& stray = ctx.Spawn("Stray");
  ObjectManager::Push(stray);
  ASSERT_EQ(Waiting("Stray").size(), 1u) << "a new name gets a group with no copies";
  EXPECT_FALSE(stray.ActiveSelf());
  ObjectManager::Push(stray);
  EXPECT_EQ(Waiting("Stray").size(), 1u) << "listing it twice would hand it out twice";
  // The object passed in serves as the template for its name and is also what waits in the pool,
  // so the pull returns the object itself. With the pool empty again, the next pull has to make a
  // copy.
  EXPECT_EQ(ObjectManager::Pull(stray), &stray);
  EXPECT_NE(ObjectManager::Pull(stray), &stray);
}

TEST_F(ObjectManagerTest, PullSkipsWaitingObjectsThatWereDestroyed) {
  ObjectManager::NewTemplate(original, 3);
  ASSERT_EQ(Waiting("Coin").size(), 3u);
  GameObject* doomed = Waiting("Coin")[0].Get();
  GameObject* kept = Waiting("Coin")[1].Get();
  ctx.Rt().Destroy(doomed);
  // The destroyed object goes away during this step, but its entry stays in the waiting list. The
  // pull has to pass over that dead reference.
  ctx.Step();
  EXPECT_EQ(ObjectManager::Pull(original), kept);
  ObjectManager::NewTemplate(original, 5);
  // Three were made, one was destroyed and one pulled, so one is left. Asking for five changes
  // nothing.
  EXPECT_EQ(Waiting("Coin").size(), 1u) << "a name with a group gets no new copies";
}

TEST_F(ObjectManagerTest, PushListGivesBackInOrderAndEmptiesTheList) {
  // The first two come from the group and the third is a fresh copy, so nothing is waiting when
  // the list is pushed.
  std::vector<GameObject*> list{ObjectManager::Pull(original), ObjectManager::Pull(original),
                                ObjectManager::Pull(original)};
  // PushList() empties the list it is given, so the expected order has to be copied beforehand.
  std::vector<GameObject*> expected = list;
  ObjectManager::PushList(list);
  EXPECT_TRUE(list.empty());
  ASSERT_EQ(Waiting("Coin").size(), 3u);
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(Waiting("Coin")[i].Get(), expected[i]);
}

TEST_F(ObjectManagerTest, ReservePushWaitsGameOrRealTimeAndDropsStaleReservations) {
  GameObject* a = ObjectManager::Pull(original);
  GameObject* b = ObjectManager::Pull(original);
  a->SetActive(true);
  b->SetActive(true);
  // With game time stopped, the two reservations of equal length can differ only through their
  // last argument, which chooses real time when true.
  engine::Time::SetTimeScale(0.0f);
  ObjectManager::ReservePush(*a, 0.5f, false);
  ObjectManager::ReservePush(*b, 0.5f, true);
  ctx.Step(40);
  EXPECT_TRUE(a->ActiveSelf()) << "game time stands still at time scale 0";
  EXPECT_FALSE(b->ActiveSelf()) << "real time runs on";
  engine::Time::SetTimeScale(1.0f);
  ctx.Step(40);
  EXPECT_FALSE(a->ActiveSelf());

  // Pushed and pulled again before the timer: the old reservation must not take it back.
  GameObject& gem = ctx.Spawn("Gem");
  ObjectManager::ReservePush(gem, 0.2f, false);
  // The push and pull bring the same object back into use while its first reservation is still
  // running. If that timer were still obeyed, the gem would vanish under its new user.
  ObjectManager::Push(gem);
  ASSERT_EQ(ObjectManager::Pull(gem), &gem);
  gem.SetActive(true);
  ctx.Step(30);
  EXPECT_TRUE(gem.ActiveSelf()) << "a stale reserved push is dropped";
}

TEST_F(ObjectManagerTest, ASecondManagerStaysInertAndNoManagerWarns) {
  GameObject& other = ctx.Spawn("More");
  // The object is active, so the component wakes while it is being added and the result can be
  // checked on the next line.
  other.AddComponent<ObjectManager>();
  EXPECT_FALSE(other.ActiveSelf());
  EXPECT_EQ(ObjectManager::Instance(), &manager);

  ctx.Rt().Destroy(&manager.Owner());
  // Destruction takes effect in the step. The log capture starts after it, so it holds what the
  // pull itself logs.
  ctx.Step();
  engine::LogCapture log;
  EXPECT_EQ(ObjectManager::Pull(original), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warn, "no ObjectManager"));
}

}  // namespace
}  // namespace framework
