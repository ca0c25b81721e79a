/*
 * Turns one listener entry of scene data into a component reference and a registered method.
 * Unknown keys are refused first; then target, component and method are resolved in that order,
 * since each is looked up on the one before.
 */
#include "engine/core/event.h"

namespace engine::detail {

bool ReadDataListener(const DataValue& v, Ref<Component>& target, const MethodInfo*& method, ReadContext& ctx) {
  if (!v.IsObject()) return ctx.Fail("a listener {target, component, method}", v);
  // Once false, the remaining members are passed over, so only the first unknown key is reported.
  bool known = true;
  v.ForEachMember([&](std::string_view key, DataValue) {
    if (known && key != "target" && key != "component" && key != "method") {
      ctx.PushKey(key);
      known = ctx.FailMessage("unknown setting \"" + std::string(key) + "\" of a listener (target, component, method)");
    }
  });
  if (!known) return false;
  DataValue targetPath = v.Find("target"), typeName = v.Find("component"), methodName = v.Find("method");
  ctx.PushKey("target");
  GameObject* object = ResolveRefTarget(targetPath, ctx);
  if (!object) return false;
  ctx.Pop();
  ctx.PushKey("component");
  if (!typeName.IsString()) return ctx.Fail("a component type name", typeName);
  Component* component = nullptr;
  // With several components of the same type on the object, the first one is taken.
  for (auto& c : object->Components())
    if (c->Type().name == typeName.AsString()) {
      component = c.get();
      break;
    }
  if (!component)
    return ctx.FailMessage("object \"" + targetPath.AsString() + "\" has no component " + typeName.AsString());
  ctx.Pop();
  ctx.PushKey("method");
  if (!methodName.IsString()) return ctx.Fail("a method name", methodName);
  // Written before the check, so a failed call can leave method null; target is assigned only on
  // success.
  method = component->Type().FindMethod(methodName.AsString());
  if (!method)
    return ctx.FailMessage("component " + typeName.AsString() + " has no method \"" + methodName.AsString() +
                           "\" that events can call");
  ctx.Pop();
  target = component;
  return true;
}

}  // namespace engine::detail
