#include "engine/core/scene_loader.h"

#include <set>

#include "engine/core/component.h"
#include "engine/core/data_document.h"
#include "engine/core/fields.h"
#include "engine/core/layers.h"
#include "engine/core/quoted.h"
#include "engine/core/runtime.h"
#include "engine/core/template.h"

namespace engine {

namespace {

bool ParseFile(const std::filesystem::path& file, const std::string& displayName, DataDocument& out, LoadError& error) {
  const Result<void> loaded = out.Load(file);
  if (!loaded.HasError()) return true;
  error = {displayName, "", loaded.GetError()};
  return false;
}

/// Builds the objects of one file into a frozen space: structure first, then every component
/// setting once all objects exist, so references may point anywhere in the file.
class FileBuilder final : public ReadContext {
 public:
  FileBuilder(std::string displayName, ObjectSpace& space) : displayName_(std::move(displayName)), space_(space) {}

  std::vector<GameObject*> roots;

  GameObject* ResolveObject(std::string_view path) override {
    size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    for (GameObject* root : roots) {
      if (root->Name() != rootName) continue;
      if (slash == std::string_view::npos) return root;
      if (Transform* t = root->GetTransform().Find(path.substr(slash + 1))) return &t->Owner();
    }
    return nullptr;
  }

  Template* LoadTemplate(std::string_view path) override {
    LoadError nested;
    Template* t = Assets::Instance().LoadTemplate(path, nested);
    if (!t) FailMessage("template " + Quoted(path) + " could not be loaded: " + nested.ToString());
    return t;
  }

  std::shared_ptr<const void> LoadAsset(std::type_index type, std::string_view path) override {
    std::string err;
    auto asset = Assets::Instance().Load(type, path, err);
    if (!asset) FailMessage("asset " + Quoted(path) + ": " + err);
    return asset;
  }

  bool BuildObject(const DataValue& node, Transform* parent, GameObject*& out) {
    if (!node.IsObject()) return Fail("an object entry", node);
    GameObject* object = nullptr;
    bool fromTemplate = false;
    if (DataValue t = node.Find("template"); !t.IsMissing()) {
      PushKey("template");
      if (!t.IsString()) return Fail("a template path", t);
      Template* tmpl = LoadTemplate(t.AsString());
      if (!tmpl) return false;
      Pop();
      std::vector<bool> active;
      object = space_.CopyTrees({&tmpl->Root()}, parent, active).front();
      object->SetActive(active.front());
      fromTemplate = true;
    } else {
      object = &space_.Create("GameObject", parent);
    }
    if (!parent) roots.push_back(object);
    out = object;
    if (!ApplyEntry(node, *object, fromTemplate, false)) return false;
    if (DataValue overrides = node.Find("overrides"); !overrides.IsMissing()) {
      PushKey("overrides");
      if (!overrides.IsArray()) return Fail("an array of overrides", overrides);
      for (size_t i = 0; i < overrides.Size(); ++i) {
        PushIndex(i);
        DataValue entry = overrides.At(i);
        DataValue path = entry.Find("path");
        if (!path.IsString()) {
          PushKey("path");
          return Fail("the path of a child of " + Quoted(object->Name()), path);
        }
        Transform* target = object->GetTransform().Find(path.AsString());
        if (!target) {
          PushKey("path");
          return FailMessage("override path " + Quoted(path.AsString()) + " leads to no child of " +
                             Quoted(object->Name()));
        }
        if (!ApplyEntry(entry, target->Owner(), true, true)) return false;
        Pop();
      }
      Pop();
    }
    return true;
  }

  bool ReadPendingFields() {
    for (const Pending& p : pending_) {
      SetPathParts(p.path);
      const ComponentType& type = p.component->Type();
      bool ok = true;
      p.entry.ForEachMember([&](std::string_view key, DataValue value) {
        if (!ok || key == "type" || key == "enabled") return;
        PushKey(key);
        const FieldInfo* field = type.FindField(key);
        if (!field)
          ok = FailMessage("unknown setting " + Quoted(key) + " of component " + type.name);
        else
          ok = field->Read(*p.component, value, *this);
        Pop();
      });
      if (!ok) return false;
    }
    return true;
  }

  LoadError MakeError() const { return {displayName_, ErrorPath(), Error()}; }

 private:
  struct Pending {
    Component* component;
    DataValue entry;
    std::vector<std::string> path;
  };

  bool ApplyEntry(const DataValue& node, GameObject& object, bool existing, bool isOverride) {
    static const std::set<std::string, std::less<>> kKeys = {"name",     "tag",   "layer", "active",   "position",
                                                             "rotation", "scale", "rect",  "components", "children"};
    bool ok = true;
    node.ForEachMember([&](std::string_view key, DataValue value) {
      if (!ok) return;
      if (isOverride ? key == "path" : (key == "template" || key == "overrides")) return;
      PushKey(key);
      if (!kKeys.count(key))
        ok = FailMessage("unknown setting " + Quoted(key) +
                         " of an object entry (name, tag, layer, active, position, rotation, scale, rect, "
                         "components, children, template, overrides)");
      else
        ok = ApplyKey(key, value, object, existing);
      if (ok) Pop();
    });
    return ok;
  }

  bool ApplyKey(std::string_view key, const DataValue& value, GameObject& object, bool existing) {
    Transform& t = object.GetTransform();
    if (key == "name" || key == "tag") {
      if (!value.IsString()) return Fail("a string", value);
      key == "name" ? object.SetName(value.AsString()) : object.SetTag(value.AsString());
    } else if (key == "layer") {
      int layer = -1;
      if (value.IsString()) layer = Layers::NameToLayer(value.AsString());
      if (value.IsInteger() && value.AsInteger() >= 0 && value.AsInteger() <= 31) layer = int(value.AsInteger());
      if (layer < 0) return Fail("a layer name of the layer table or 0-31", value);
      object.SetLayer(layer);
    } else if (key == "active") {
      bool active = true;
      if (!FieldCodec<bool>::Read(value, active, *this)) return false;
      object.SetActive(active);
    } else if (key == "position" || key == "scale") {
      Vector3 v;
      if (!FieldCodec<Vector3>::Read(value, v, *this)) return false;
      key == "position" ? t.SetLocalPosition(v) : t.SetLocalScale(v);
    } else if (key == "rotation") {
      Quaternion q;
      if (!FieldCodec<Quaternion>::Read(value, q, *this)) return false;
      t.SetLocalRotation(q);
    } else if (key == "rect") {
      return ApplyRect(value, t);
    } else if (key == "components") {
      return ApplyComponents(value, object, existing);
    } else if (key == "children") {
      if (!value.IsArray()) return Fail("an array of object entries", value);
      for (size_t i = 0; i < value.Size(); ++i) {
        PushIndex(i);
        GameObject* child = nullptr;
        if (!BuildObject(value.At(i), &t, child)) return false;
        Pop();
      }
    }
    return true;
  }

  bool ApplyRect(const DataValue& value, Transform& t) {
    if (!value.IsObject()) return Fail("a layout rect object", value);
    RectTransformData data = t.HasRect() ? *t.RectData() : RectTransformData{};
    const std::pair<const char*, Vector2*> kFields[] = {{"anchorMin", &data.anchorMin},
                                                        {"anchorMax", &data.anchorMax},
                                                        {"pivot", &data.pivot},
                                                        {"anchoredPosition", &data.anchoredPosition},
                                                        {"sizeDelta", &data.sizeDelta}};
    bool ok = true;
    value.ForEachMember([&](std::string_view key, DataValue v) {
      if (!ok) return;
      PushKey(key);
      Vector2* target = nullptr;
      for (auto& [name, field] : kFields)
        if (key == name) target = field;
      if (!target)
        ok = FailMessage("unknown setting " + Quoted(key) +
                         " of a layout rect (anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta)");
      else
        ok = FieldCodec<Vector2>::Read(v, *target, *this);
      if (ok) Pop();
    });
    if (ok) {
      // Without an explicit anchored position, a "position" given beside the rect is kept.
      bool keepPosition = !t.HasRect() && value.Find("anchoredPosition").IsMissing();
      Vector3 position = t.LocalPosition();
      t.SetRectData(data);
      if (keepPosition) t.SetLocalPosition(position);
    }
    return ok;
  }

  bool ApplyComponents(const DataValue& list, GameObject& object, bool existing) {
    if (!list.IsArray()) return Fail("an array of components", list);
    std::map<const ComponentType*, size_t> seen;
    for (size_t i = 0; i < list.Size(); ++i) {
      PushIndex(i);
      DataValue entry = list.At(i);
      if (!entry.IsObject()) return Fail("a component entry {\"type\": ...}", entry);
      DataValue typeName = entry.Find("type");
      if (!typeName.IsString()) {
        PushKey("type");
        return Fail("a component type name", typeName);
      }
      const ComponentType* type = ComponentRegistry::Instance().Find(typeName.AsString());
      if (!type) {
        PushKey("type");
        return FailMessage("unknown component " + Quoted(typeName.AsString()));
      }
      // On an object that came from a template, the n-th entry of a type edits the n-th component of it.
      Component* component = nullptr;
      if (existing) {
        size_t wanted = seen[type]++, n = 0;
        for (auto& c : object.Components())
          if (&c->Type() == type && n++ == wanted) {
            component = c.get();
            break;
          }
      }
      if (!component) component = object.AddComponent(*type);
      if (DataValue enabled = entry.Find("enabled"); !enabled.IsMissing()) {
        PushKey("enabled");
        bool on = true;
        if (!FieldCodec<bool>::Read(enabled, on, *this)) return false;
        component->SetEnabled(on);
        Pop();
      }
      pending_.push_back({component, entry, PathParts()});
      Pop();
    }
    return true;
  }

  std::string displayName_;
  ObjectSpace& space_;
  std::vector<Pending> pending_;
};

}  // namespace

bool SceneLoader::BuildTemplate(const std::filesystem::path& file, const std::string& displayName, Template& out,
                                LoadError& error) {
  DataDocument doc;
  if (!ParseFile(file, displayName, doc, error)) return false;
  FileBuilder builder(displayName, out.Space());
  DataValue root = doc.Root();
  bool ok = true;
  if (!root.IsObject()) {
    ok = builder.Fail("a template: {\"object\": {...}}", root);
  } else {
    root.ForEachMember([&](std::string_view key, DataValue) {
      if (ok && key != "object") {
        builder.PushKey(key);
        ok = builder.FailMessage("unknown setting " + Quoted(key) + " of a template (object)");
      }
    });
    DataValue object = root.Find("object");
    GameObject* built = nullptr;
    if (ok) {
      builder.PushKey("object");
      ok = builder.BuildObject(object, nullptr, built) && builder.ReadPendingFields();
    }
    if (ok) out.SetRoot(*built);
  }
  if (!ok) error = builder.MakeError();
  return ok;
}

bool SceneLoader::LoadScene(Runtime& runtime, const std::filesystem::path& file, LoadError& error) {
  const std::string displayName = file.string();
  DataDocument doc;
  if (!ParseFile(file, displayName, doc, error)) return false;
  ObjectSpace frozen(nullptr);
  FileBuilder builder(displayName, frozen);
  DataValue root = doc.Root();
  std::vector<std::pair<int, std::string>> layerNames, previousLayerNames;
  bool ok = true;
  if (!root.IsObject()) {
    ok = builder.Fail("a scene: {\"objects\": [...]}", root);
  } else {
    root.ForEachMember([&](std::string_view key, DataValue value) {
      if (!ok) return;
      builder.PushKey(key);
      if (key == "layers") {
        if (!value.IsObject()) {
          ok = builder.Fail("an object of layer numbers to names", value);
          return;
        }
        value.ForEachMember([&](std::string_view number, DataValue name) {
          if (!ok) return;
          builder.PushKey(number);
          char* end = nullptr;
          std::string n(number);
          long index = std::strtol(n.c_str(), &end, 10);
          if (n.empty() || *end != '\0' || index < 0 || index > 31)
            ok = builder.FailMessage("layer number " + Quoted(n) + " is not 0-31");
          else if (!name.IsString() || name.AsString().empty())
            ok = builder.Fail("a layer name", name);
          else
            layerNames.emplace_back(int(index), name.AsString());
          if (ok) builder.Pop();
        });
      } else if (key == "objects") {
        if (!value.IsArray()) {
          ok = builder.Fail("an array of object entries", value);
          return;
        }
        // Layer names first: object entries may use them (put back below if the load fails).
        for (auto& [index, name] : layerNames) {
          previousLayerNames.emplace_back(index, Layers::LayerToName(index));
          Layers::SetName(index, name);
        }
        for (size_t i = 0; i < value.Size() && ok; ++i) {
          builder.PushIndex(i);
          GameObject* built = nullptr;
          ok = builder.BuildObject(value.At(i), nullptr, built);
          if (ok) builder.Pop();
        }
      } else {
        ok = builder.FailMessage("unknown setting " + Quoted(key) + " of a scene (layers, objects)");
      }
      if (ok) builder.Pop();
    });
    if (ok && root.Find("objects").IsMissing()) ok = builder.FailMessage("a scene needs \"objects\"");
    if (ok) ok = builder.ReadPendingFields();
  }
  if (!ok) {
    for (auto& [index, name] : previousLayerNames) Layers::Restore(index, name);
    error = builder.MakeError();
    return false;
  }
  runtime.DestroyAllExceptPersistent();
  std::vector<const GameObject*> roots(builder.roots.begin(), builder.roots.end());
  runtime.InstantiateRoots(roots);
  return true;
}

}  // namespace engine
