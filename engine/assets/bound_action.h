#pragma once

#include "engine/assets/type.h"

namespace engine {

/// A field that names one of a component's described actions: "Close" on the nearest component that has it, on this
/// object or above, or "Name:Close" on another object.
class BoundAction {
public:
    explicit operator bool() const { return bool(_target); }
    /// Does nothing when empty or when the component is gone.
    void operator()() const;

    static BoundAction Read(const ContentNode& node, ContentReader& reader);
    void VisitRefs(const RefVisitor& visit) { visit(_target); }

private:
    Ref<Component> _target;
    const TypeDescription::NamedAction* _action = nullptr;
};

}  // namespace engine
