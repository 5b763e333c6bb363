/*
 * Turns JSON values into typed C++ members. A class's Describe records a type-erased reader for
 * each field in a FieldTable, for a member or for a setter, and the reader passes its value to the
 * FieldCodec picked at compile time by the field's type. Codecs for lists and records call further
 * codecs, so nested data is read by recursion. References to objects and components are filled in
 * later by functions deferred to the LoadContext, so the handles they write to must stay in place
 * until then. The codecs count on LoadContext::Fail not returning.
 */
#pragma once
// Field registration for scene data. A class lists its fields once, next to itself:
//
//   void Level::Describe(engine::Fields<Level>& f) { f.Add("LevelData", &Level::LevelData); }
//
// and the scene loader reads every field through FieldCodec<type>. Supported: bool, int, float,
// double, std::string, Vector2, Vector3, Quaternion (Euler degrees), Color, enums (by the names of
// EnumNames<E>, or by number), std::vector of any of these, records with their own Describe,
// Handle<GameObject> and Handle<Component type> ({"ref": "id"} with an optional "component"),
// and assets (std::shared_ptr<const A> by name, through AssetTraits<A>).
#include <climits>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/base/AssetTraits.h"
#include "platform/base/Handle.h"
#include "platform/base/JsonText.h"
#include "platform/base/Math.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldTable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LoadContext.h"

namespace engine {

// Declared but not defined, so a field of an unsupported type stops the build instead of being
// skipped at load. Enable gives the enable_if specialisations a place to switch themselves on.
template <class V, class Enable = void>
struct FieldCodec;

template <class T>
class Fields {
  public:
    // Keeps only a reference, so the table must outlive this object; the readers stored in the
    // table do not refer back to it.
    explicit Fields(FieldTable& table) : table_(table) {}

    // A pointer to a member function also matches M C::*, with M a function type; the
    // is_function_v test leaves those to the setter overload. C may be a base of T, so a class can
    // list inherited members.
    template <class M, class C>
    requires(std::is_base_of_v<C, T> && !std::is_function_v<M>) Fields& Add(std::string name,
                                                                            M C::*member) {
        // The owner arrives as void*, so the caller must pass the address of a T itself, not of
        // one of its bases: the cast back cannot check or adjust it.
        table_.Add(std::move(name), [member](void* owner, const Json& value, LoadContext& context) {
            FieldCodec<M>::Read(value, static_cast<T*>(owner)->*member, context);
        });
        return *this;
    }
    // A field with an invariant loads through its setter, as code sets it.
    template <class V, class C>
    requires std::is_base_of_v<C, T> Fields& Add(std::string name, void (C::*setter)(V)) {
        table_.Add(std::move(name), [setter](void* owner, const Json& value, LoadContext& context) {
            // V may be a reference such as const std::string&; stripping it gives a plain local to
            // read into, which starts value-initialised.
            std::remove_cvref_t<V> read{};
            FieldCodec<std::remove_cvref_t<V>>::Read(value, read, context);
            (static_cast<T*>(owner)->*setter)(std::move(read));
        });
        return *this;
    }

  private:
    FieldTable& table_;
};

// Asks for a Describe that takes Fields<T> itself. A derived class that merely inherits
// Describe(Fields<Base>&) does not qualify, since Fields<Derived> is an unrelated type.
template <class T>
concept Described = requires(Fields<T>& fields) {
    T::Describe(fields);
};

template <class R>
const FieldTable& RecordFields() {
    // Built on the first call for R and shared by later ones; a local static is initialised once
    // even when threads meet here.
    static const FieldTable table = [] {
        FieldTable t;
        Fields<R> fields(t);
        R::Describe(fields);
        return t;
    }();
    return table;
}

template <class T>
void ComponentRegistry::Register() {
    ComponentType& type = ComponentType::Of<T>();
    if constexpr (Described<T>) {
        // A second registration of T finds the fields already there and does not list them twice;
        // Add is still called.
        if (type.fields.Empty()) {
            Fields<T> fields(type.fields);
            T::Describe(fields);
        }
    }
    Add(type);
}

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumNames<E>::values;
};

template <>
struct FieldCodec<bool> {
    static void Read(const Json& value, bool& out, LoadContext& context) {
        if (!value.is_boolean())
            context.Fail("expected true or false, got " + JsonPreview(value));
        out = value.get<bool>();
    }
};

template <>
struct FieldCodec<int> {
    static void Read(const Json& value, int& out, LoadContext& context) {
        // Unsigned values are compared as unsigned first. Read as signed, 18446744073709551615
        // could turn into -1 and pass the range test; here it exceeds INT_MAX, the next branch
        // excludes unsigned numbers, and it fails. -5 takes the second branch, and 2.0 is no
        // integer, so it fails too.
        if (value.is_number_unsigned() && value.get<unsigned long long>() <= INT_MAX) {
            out = static_cast<int>(value.get<unsigned long long>());
        } else if (value.is_number_integer() && !value.is_number_unsigned() &&
                   value.get<long long>() >= INT_MIN && value.get<long long>() <= INT_MAX) {
            out = static_cast<int>(value.get<long long>());
        } else {
            context.Fail("expected a 32-bit integer, got " + JsonPreview(value));
        }
    }
};

template <class F>
struct FieldCodec<F, std::enable_if_t<std::is_floating_point_v<F>>> {
    static void Read(const Json& value, F& out, LoadContext& context) {
        if (!value.is_number())
            context.Fail("expected a number, got " + JsonPreview(value));
        // Only float needs the extra check, since a number that fits a double may be too large for
        // it. Whole numbers are accepted as well: 3 reads as 3.0.
        if (std::is_same_v<F, float> && !IsFloatNumber(value))
            context.Fail("number out of range: " + JsonPreview(value));
        out = value.get<F>();
    }
};

template <>
struct FieldCodec<std::string> {
    static void Read(const Json& value, std::string& out, LoadContext& context) {
        if (!value.is_string())
            context.Fail("expected a text, got " + JsonPreview(value));
        out = value.get<std::string>();
    }
};

void ReadFloats(const Json& value, float* out, std::size_t minCount, std::size_t maxCount,
                LoadContext& context);

template <>
struct FieldCodec<Vector2> {
    static void Read(const Json& value, Vector2& out, LoadContext& context) {
        float xy[2];
        ReadFloats(value, xy, 2, 2, context);
        out = {xy[0], xy[1]};
    }
};

template <>
struct FieldCodec<Vector3> {
    static void Read(const Json& value, Vector3& out, LoadContext& context) {
        float xyz[3];
        ReadFloats(value, xyz, 3, 3, context);
        out = {xyz[0], xyz[1], xyz[2]};
    }
};

template <>
struct FieldCodec<Quaternion> {
    static void Read(const Json& value, Quaternion& out, LoadContext& context) {
        // The data holds three angles, not the four parts of a quaternion, so the list goes
        // through the Vector3 codec.
        Vector3 euler;
        FieldCodec<Vector3>::Read(value, euler, context);
        out = Quaternion::Euler(euler);
    }
};

template <>
struct FieldCodec<Color> {
    static void Read(const Json& value, Color& out, LoadContext& context);
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void Read(const Json& value, E& out, LoadContext& context) {
        // Enums without names skip this block, so a text given for one ends in the int codec and
        // fails there. Numbers work for both kinds.
        if constexpr (NamedEnum<E>) {
            if (value.is_string()) {
                for (const auto& [name, enumValue] : EnumNames<E>::values) {
                    if (value.get<std::string>() == name) {
                        out = enumValue;
                        return;
                    }
                }
                std::string names;
                for (const auto& [name, enumValue] : EnumNames<E>::values) {
                    names += (names.empty() ? "" : ", ") + std::string(name);
                }
                context.Fail("unknown value " + JsonPreview(value) + " (expected one of " + names +
                             ")");
            }
        }
        int number = 0;
        FieldCodec<int>::Read(value, number, context);
        out = static_cast<E>(number);
    }
};

template <class V>
struct FieldCodec<std::vector<V>> {
    static void Read(const Json& value, std::vector<V>& out, LoadContext& context) {
        if (!value.is_array())
            context.Fail("expected a list, got " + JsonPreview(value));
        // Sized once: reference fix-ups keep pointers to the elements, valid until the list is
        // read again (the scope tells the context so).
        ListScope list(context, &out);
        // Clearing before the resize makes the elements start from their defaults, so nothing of
        // an earlier read survives in them.
        out.clear();
        out.resize(value.size());
        for (std::size_t i = 0; i < value.size(); ++i) {
            // Built piecewise: "[" + std::to_string(i) trips a false -Wrestrict in GCC 12.
            std::string index(1, '[');
            index += std::to_string(i);
            index += ']';
            FieldScope scope(context, index);
            FieldCodec<V>::Read(value[i], out[i], context);
        }
    }
};

template <class R>
requires Described<R>
struct FieldCodec<R> {
    static void Read(const Json& value, R& out, LoadContext& context) {
        RecordFields<R>().ReadAll(&out, value, context);
    }
};

// Checks {"ref": "id"[, "component": "Type"]} and returns the id (empty for null).
std::string ReadReference(const Json& value, std::string* componentType, LoadContext& context);
// The component of `typeName` (or, without a name, the first one that `matches`) on `object`.
Component* FindReferencedComponent(GameObject& object, const std::string& typeName,
                                   bool (*matches)(Component&), const char* wanted,
                                   LoadContext& context);

template <>
struct FieldCodec<Handle<GameObject>> {
    static void Read(const Json& value, Handle<GameObject>& out, LoadContext& context) {
        std::string id = ReadReference(value, nullptr, context);
        // Cleared before the id is looked at, so a null reference also wipes an older value.
        out = nullptr;
        if (id.empty())
            return;
        // The object with this id may not exist yet, so the lookup waits. The function keeps the
        // address of the handle but its own copy of the id, which is a local here.
        Handle<GameObject>* target = &out;
        context.Defer([target, id](LoadContext& c) { *target = c.ResolveId(id); });
    }
};

template <class T>
struct FieldCodec<Handle<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static void Read(const Json& value, Handle<T>& out, LoadContext& context) {
        std::string typeName;
        std::string id = ReadReference(value, &typeName, context);
        out = nullptr;
        if (id.empty())
            return;
        Handle<T>* target = &out;
        context.Defer([target, id, typeName](LoadContext& c) {
            // It captures nothing, which lets it convert to the plain function pointer the search
            // takes.
            auto matches = [](Component& component) {
                return dynamic_cast<T*>(&component) != nullptr;
            };
            Component* found = FindReferencedComponent(*c.ResolveId(id), typeName, matches,
                                                       ComponentType::Of<T>().name.c_str(), c);
            *target = static_cast<T*>(dynamic_cast<T*>(found));
        });
    }
};

template <class A>
struct FieldCodec<std::shared_ptr<const A>> {
    static void Read(const Json& value, std::shared_ptr<const A>& out, LoadContext& context) {
        // A null is valid and clears the field; a name that finds no asset is an error, so a
        // misspelling does not load as an empty field.
        if (value.is_null()) {
            out = nullptr;
            return;
        }
        if (!value.is_string())
            context.Fail("expected an asset name, got " + JsonPreview(value));
        out = AssetTraits<A>::Find(context.assets(), value.get<std::string>());
        if (!out) {
            context.Fail(std::string("unknown ") + AssetTraits<A>::kind + " asset " +
                         JsonPreview(value));
        }
    }
};

}  // namespace engine
