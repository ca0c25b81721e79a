#pragma once
// How scene data reaches component fields: a FieldCodec<V> per value type reads a DataValue and
// copies a value when a template is instantiated (references into the copied tree are remapped).
// Modules add codecs for their own types by specialising FieldCodec.
#include <cmath>
#include <cstring>
#include <type_traits>
#include <utility>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/component_registry.h"
#include "engine/core/data_reader.h"
#include "engine/core/data_value.h"
#include "engine/core/quoted.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/rect.h"
#include "engine/math/vector4.h"

namespace engine {

class GameObject;
class Transform;
class Template;

/// Where a value is being read from, how to resolve what it names, and the first error.
class ReadContext : public DataReader {
 public:
  /// Object named by a path from a root of the file being loaded ("Canvas/Knob"); null when none.
  virtual GameObject* ResolveObject(std::string_view path) = 0;
  /// Loads (or finds cached) a template asset by path under the assets folder.
  virtual Template* LoadTemplate(std::string_view path) = 0;
  /// Loads an asset of the given type by path; null (with the error recorded) when it fails.
  virtual std::shared_ptr<const void> LoadAsset(std::type_index type, std::string_view path) = 0;
};

/// Source object id -> its copy, for the objects, transforms and components of one instantiation.
class CloneMap {
 public:
  void Add(const Object& source, Object& copy) { map_[source.Id()] = &copy; }
  template <typename T>
  Ref<T> Remap(const Ref<T>& ref) const {
    auto it = map_.find(ref.Id());
    return it == map_.end() ? ref : Ref<T>(static_cast<T*>(it->second));
  }

 private:
  std::unordered_map<ObjectId, Object*> map_;
};

template <typename V, typename Enable = void>
struct FieldCodec;

namespace detail {
template <typename V>
struct DefaultCopy {
  static void Copy(const V& src, V& dst, const CloneMap&) { dst = src; }
};
bool ReadColor(const DataValue& v, Color& out, DataReader& reader);
GameObject* ResolveRefTarget(const DataValue& v, ReadContext& ctx);
/// Enum names registered with RegisterEnumNames.
const std::map<std::string, int, std::less<>>* EnumNames(std::type_index type);
void SetEnumNames(std::type_index type, std::map<std::string, int, std::less<>> names);
}  // namespace detail

/// Lets scene data name the values of an enum ("Impulse") besides giving the number.
template <typename E>
void RegisterEnumNames(std::map<std::string, int, std::less<>> names) {
  detail::SetEnumNames(typeid(E), std::move(names));
}

template <>
struct FieldCodec<bool> : detail::DefaultCopy<bool> {
  static bool Read(const DataValue& v, bool& out, ReadContext& ctx) {
    if (!v.IsBool()) return ctx.Fail("a boolean", v);
    out = v.AsBool();
    return true;
  }
};

template <typename V>
struct FieldCodec<V, std::enable_if_t<std::is_integral_v<V> && !std::is_same_v<V, bool>>> : detail::DefaultCopy<V> {
  static bool Read(const DataValue& v, V& out, ReadContext& ctx) {
    if (!v.IsInteger()) return ctx.Fail("an integer", v);
    long long x = v.AsInteger();
    if (x < static_cast<long long>(std::numeric_limits<V>::min()) ||
        x > static_cast<long long>(std::numeric_limits<V>::max()))
      return ctx.Fail("an integer in range", v);
    out = static_cast<V>(x);
    return true;
  }
};

template <typename V>
struct FieldCodec<V, std::enable_if_t<std::is_floating_point_v<V>>> : detail::DefaultCopy<V> {
  static bool Read(const DataValue& v, V& out, ReadContext& ctx) {
    if constexpr (std::is_same_v<V, float>) {
      return ctx.ReadFloat(v, out);
    } else {
      double d = 0;
      if (!ctx.ReadNumber(v, d)) return false;
      out = static_cast<V>(d);
      return true;
    }
  }
};

template <typename E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> : detail::DefaultCopy<E> {
  static bool Read(const DataValue& v, E& out, ReadContext& ctx) {
    if (v.IsInteger()) {
      // Beyond int no enum of ours has values; casting such a number would be undefined.
      if (v.AsInteger() < std::numeric_limits<int>::min() || v.AsInteger() > std::numeric_limits<int>::max())
        return ctx.Fail("an enum value (integer or name)", v);
      out = static_cast<E>(v.AsInteger());
      return true;
    }
    if (auto* names = detail::EnumNames(typeid(E)); names && v.IsString()) {
      auto it = names->find(v.AsString());
      if (it != names->end()) {
        out = static_cast<E>(it->second);
        return true;
      }
      return ctx.FailMessage("unknown value " + Quoted(v.AsString()));
    }
    return ctx.Fail("an enum value (integer or name)", v);
  }
};

template <>
struct FieldCodec<std::string> : detail::DefaultCopy<std::string> {
  static bool Read(const DataValue& v, std::string& out, ReadContext& ctx) {
    if (!v.IsString()) return ctx.Fail("a string", v);
    out = v.AsString();
    return true;
  }
};

template <>
struct FieldCodec<Vector2> : detail::DefaultCopy<Vector2> {
  static bool Read(const DataValue& v, Vector2& out, ReadContext& ctx) {
    return ctx.ReadFloats(v, &out.x, 2, 2, "an array of 2 numbers");
  }
};
template <>
struct FieldCodec<Vector3> : detail::DefaultCopy<Vector3> {
  static bool Read(const DataValue& v, Vector3& out, ReadContext& ctx) {
    float f[3] = {0, 0, 0};
    if (!ctx.ReadFloats(v, f, 2, 3, "an array of 2 or 3 numbers")) return false;
    out = {f[0], f[1], f[2]};
    return true;
  }
};
template <>
struct FieldCodec<Vector4> : detail::DefaultCopy<Vector4> {
  static bool Read(const DataValue& v, Vector4& out, ReadContext& ctx) {
    return ctx.ReadFloats(v, &out.x, 4, 4, "an array of 4 numbers");
  }
};
/// Euler angles in degrees [x, y, z].
template <>
struct FieldCodec<Quaternion> : detail::DefaultCopy<Quaternion> {
  static bool Read(const DataValue& v, Quaternion& out, ReadContext& ctx) {
    float f[3] = {0, 0, 0};
    if (!ctx.ReadFloats(v, f, 3, 3, "Euler angles [x, y, z] in degrees")) return false;
    out = Quaternion::Euler(f[0], f[1], f[2]);
    return true;
  }
};
/// [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
template <>
struct FieldCodec<Color> : detail::DefaultCopy<Color> {
  static bool Read(const DataValue& v, Color& out, ReadContext& ctx) { return detail::ReadColor(v, out, ctx); }
};
/// [x, y, width, height]
template <>
struct FieldCodec<Rect> : detail::DefaultCopy<Rect> {
  static bool Read(const DataValue& v, Rect& out, ReadContext& ctx) {
    return ctx.ReadFloats(v, &out.x, 4, 4, "[x, y, width, height]");
  }
};

template <typename V>
struct FieldCodec<std::vector<V>> {
  static bool Read(const DataValue& v, std::vector<V>& out, ReadContext& ctx) {
    if (!v.IsArray()) return ctx.Fail("an array", v);
    std::vector<V> values(v.Size());
    for (size_t i = 0; i < v.Size(); ++i) {
      ctx.PushIndex(i);
      bool ok = FieldCodec<V>::Read(v.At(i), values[i], ctx);
      ctx.Pop();
      if (!ok) return false;
    }
    out = std::move(values);
    return true;
  }
  static void Copy(const std::vector<V>& src, std::vector<V>& dst, const CloneMap& map) {
    dst.resize(src.size());
    for (size_t i = 0; i < src.size(); ++i) FieldCodec<V>::Copy(src[i], dst[i], map);
  }
};

/// A reference to an object or component of the same file, by path from a root ("Canvas/Knob"),
/// or null. For a component type, the referenced object's first component of that type.
template <typename T>
struct FieldCodec<Ref<T>, std::enable_if_t<!std::is_same_v<T, Template>>> {
  static bool Read(const DataValue& v, Ref<T>& out, ReadContext& ctx) {
    if (v.IsNull()) {
      out = nullptr;
      return true;
    }
    GameObject* target = detail::ResolveRefTarget(v, ctx);
    if (!target) return false;
    if constexpr (std::is_same_v<T, GameObject>) {
      out = target;
    } else if constexpr (std::is_same_v<T, Transform>) {
      out = &target->GetTransform();
    } else {
      T* c = target->template GetComponent<T>();
      if (!c)
        return ctx.FailMessage("object \"" + v.AsString() + "\" has no " + ComponentRegistry::Instance().TypeOf<T>().name +
                               " component");
      out = c;
    }
    return true;
  }
  static void Copy(const Ref<T>& src, Ref<T>& dst, const CloneMap& map) { dst = map.Remap(src); }
};

/// An asset by path under the assets folder, shared by everything that names the same file.
template <typename T>
struct FieldCodec<std::shared_ptr<const T>> : detail::DefaultCopy<std::shared_ptr<const T>> {
  static bool Read(const DataValue& v, std::shared_ptr<const T>& out, ReadContext& ctx) {
    if (v.IsNull()) {
      out.reset();
      return true;
    }
    if (!v.IsString()) return ctx.Fail("an asset path", v);
    auto asset = ctx.LoadAsset(typeid(T), v.AsString());
    if (!asset) return false;
    out = std::static_pointer_cast<const T>(asset);
    return true;
  }
};

template <typename T>
class ComponentTypeBuilder {
 public:
  explicit ComponentTypeBuilder(ComponentType& type) : type_(type) {}

  /// A public data member set from scene data under `name`: T's own, or one of a base that T
  /// shares with what it configures (a Def aggregate), so the settings are declared once.
  template <typename V, typename B>
    requires std::is_base_of_v<B, T>
  ComponentTypeBuilder& Field(std::string name, V B::*member) {
    using Member = V T::*;
    return Add<Member>(std::move(name), Member{member}, &ReadMember<V>, &CopyMember<V>);
  }

  /// A setting kept behind a getter and a setter.
  template <typename V, typename G, typename S>
  ComponentTypeBuilder& Property(std::string name, G getter, S setter) {
    return Add<Accessors<G, S>>(std::move(name), Accessors<G, S>{getter, setter}, &ReadProperty<V, G, S>,
                                &CopyProperty<V, G, S>);
  }

  ComponentTypeBuilder& Method(std::string name, void (T::*fn)()) {
    if (type_.FindMethod(name)) return *this;
    type_.methods.push_back({std::move(name), [fn](Component& c) { (static_cast<T&>(c).*fn)(); }, {}});
    return *this;
  }

  template <typename A>
  ComponentTypeBuilder& Method(std::string name, void (T::*fn)(A)) {
    using Arg = std::decay_t<A>;
    if (type_.FindMethod(name)) return *this;
    type_.methods.push_back({std::move(name), {}, [fn](Component& c, const std::any& arg) {
                               if (const Arg* a = std::any_cast<Arg>(&arg)) (static_cast<T&>(c).*fn)(*a);
                             }});
    return *this;
  }

 private:
  template <typename A>
  ComponentTypeBuilder& Add(std::string name, const A& access, FieldInfo::ReadFn read, FieldInfo::CopyFn copy) {
    static_assert(sizeof(A) <= sizeof(FieldInfo::access) && std::is_trivially_copyable_v<A>);
    if (type_.FindField(name)) return *this;
    FieldInfo f;
    f.name = std::move(name);
    f.read = read;
    f.copy = copy;
    std::memcpy(f.access, &access, sizeof(A));
    type_.fields.push_back(std::move(f));
    return *this;
  }
  template <typename G, typename S>
  struct Accessors {
    G get;
    S set;
  };
  template <typename A>
  static A Load(const unsigned char* access) {
    A a;
    std::memcpy(&a, access, sizeof(A));
    return a;
  }
  template <typename V>
  static bool ReadMember(const unsigned char* access, Component& c, const DataValue& v, ReadContext& ctx) {
    return FieldCodec<V>::Read(v, static_cast<T&>(c).*Load<V T::*>(access), ctx);
  }
  template <typename V>
  static void CopyMember(const unsigned char* access, const Component& src, Component& dst, const CloneMap& map) {
    auto member = Load<V T::*>(access);
    FieldCodec<V>::Copy(static_cast<const T&>(src).*member, static_cast<T&>(dst).*member, map);
  }
  template <typename V, typename G, typename S>
  static bool ReadProperty(const unsigned char* access, Component& c, const DataValue& v, ReadContext& ctx) {
    auto a = Load<Accessors<G, S>>(access);
    V value{};
    if (!FieldCodec<V>::Read(v, value, ctx)) return false;
    (static_cast<T&>(c).*a.set)(value);
    return true;
  }
  template <typename V, typename G, typename S>
  static void CopyProperty(const unsigned char* access, const Component& src, Component& dst, const CloneMap& map) {
    auto a = Load<Accessors<G, S>>(access);
    V value{};
    FieldCodec<V>::Copy((static_cast<const T&>(src).*a.get)(), value, map);
    (static_cast<T&>(dst).*a.set)(value);
  }

  ComponentType& type_;
};

template <typename T>
ComponentTypeBuilder<T> ComponentRegistry::Register(std::string name) {
  ComponentType& type = Entry<T>();
  if (!type.registered) {
    type.registered = true;
    type.name = name;
    byName_[std::move(name)] = &type;
  }
  return ComponentTypeBuilder<T>(type);
}

}  // namespace engine
