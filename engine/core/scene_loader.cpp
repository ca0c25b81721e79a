/*
 * Turns a scene or template file into live objects in two passes: BuildObject creates the tree and
 * queues the component settings, then ReadPendingFields reads them once all objects exist. Both
 * loaders share a process-wide budget, held by a BudgetScope, that FileBuilder::Charge checks
 * before anything is created. A template is built straight into its own space and gets its root
 * only on success. A scene is built in a temporary frozen space, so the running scene is replaced
 * only after the whole file has been read without error.
 */
#include "engine/core/scene_loader.h"

#include <set>

#include "engine/core/component.h"
#include "engine/core/data_document.h"
#include "engine/core/fields.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/quoted.h"
#include "engine/core/runtime.h"
#include "engine/core/template.h"

namespace engine {

namespace {

// [load budget] What one load (a scene file, or a template loaded by itself) may build, every
// nested template and every copy of one counted: templates that fan out (each copying the next
// many times) end in an error, not in all of the memory. The shipped scenes stay far below (see
// engine/README.md for the figures).
constexpr size_t kMaxLoadObjects = 100'000;
// 64 * 1,048,576 = 67,108,864 bytes. Reaching a cap exactly is allowed, since Charge compares with
// <=.
constexpr size_t kMaxLoadBytes = size_t{64} << 20;

// Shared by nested loads, so a template loaded while a scene is being built adds to the scene's
// figures instead of starting its own.
struct LoadBudget {
  int depth = 0;    ///< loads in progress; the outermost one counts for all
  std::string top;  ///< the scene file of the outermost load, when it is a scene
  size_t objects = 0;
  size_t bytes = 0;
};

LoadBudget& Budget() {
  static LoadBudget budget;  // process-wide: one load's count, started afresh by each outermost load
  return budget;
}

/// Held by every load while it builds: the outermost one starts the count afresh.
class BudgetScope {
 public:
  // Only the outermost scope resets the figures and records `scene`; a nested scope just raises
  // the depth, and its argument is ignored. The figures are left in place when the last scope ends
  // and are cleared by the next outermost load.
  explicit BudgetScope(std::string_view scene) {
    LoadBudget& b = Budget();
    if (b.depth == 0) b = LoadBudget{.top = std::string(scene)};
    ++b.depth;
  }
  ~BudgetScope() { --Budget().depth; }
  BudgetScope(const BudgetScope&) = delete;
  BudgetScope& operator=(const BudgetScope&) = delete;
};

/// "scene.json -> a.json -> b.json": the files being built, outermost first, and `copied`.
std::string TemplateChain(std::string_view copied) {
  // `top` is empty when the outermost load is a template, so `add` puts the arrow in only once the
  // chain holds a name.
  std::string chain = Escaped(Budget().top);
  const auto add = [&chain](std::string_view file) { chain += (chain.empty() ? "" : " -> ") + Escaped(file); };
  for (const std::string& file : Assets::Instance().LoadingChain()) add(file);
  if (!copied.empty()) add(copied);
  return chain;
}

// Uses binary units with one decimal: 1,572,864 bytes gives "1.5 MiB".
std::string MiB(size_t bytes) { return fmt::format("{:.1f} MiB", static_cast<double>(bytes) / (1 << 20)); }

/// The outermost load's figures, to measure scenes against the caps (--log-level debug).
void LogBuilt(std::string_view file) {
  const LoadBudget& b = Budget();
  // Depth 1 means the outermost load, so nested templates log nothing of their own. The caller's
  // BudgetScope must still be alive here, or the depth would read 0.
  if (b.depth == 1) Log::Debug("{}: the load built {} objects from {} of scene data", Escaped(file), b.objects, MiB(b.bytes));
}

bool ParseFile(const std::filesystem::path& file, const std::string& displayName, DataDocument& out, LoadError& error) {
  const Result<void> loaded = out.Load(file);
  if (!loaded.HasError()) return true;
  // The middle field is the place inside the file, left empty because a file that fails to load
  // has no entry to point at.
  error = {displayName, "", loaded.GetError()};
  return false;
}

/// Builds the objects of one file into a frozen space: structure first, then every component
/// setting once all objects exist, so references may point anywhere in the file.
class FileBuilder final : public ReadContext {
 public:
  // Keeps a reference to `space`, which owns the objects built and therefore has to outlive the
  // builder.
  FileBuilder(std::string displayName, ObjectSpace& space) : displayName_(std::move(displayName)), space_(space) {}

  // Parentless objects in file order, pointing into `space_`. ResolveObject searches them and
  // LoadScene copies them into the runtime.
  std::vector<GameObject*> roots;

  // Splits at the first slash: "Canvas/Panel/Title" looks for a root named "Canvas", then for
  // "Panel/Title" below it. If several roots share the name, the search goes on to the next one
  // when the child is not found. Because settings are read last, paths must use the names objects
  // have after the file's own renames and overrides.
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

  // The nested file's whole error is put inside this file's message, so a failure several
  // templates down still shows each step that led to it.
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

  /// Bytes of scene data this file stands for: its own and those of every copy it made.
  size_t DataBytes() const { return bytes_; }

  /// Counts what the file is about to build against the load's budget; false, with an error
  /// naming the template chain, when it would go past it. `copied`: the template being copied.
  bool Charge(size_t objects, size_t bytes, std::string_view copied = {}) {
    LoadBudget& b = Budget();
    // A refused charge adds nothing to the counts. With 99,900 objects counted, a charge of 100
    // passes and one of 101 fails.
    const bool objectsFit = b.objects + objects <= kMaxLoadObjects;
    if (objectsFit && b.bytes + bytes <= kMaxLoadBytes) {
      b.objects += objects;
      b.bytes += bytes;
      // Kept per file as well, because BuildTemplate stores the sum as the template's data size. A
      // 500-byte file that copies a 1,000-byte template three times stands for 3,500 bytes, and
      // that is what each copy of it will cost.
      bytes_ += bytes;
      return true;
    }
    const std::string over = objectsFit ? fmt::format("more than {} of scene data", MiB(kMaxLoadBytes))
                                        : fmt::format("more than {} objects", kMaxLoadObjects);
    if (copied.empty())
      return FailMessage(fmt::format("this load would build {}, the most one load may (template chain {})", over,
                                     TemplateChain({})));
    return FailMessage(fmt::format("copying template {} here ({} objects, {} of scene data) would make this load "
                                   "build {}, the most one load may (template chain {})",
                                   Quoted(copied), objects, MiB(bytes), over, TemplateChain(copied)));
  }

  // Builds one entry and, through "children", everything below it. `out` is set before the
  // settings are applied, so it may point to a half-built object when the result is false.
  bool BuildObject(const DataValue& node, Transform* parent, GameObject*& out) {
    if (!node.IsObject()) return Fail("an object entry", node);
    GameObject* object = nullptr;
    bool fromTemplate = false;
    if (DataValue t = node.Find("template"); !t.IsMissing()) {
      PushKey("template");
      if (!t.IsString()) return Fail("a template path", t);
      Template* tmpl = LoadTemplate(t.AsString());
      // The charge comes before CopyTrees, so an oversized copy is refused before it takes any
      // memory. A template built during this same load has already counted its objects once; each
      // copy counts them again.
      if (!tmpl || !Charge(tmpl->ObjectCount(), tmpl->DataBytes(), tmpl->Path())) return false;
      Pop();
      std::vector<bool> active;
      object = space_.CopyTrees({&tmpl->Root()}, parent, active).front();
      // Sets the root's active flag as reported by CopyTrees. This must come before ApplyEntry, so
      // that an "active" in the entry has the last word.
      object->SetActive(active.front());
      fromTemplate = true;
    } else {
      if (!Charge(1, 0)) return false;
      object = &space_.Create("GameObject", parent);
    }
    if (!parent) roots.push_back(object);
    out = object;
    if (!ApplyEntry(node, *object, fromTemplate, false)) return false;
    // Overrides run after the entry's own settings, so they can also reach children the entry has
    // just added.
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
        // The path starts below the object and leaves out its own name. It is looked up as each
        // override is reached, so once one override renames "Door" to "Gate", later ones must say
        // "Gate".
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

  // Second pass, run once after the last BuildObject. Settings are read in the order they were
  // queued, so when two overrides set the same field of one component, the later one wins.
  bool ReadPendingFields() {
    for (const Pending& p : pending_) {
      // Puts back the place recorded when the entry was queued, so an error found in this late
      // pass still points to the right component in the file.
      SetPathParts(p.path);
      const ComponentType& type = p.component->Type();
      bool ok = true;
      p.entry.ForEachMember([&](std::string_view key, DataValue value) {
        // "type" and "enabled" were already used by ApplyComponents. The `ok` test skips the
        // members left after a failure, which keeps the first error.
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
  // A component whose settings wait for the second pass, with its entry and the entry's place in
  // the file.
  struct Pending {
    Component* component;
    DataValue entry;
    std::vector<std::string> path;
  };

  // `existing` means the object came from a template, so component entries edit what is there
  // first. `isOverride` changes the allowed keys: an override takes "path" but rejects "template"
  // and "overrides", while an ordinary entry does the reverse.
  bool ApplyEntry(const DataValue& node, GameObject& object, bool existing, bool isOverride) {
    // Each name here needs its branch in ApplyKey, which returns true for a key it has no branch
    // for, so a name added only here would be accepted and do nothing. The transparent std::less<>
    // lets a string_view be looked up without making a string.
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
      // Stays -1 unless the value gives a layer, so an unknown name, 32 or a value of another kind
      // all end in the same error.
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
      // Children are added, not matched by name: an entry named like a child from the template
      // makes a second one. Changing a template's child takes "overrides".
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
    // Starts from the current rect, so fields the file leaves out keep their values. Work is done
    // on a copy, and a rect with a bad field leaves the transform untouched.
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
    // Counts entries per type within this one list, so another list for the same object starts
    // again at its first component.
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
        // If the template has two components of a type and the list three entries, the entries
        // want numbers 0, 1 and 2. The first two edit the existing ones; the third finds no match
        // and is added below. `n` goes up only on components of the same type.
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
      // Only queued here: a setting may refer to an object that appears later in the file.
      pending_.push_back({component, entry, PathParts()});
      Pop();
    }
    return true;
  }

  std::string displayName_;
  ObjectSpace& space_;
  std::vector<Pending> pending_;
  size_t bytes_ = 0;
};

/// The file's own bytes count against the load's budget as soon as it is read.
bool ChargeFile(FileBuilder& builder, const std::filesystem::path& file) {
  // A size that cannot be read counts as 0 bytes and does not fail the load.
  std::error_code ec;
  const auto size = std::filesystem::file_size(file, ec);
  return builder.Charge(0, ec ? 0 : static_cast<size_t>(size));
}

}  // namespace

bool SceneLoader::BuildTemplate(const std::filesystem::path& file, const std::string& displayName, Template& out,
                                LoadError& error) {
  BudgetScope budget({});
  // Declared before the builder so that it outlives the queued entries, which come from this
  // document.
  DataDocument doc;
  if (!ParseFile(file, displayName, doc, error)) return false;
  FileBuilder builder(displayName, out.Space());
  if (!ChargeFile(builder, file)) {
    error = builder.MakeError();
    return false;
  }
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
      // A missing "object" is not checked separately: BuildObject rejects it as not being an
      // object entry, under this key.
      builder.PushKey("object");
      ok = builder.BuildObject(object, nullptr, built) && builder.ReadPendingFields();
    }
    if (ok) {
      // The template receives its root and size only after both passes succeed.
      out.SetRoot(*built);
      out.SetDataBytes(builder.DataBytes());
    }
  }
  if (!ok) error = builder.MakeError();
  if (ok) LogBuilt(displayName);
  return ok;
}

bool SceneLoader::LoadScene(Runtime& runtime, const std::filesystem::path& file, LoadError& error) {
  const std::string displayName = file.string();
  BudgetScope budget(displayName);
  DataDocument doc;
  if (!ParseFile(file, displayName, doc, error)) return false;
  // Has no owning runtime; it holds the scene only until InstantiateRoots has copied it, and goes
  // away on return.
  ObjectSpace frozen(nullptr);
  FileBuilder builder(displayName, frozen);
  DataValue root = doc.Root();
  if (!ChargeFile(builder, file)) {
    error = builder.MakeError();
    return false;
  }
  // Names are gathered while the table is checked and set only when "objects" is reached, so a bad
  // table leaves the process's layer names alone.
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
          // strtol needs a terminated string, which a string_view does not promise.
          std::string n(number);
          long index = std::strtol(n.c_str(), &end, 10);
          // The empty check matters because strtol turns "" into 0 with `end` at the terminator,
          // which would pass as layer 0. "7a" is refused because `end` stops at the "a".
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
    // An empty array is accepted: such a scene leaves just the persistent objects.
    if (ok && root.Find("objects").IsMissing()) ok = builder.FailMessage("a scene needs \"objects\"");
    if (ok) ok = builder.ReadPendingFields();
  }
  if (!ok) {
    for (auto& [index, name] : previousLayerNames) Layers::Restore(index, name);
    error = builder.MakeError();
    return false;
  }
  LogBuilt(displayName);
  // From here on nothing can report an error, so the old scene goes only when the new one is fully
  // built. It goes first, so that Awake in the new scene runs after the old objects were
  // destroyed.
  runtime.DestroyAllExceptPersistent();
  std::vector<const GameObject*> roots(builder.roots.begin(), builder.roots.end());
  // All roots are copied in one call because references between them then point to the copies;
  // copied one by one, they could not.
  runtime.InstantiateRoots(roots);
  return true;
}

}  // namespace engine
