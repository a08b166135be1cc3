/*
 * Chooses at compile time how a field type is read and searched for references, then wraps that
 * choice in plain functions on untyped pointers. FieldValue holds the rules: its general form
 * covers single values and records, and its specialisations cover references, assets and
 * containers, which hand their elements back to FieldValue so that types can nest.
 * ContentReader::Read starts from a fresh value and enters the same rules, and FieldCodec offers
 * them to the type descriptions as FieldOperations.
 */
#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "engine/assets/content.h"
#include "engine/assets/content_reader.h"
#include "engine/assets/type.h"
#include "engine/core/text.h"

// How each kind of field is read, copied and searched for references. A field may be a bool, int, float, double,
// string, vector, rotation, colour, named enumeration, `Ref`, `Asset` or `ContentNode`; a std::vector, array, map or
// optional of those; a struct with `Describe`; or any type with `static T Read(const ContentNode&, ContentReader&)`
// and, if it holds references, `void VisitRefs(const RefVisitor&)`.

namespace engine {

/// The description of a struct that has `Describe`.
template <class Record>
const TypeDescription& DescriptionOf() {
    // Built on first use and shared from then on. The static is set only after `RunDescribe` has
    // returned, so describing a record must not ask for that same record's finished description.
    static const TypeDescription description = [] {
        TypeDescription made;
        made.name = TypeName<Record>();
        Type<Record>{made, 0}.RunDescribe();
        return made;
    }();
    return description;
}

/// Reads a struct by its `Describe`; for a `Read` that accepts a short form too.
template <class Record>
void ReadFields(Record& record, const ContentNode& node, ContentReader& reader) {
    DescriptionOf<Record>().Read(&record, node, reader);
}

template <class M>
struct FieldValue {
    static constexpr bool IsRecord = requires { &M::Describe; };
    static constexpr bool VisitsItself = requires { &M::VisitRefs; };
    // A record counts as holding references without a look at its fields, which become known only
    // at run time. Visiting one may therefore find nothing.
    static constexpr bool HoldsRefs = IsRecord || VisitsItself;

    static void Read(M& value, const ContentNode& node, ContentReader& reader) {
        if constexpr (NamedEnum<M>) {
            value = M(ContentReader::ReadEnum(EnumTable::Of<M>(), node));
        } else if constexpr (requires { M::Read(node, reader); }) {
            // Comes before the record case, so a type's own `Read` wins over its `Describe`. Such
            // a `Read` gets at the described fields through ReadFields; calling `reader.Read<M>`
            // for its own type would lead straight back here.
            value = M::Read(node, reader);
        } else if constexpr (IsRecord) {
            ReadFields(value, node, reader);
        } else {
            ContentReader::ReadValue(value, node);
        }
    }
    static void VisitRefs([[maybe_unused]] M& value, [[maybe_unused]] const RefVisitor& visit) {
        if constexpr (VisitsItself) {
            // Takes the place of the walk over described fields, so a type with both has to visit
            // all its references itself.
            value.VisitRefs(visit);
        } else if constexpr (IsRecord) {
            DescriptionOf<M>().VisitRefs(&value, visit);
        }
    }
};

template <class T>
struct FieldValue<Ref<T>> {
    static constexpr bool HoldsRefs = true;

    static void Read(Ref<T>& value, const ContentNode& node, ContentReader& reader) {
        // Captures nothing, so it converts to the plain function pointer that Resolve takes.
        // Resolve refuses an object for which this is false, so the second call of `On` gets one
        // that has a T.
        const auto matches = [](SceneObject& object) { return bool(On(object)); };
        // Null is handled before Resolve, so an empty reference can be read even by a reader
        // without an object.
        value = node.IsNull() ? Ref<T>{} : On(reader.Resolve(node, matches, typeid(T)));
    }
    static void VisitRefs(Ref<T>& value, const RefVisitor& visit) { visit(value); }

    static Ref<T> On(SceneObject& object) {
        if constexpr (std::is_same_v<T, SceneObject>) {
            return object;
        } else {
            return object.Get<T>();
        }
    }
};

template <class T>
struct FieldValue<Asset<T>> {
    // Assets are shared and read without an object to start from, so the search for references
    // stops here.
    static constexpr bool HoldsRefs = false;

    static void Read(Asset<T>& value, const ContentNode& node, ContentReader&) {
        if (node.IsNull()) {
            value = {};
        } else {
            // The cast back from void is right because the cache key includes typeid(T), and
            // `Make` for that T creates the entry.
            value = Asset<T>{std::static_pointer_cast<const T>(ContentReader::SharedAsset(node, typeid(T), &Make))};
        }
    }
    static void VisitRefs(Asset<T>&, const RefVisitor&) {}

    static std::shared_ptr<const void> Make(const ContentNode& source) {
        // A type with `Load` gets the address itself and finds its own data. Data written in
        // place, or an address for a type without `Load`, goes through FromData.
        if constexpr (requires { T::Load(source.text); }) {
            // `new` builds the result of `Load` in place, so T need not be movable; make_shared
            // would have to move it.
            if (source.IsText()) return std::shared_ptr<T>{new T(T::Load(source.text))};
        }
        return source.IsText() ? FromData(ContentReader::DocumentAt(source)) : FromData(source);
    }
    static std::shared_ptr<T> FromData(const ContentNode& data) {
        // Has no object on purpose: the asset is shared, so it must not depend on which object
        // asked for it first.
        ContentReader reader;
        if constexpr (requires { T::Read(data, reader); }) {
            return std::shared_ptr<T>{new T(T::Read(data, reader))};
        } else {
            auto made = std::make_shared<T>();
            FieldValue<T>::Read(*made, data, reader);
            return made;
        }
    }
};

template <class M>
struct FieldValue<std::vector<M>> {
    static constexpr bool HoldsRefs = FieldValue<M>::HoldsRefs;

    static void Read(std::vector<M>& list, const ContentNode& node, ContentReader& reader) {
        list.clear();
        // Each item is read into a value of its own and then added, which also works for
        // std::vector<bool>, whose elements cannot be bound to a bool&.
        for (const ContentNode& item : node.AsList()) list.push_back(reader.Read<M>(item));
    }
    static void VisitRefs([[maybe_unused]] std::vector<M>& list, [[maybe_unused]] const RefVisitor& visit) {
        // Left out entirely when M holds no references. The loop would not compile for
        // std::vector<bool>, which gives out proxies.
        if constexpr (HoldsRefs) {
            for (M& item : list) FieldValue<M>::VisitRefs(item, visit);
        }
    }
};

template <class M, std::size_t Size>
struct FieldValue<std::array<M, Size>> {
    static constexpr bool HoldsRefs = FieldValue<M>::HoldsRefs;

    static void Read(std::array<M, Size>& list, const ContentNode& node, ContentReader& reader) {
        // The size is checked first because the loop below indexes `items` without a check of its
        // own.
        if (node.AsList().size() != Size) node.Fail("expected a list of " + std::to_string(Size));
        for (std::size_t i = 0; i < Size; ++i) FieldValue<M>::Read(list[i], node.items[i], reader);
    }
    static void VisitRefs(std::array<M, Size>& list, const RefVisitor& visit) {
        for (M& item : list) FieldValue<M>::VisitRefs(item, visit);
    }
};

template <class Key, class M, class Order>
struct FieldValue<std::map<Key, M, Order>> {
    static constexpr bool HoldsRefs = FieldValue<M>::HoldsRefs;

    static void Read(std::map<Key, M, Order>& table, const ContentNode& node, ContentReader& reader) {
        table.clear();
        for (const ContentNode& member : node.AsObject()) {
            // For arithmetic keys the member's name is turned into a number, so {"3": ...} fills
            // key 3 of a std::map<int, M>. Text and enumeration keys are read from the name as it
            // stands.
            const Key key = reader.Read<Key>(ContentReader::KeyOf(member, std::is_arithmetic_v<Key>));
            // `table[key]` makes the entry first, and the value is then read into it in place.
            FieldValue<M>::Read(table[key], member, reader);
        }
    }
    static void VisitRefs(std::map<Key, M, Order>& table, const RefVisitor& visit) {
        // Only the values are visited, since a map's keys are const.
        for (auto& entry : table) FieldValue<M>::VisitRefs(entry.second, visit);
    }
};

template <class M>
struct FieldValue<std::optional<M>> {
    static constexpr bool HoldsRefs = FieldValue<M>::HoldsRefs;

    static void Read(std::optional<M>& value, const ContentNode& node, ContentReader& reader) {
        // Emptied first, so a failed read leaves no old value behind. Null means no value at all
        // and is not passed on to M, even if M has a reading for null.
        value.reset();
        if (!node.IsNull()) value = reader.Read<M>(node);
    }
    static void VisitRefs(std::optional<M>& value, const RefVisitor& visit) {
        if (value) FieldValue<M>::VisitRefs(*value, visit);
    }
};

template <class M>
struct FieldCodec {
    // Nothing here checks the type: `field` must point at a live M, the one this codec was chosen
    // for.
    static void Read(void* field, const ContentNode& node, ContentReader& reader) {
        FieldValue<M>::Read(*static_cast<M*>(field), node, reader);
    }
    // Assigns, so the target must already be a constructed M, not raw memory.
    static void Copy(void* to, const void* from) { *static_cast<M*>(to) = *static_cast<const M*>(from); }
    static void VisitRefs(void* field, const RefVisitor& visit) {
        FieldValue<M>::VisitRefs(*static_cast<M*>(field), visit);
    }

    // The last entry is null when M cannot hold references, so test it before calling.
    static constexpr FieldOperations Operations{&Read, &Copy, FieldValue<M>::HoldsRefs ? &VisitRefs : nullptr};
};

template <class M>
M ContentReader::Read(const ContentNode& node) {
    // Starts from M's defaults, so M must be default constructible even if it has its own `Read`.
    M value{};
    FieldValue<M>::Read(value, node, *this);
    return value;
}

/// The world's one instance of the asset at `address`. Throws `ContentError`.
template <class T>
Asset<T> LoadAsset(std::string_view address) {
    // Written as JSON, this node equals a field holding the same address, so both share one cache
    // entry. It has no file, so an error raised on it shows no place.
    ContentNode source;
    source.kind = ContentNode::Kind::Text;
    source.text = address;
    return ContentReader{}.Read<Asset<T>>(source);
}

}  // namespace engine
