#pragma once

#include <bit>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

class ContentReader;
struct ContentNode;

using RefVisitor = std::function<void(RefBase&)>;

/// What the engine can do with a field of one type. `FieldCodec` in describe.h provides it.
struct FieldOperations {
    void (*read)(void* field, const ContentNode& node, ContentReader& reader);
    void (*copy)(void* to, const void* from);
    void (*visitRefs)(void* field, const RefVisitor& visit);  ///< Null when the type cannot hold a reference.
};

/// The authored fields and bindable actions of a component or a record.
struct TypeDescription {
    struct Field {
        std::string_view name;
        std::ptrdiff_t offset;
        const FieldOperations* operations;
        bool required = false;
        const char* fallback = nullptr;  ///< Read as the value when content gives none.
    };
    struct NamedAction {
        std::string_view name;
        std::function<void(void* instance)> call;
    };
    struct Check {
        std::function<void(void* instance)> call;
    };

    std::string name;
    std::vector<Field> fields;
    std::vector<NamedAction> actions;
    std::vector<Check> checks;

    /// Fills `instance` from an object of content, strictly. Members called `ignored` are the caller's business.
    void Read(void* instance, const ContentNode& node, ContentReader& reader, std::string_view ignored = {}) const;
    void Copy(void* to, const void* from) const;
    void VisitRefs(void* instance, const RefVisitor& visit) const;
    const NamedAction* FindAction(std::string_view actionName) const;
};

struct ComponentType : TypeDescription {
    Component* (*create)() = nullptr;
};

template <class M>
struct FieldCodec;

/// What `Describe` fills in. Include "engine/assets/describe.h" where `Describe` is defined.
///
///     void Gate::Describe(Type<Gate>& type) {
///         type.Base<Target>().Field("value", &Gate::value).Required("label", &Gate::label).Action("Open",
///         &Gate::Open);
///     }
template <class T>
class Type {
public:
    Type(TypeDescription& description, std::ptrdiff_t offset) : _description(description), _offset(offset) {}

    /// Takes over what a base class describes. A class without a `Describe` of its own does so by itself.
    template <class Parent>
    Type& Base() {
        // A pointer to a data member is the member's offset, and converting it adds that of the base class.
        const char T::*start = std::bit_cast<const char Parent::*>(std::ptrdiff_t{0});
        Type<Parent> parent{_description, _offset + std::bit_cast<std::ptrdiff_t>(start)};
        parent.RunDescribe();
        return *this;
    }

    /// A field that keeps its initial value unless content gives one.
    template <class M, class Owner>
    Type& Field(std::string_view name, M Owner::*member) {
        return Add<M>(name, member, false, nullptr);
    }
    /// A field that is read from the text `fallback` unless content gives a value: "." finds a `Ref` on the same
    /// object, "^" on an ancestor, and an address loads an asset.
    template <class M, class Owner>
    Type& Field(std::string_view name, M Owner::*member, const char* fallback) {
        return Add<M>(name, member, false, fallback);
    }
    /// A field that content must give.
    template <class M, class Owner>
    Type& Required(std::string_view name, M Owner::*member) {
        return Add<M>(name, member, true, nullptr);
    }

    /// A member function without arguments that content can name in a `BoundAction`.
    template <class Method>
    Type& Action(std::string_view name, Method method) {
        _description.actions.push_back({name, Bind(method)});
        return *this;
    }

    /// A member function that runs once the fields are read from content (not on copies). What it throws becomes
    /// a content error at that place.
    template <class Method>
    Type& Check(Method method) {
        _description.checks.push_back({Bind(method)});
        return *this;
    }

    /// Runs the `Describe` of `T` or, if it has none, that of its nearest base that has.
    void RunDescribe() {
        if constexpr (requires { &T::Describe; }) Run(&T::Describe);
    }

private:
    template <class Described>
    void Run(void (*describe)(Type<Described>&)) {
        if constexpr (std::is_same_v<Described, T>) {
            describe(*this);
        } else {
            Base<Described>();
        }
    }

    template <class M>
    Type& Add(std::string_view name, M T::*member, bool required, const char* fallback) {
        _description.fields.push_back(
            {name, _offset + std::bit_cast<std::ptrdiff_t>(member), &FieldCodec<M>::Operations, required, fallback});
        return *this;
    }

    template <class Method>
    std::function<void(void*)> Bind(Method method) const {
        return [method, offset = _offset](void* instance) {
            (reinterpret_cast<T*>(static_cast<char*>(instance) + offset)->*method)();
        };
    }

    TypeDescription& _description;
    std::ptrdiff_t _offset;
};

/// The component types that content can name. Filled once, before any world is made.
class TypeRegistry {
public:
    static TypeRegistry& Global();

    /// Registers each type under its class name. Adding one again is harmless.
    template <class... Components>
    void Add() {
        (AddOne<Components>(), ...);
    }

    /// Null for a type that is not registered.
    const ComponentType* Find(std::string_view name) const;
    const ComponentType* Find(const std::type_info& type) const;

private:
    template <class T>
    void AddOne() {
        if (ComponentType* added = Insert(typeid(T))) {
            added->create = []() -> Component* { return new T(); };
            Type<T>{*added, 0}.RunDescribe();
        }
    }
    ComponentType* Insert(const std::type_info& type);

    struct Tables;
    TypeRegistry();
    ~TypeRegistry();
    std::unique_ptr<Tables> _tables;
};

}  // namespace engine
