#pragma once

#include "game/prelude.h"

namespace game {

class MergeItemBehaviour;

/// One cell of the merge grid.
class MergeSlotBehaviour : public Component {
public:
    /// A piece has settled in a slot.
    static inline StaticEvent<MergeItemBehaviour&> ItemMoved;

    static void Describe(Type<MergeSlotBehaviour>& type);

    bool IsLocked() const { return _isLocked; }
    bool IsFilled() const { return bool(_currentItem); }
    bool IsFree() const { return !IsFilled() && !IsLocked(); }
    Ref<MergeItemBehaviour> CurrentItem() const { return _currentItem; }

    void ToggleLock(bool isLocked);
    /// The piece stands on the slot at once.
    void FillSlot(MergeItemBehaviour& item);
    /// Forgets its piece, and leaves that untouched.
    void ClearSlotItemRef() { _currentItem = {}; }
    /// Disposes its piece, if it has one.
    void Dispose();

private:
    Ref<SceneObject> itemParent;
    Ref<SceneObject> lockImage;

    Ref<MergeItemBehaviour> _currentItem;
    bool _isLocked = false;
};

}  // namespace game
