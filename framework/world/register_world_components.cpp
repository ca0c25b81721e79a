/*
 * Binds each world component class to the name scene data uses for it, and selected members to
 * field and method names. The strings are the contract with the data, while the member pointers
 * tie them to the C++ side. A C++ member can therefore be renamed if its string stays, but a
 * changed string no longer matches data written with the old one. All entries go into the one
 * registry the caller passes in.
 */
#include "framework/world/register_world_components.h"

#include "engine/core/component_registry.h"
#include "engine/core/transform.h"
#include "framework/world/billboard.h"
#include "framework/world/chasing_camera_unit.h"
#include "framework/world/collision_detector.h"
#include "framework/world/goal_flag.h"
#include "framework/world/grid_cell_positioner.h"
#include "framework/world/io_game_manager.h"
#include "framework/world/joystick_input_manager.h"
#include "framework/world/object_manager.h"
#include "framework/world/raycaster.h"
#include "framework/world/sprite_atlas_manager.h"
#include "framework/world/world_demo.h"

namespace framework {

void RegisterWorldComponents(engine::ComponentRegistry& registry) {
  // The cast names the Init that takes no arguments and returns nothing; with overloads, a bare
  // member pointer would be ambiguous.
  registry.Register<ChasingCameraUnit>("ChasingCameraUnit")
      .Field("initHeight", &ChasingCameraUnit::initHeight)
      .Field("initOffset", &ChasingCameraUnit::initOffset)
      .Field("initLength", &ChasingCameraUnit::initLength)
      .Field("initAngles", &ChasingCameraUnit::initAngles)
      .Field("chaseAxis", &ChasingCameraUnit::chaseAxis)
      .Field("target", &ChasingCameraUnit::target)
      .Method("Init", static_cast<void (ChasingCameraUnit::*)()>(&ChasingCameraUnit::Init));

  // Gives the two shapes the names Box and Sphere; a new enumerator needs its own entry here to
  // have a name.
  engine::RegisterEnumNames<CollisionDetectorShape>(
      {{"Box", static_cast<int>(CollisionDetectorShape::Box)},
       {"Sphere", static_cast<int>(CollisionDetectorShape::Sphere)}});
  registry.Register<CollisionDetector>("CollisionDetector")
      .Field("OnDetectCollision", &CollisionDetector::OnDetectCollision)
      .Field("OnDetectNothing", &CollisionDetector::OnDetectNothing)
      .Field("shape", &CollisionDetector::shape)
      .Field("centerOffset", &CollisionDetector::centerOffset)
      .Field("size", &CollisionDetector::size)
      .Field("layerMask", &CollisionDetector::layerMask)
      .Field("radius", &CollisionDetector::radius)
      .Field("resultLength", &CollisionDetector::resultLength)
      .Method("Clear", &CollisionDetector::Clear);

  // The mask goes through the LayerMask codec, so 256 and a list of layer names both work. trans,
  // results and the hit count are set by Awake and Cast, so they have no field.
  registry.Register<Raycaster>("Raycaster")
      .Field("direction", &Raycaster::direction)
      .Field("length", &Raycaster::length)
      .Field("resultSize", &Raycaster::resultSize)
      .Field("mask", &Raycaster::mask);

  registry.Register<JoystickInputManager>("JoystickInputManager")
      .Field("radius", &JoystickInputManager::radius)
      .Method("ResetTouchCenter", &JoystickInputManager::ResetTouchCenter);

  registry.Register<GoalFlag>("GoalFlag")
      .Field("blockParent", &GoalFlag::blockParent)
      .Field("pillars", &GoalFlag::pillars)
      .Method("Init", &GoalFlag::Init)
      .Method("Touch", &GoalFlag::Touch);

  registry.Register<GridCellPositioner>("GridCellPositioner")
      .Field("additionalHeight", &GridCellPositioner::additionalHeight);

  registry.Register<Billboard>("Billboard");

  registry.Register<IoGameManager>("IoGameManager")
      .Field("CountryNamesFile", &IoGameManager::CountryNamesFile)
      .Field("CountryNamesHighFile", &IoGameManager::CountryNamesHighFile)
      .Field("EnglishNamesMakeFile", &IoGameManager::EnglishNamesMakeFile)
      .Field("EnglishNamesGeneratedFile", &IoGameManager::EnglishNamesGeneratedFile)
      .Field("flagAtlas", &IoGameManager::flagAtlas);

  // No fields: the pools are static and fill as NewTemplate, Pull and Push are called.
  registry.Register<ObjectManager>("ObjectManager");
  // sprites and spriteList are not listed because Awake builds them from spriteAtlas.
  registry.Register<SpriteAtlasManager>("SpriteAtlasManager")
      .Field("spriteAtlas", &SpriteAtlasManager::spriteAtlas)
      .Field("flagAtlas", &SpriteAtlasManager::flagAtlas);

  // The joystick value, the ball's start and the goal state stay out, since the component sets
  // them itself. FillNameCards is private and runs from Start, so it has no method name here.
  registry.Register<WorldDemo>("WorldDemo")
      .Field("joystick", &WorldDemo::joystick)
      .Field("ball", &WorldDemo::ball)
      .Field("groundRay", &WorldDemo::groundRay)
      .Field("rollForce", &WorldDemo::rollForce)
      .Field("fallHeight", &WorldDemo::fallHeight)
      .Field("goalFlag", &WorldDemo::goalFlag)
      .Field("nameCards", &WorldDemo::nameCards)
      .Method("ReachGoal", &WorldDemo::ReachGoal)
      .Method("StartOver", &WorldDemo::StartOver);
}

}  // namespace framework
