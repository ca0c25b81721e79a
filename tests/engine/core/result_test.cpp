/*
 * Checks Result, which holds either a value or a failure with a message and a kind. Two small
 * helpers return each outcome through the implicit conversions that engine code uses, and the
 * tests then read, move and pass on what they got.
 */
#include "engine/core/result.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace engine {
namespace {

struct Shape {
  virtual ~Shape() = default;
  virtual int Corners() const = 0;
};
struct Square final : Shape {
  int Corners() const override { return 4; }
};

Result<std::unique_ptr<Shape>> MakeShape(int corners) {
  // Fail formats its message, and what it returns converts to a Result of whatever type the
  // function declares.
  if (corners != 4) return Fail("shape with {} corners: only squares are made", corners);
  return std::make_unique<Square>();
}

Result<void> Check(bool ok) {
  if (!ok) return Failure{"check: not ok"};
  // For a result without a value, empty braces mean success.
  return {};
}

TEST(Result, ASuccessHoldsItsValueAndNoError) {
  Result<std::unique_ptr<Shape>> made = MakeShape(4);
  ASSERT_FALSE(made.HasError());
  EXPECT_TRUE(made.GetError().empty());
  EXPECT_EQ(made.Get()->Corners(), 4);
  // Get on an rvalue moves the value out, which a unique_ptr needs because it cannot be copied.
  std::unique_ptr<Shape> taken = std::move(made).Get();
  EXPECT_EQ(taken->Corners(), 4) << "a temporary result hands its value over";
  EXPECT_EQ(Result<std::string>("text").Get(), "text");
}

TEST(Result, AFailureSaysWhatFailedAndWhere) {
  const Result<std::unique_ptr<Shape>> failed = MakeShape(3);
  ASSERT_TRUE(failed.HasError());
  EXPECT_EQ(failed.GetError(), "shape with 3 corners: only squares are made");
  EXPECT_EQ(Result<int>(Failure{}).GetError(), "failed") << "a failure without words still reads as one";
  const Result<std::string> noText = Failure{"file.txt: no such file"};
  EXPECT_TRUE(noText.HasError()) << "a string value and a message never mix up";
}

TEST(Result, AFailureKeepsItsKindWhenItIsHandedOnWithAPlace) {
  const Result<int> tooLarge = Failure{"9000x9000 pixels: over the 4096 a side allowed", FailureKind::TooLarge};
  EXPECT_EQ(tooLarge.GetErrorKind(), FailureKind::TooLarge);
  // ErrorIn puts the place in front of the message and keeps the kind. The new result may hold
  // another type, here a string instead of an int, because a failure carries no value.
  const Result<std::string> named = tooLarge.ErrorIn("icon.png");
  EXPECT_EQ(named.GetError(), "icon.png: 9000x9000 pixels: over the 4096 a side allowed");
  EXPECT_EQ(named.GetErrorKind(), FailureKind::TooLarge);
  const Result<void> handed = tooLarge.GetFailure();
  EXPECT_EQ(handed.GetError(), tooLarge.GetError());
  EXPECT_EQ(MakeShape(3).GetErrorKind(), FailureKind::Failed) << "a failure is of no special kind unless it says";
}

TEST(Result, AResultWithoutValueIsASuccessOrAFailure) {
  EXPECT_FALSE(Check(true).HasError());
  const Result<void> failed = Check(false);
  EXPECT_TRUE(failed.HasError());
  EXPECT_EQ(failed.GetError(), "check: not ok");
}

}  // namespace
}  // namespace engine
