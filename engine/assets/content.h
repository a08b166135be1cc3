#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/assets/content_node.h"
#include "engine/core/callback.h"
#include "engine/scene/scene_object.h"

namespace engine {

class ContentReader;

/// The current world's authored files. An address is a path below the content folder, without ".json".
/// Everything here throws `ContentError` for a file that is missing or wrong.
class Content {
public:
    static bool Exists(std::string_view address, std::string_view extension = ".json");
    /// The addresses in a folder and below it, sorted.
    static std::vector<std::string> List(std::string_view folder, std::string_view extension = ".json");
    /// A file's bytes, for formats other than JSON; `path` includes the extension.
    static std::string ReadFile(std::string_view path);
    /// The file with its extensions, parameters and repetitions worked out.
    static ContentNode Document(std::string_view address);
    /// Adds a file from memory, which hides one of the same address on disk. Call it before that address is used.
    static void AddFile(std::string_view address, std::string json);

    /// Instantiates a template in a later frame, under `parent` with its local placement, and hands it to `done`.
    /// A template that cannot be loaded is a fault, and `done` is not called; nor is it when `parent` has gone.
    static void InstantiateAsync(std::string address, Ref<SceneObject> parent, Callback<SceneObject&> done);

    /// Templates load on first use. This loads all that the content read so far refers to, and what they refer to.
    static void LoadReferencedTemplates();
};

/// Shared, read-only data: an address or the data itself in content. `T` is a struct with `Describe`, or has
/// `static T Read(const ContentNode&, ContentReader&)`. If its files are not JSON, it also has
/// `static T Load(const std::string& address)`. Equal sources give the same instance. Load it with `LoadAsset`.
template <class T>
class Asset {
public:
    Asset() = default;
    Asset(std::nullptr_t) {}
    explicit Asset(std::shared_ptr<const T> data) : _data(std::move(data)) {}

    /// An asset made by code.
    template <class... Args>
    static Asset Make(Args&&... args) {
        return Asset{std::make_shared<T>(std::forward<Args>(args)...)};
    }

    explicit operator bool() const { return _data != nullptr; }
    const T* Get() const { return _data.get(); }
    /// Throws when empty.
    const T* operator->() const {
        if (!_data) throw std::logic_error("an empty asset was used");
        return _data.get();
    }
    const T& operator*() const { return *operator->(); }
    const std::shared_ptr<const T>& Shared() const { return _data; }
    bool operator==(const Asset&) const = default;

private:
    std::shared_ptr<const T> _data;
};

/// The part of `Template` that does not depend on the type.
class TemplateBase {
public:
    explicit operator bool() const { return _source != nullptr; }
    /// Empty for a template that was written in place.
    const std::string& Address() const;
    /// The prototype's root, to read only. Throws when empty.
    const SceneObject& Object() const;
    bool operator==(const TemplateBase&) const = default;

    /// One template, loaded or not; the world owns it.
    struct Source;

protected:
    using Check = bool (*)(const SceneObject& root);

    void Open(std::string_view address, Check check, const std::type_info& type);
    void Open(const ContentNode& node, Check check, const std::type_info& type);

    Source* _source = nullptr;
};

/// An authored tree of objects whose root carries a `T`. It is loaded on first use, and then only copied.
template <class T = SceneObject>
class Template : public TemplateBase {
public:
    Template() = default;
    Template(std::nullptr_t) {}
    explicit Template(std::string_view address) { Open(address, &Carries, typeid(T)); }
    template <class U>
    requires(!std::is_same_v<U, T> && (std::is_same_v<T, SceneObject> || std::is_base_of_v<T, U>))
        Template(const Template<U>& other)
        : TemplateBase(other) {}

    /// A copy that keeps the template's local placement.
    Ref<T> Instantiate(Ref<SceneObject> parent = {}) const { return Take(*Object().Clone(parent)); }
    /// A copy at a world position and rotation.
    Ref<T> Instantiate(Vec3 position, Quat rotation, Ref<SceneObject> parent = {}) const {
        return Take(*Object().Clone(position, rotation, parent));
    }

    /// Reads the prototype's component without instantiating anything.
    const T* operator->() const { return Take(const_cast<SceneObject&>(Object())).operator->(); }
    const T& operator*() const { return *operator->(); }

    static Template Read(const ContentNode& node, ContentReader& /*reader*/) {
        Template result;
        if (!node.IsNull()) result.Open(node, &Carries, typeid(T));
        return result;
    }

private:
    static Ref<T> Take(SceneObject& root) {
        if constexpr (std::is_same_v<T, SceneObject>) {
            return root;
        } else {
            return root.Get<T>();
        }
    }
    static bool Carries(const SceneObject& root) { return bool(Take(const_cast<SceneObject&>(root))); }
};

}  // namespace engine
