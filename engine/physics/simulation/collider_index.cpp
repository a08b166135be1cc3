#include "engine/physics/simulation/collider_index.h"

#include <bit>

#include "engine/physics/simulation/pose.h"

namespace engine {

namespace {
/// A moving collider's box reaches this many steps ahead, so that most steps leave the tree alone.
constexpr float StepsAhead = 8;
constexpr float Slack = 0.05f;
constexpr int FewLeaves = 16;
constexpr int LeavesJoinedBottomUp = 4;
}  // namespace

void TreeBalancer::Balance(btDbvt& tree) {
    if (_added < std::max(FewLeaves, tree.m_leaves / 2)) return;
    tree.optimizeTopDown(LeavesJoinedBottomUp);
    _added = 0;
}

void ColliderIndex::Put(Entry& entry, ColliderProxy& proxy, Layer layer, const Bounds& box, Vec3 heading) {
    if (entry.layer != layer) Remove(entry);
    btDbvtVolume volume = btDbvtVolume::FromMM(ToBullet(box.min), ToBullet(box.max));
    btDbvt& tree = _trees[layer.index];
    if (entry.leaf) {
        tree.update(entry.leaf, volume, ToBullet(heading * StepsAhead), Slack);
        return;
    }
    entry = {tree.insert(volume, &proxy), layer};
    _balancers[layer.index].OnAdded();
    _balancers[layer.index].Balance(tree);
    _usedLayers |= LayerMask::Of(layer).bits;
}

void ColliderIndex::Remove(Entry& entry) {
    if (!entry.leaf) return;
    btDbvt& tree = _trees[entry.layer.index];
    tree.remove(std::exchange(entry.leaf, nullptr));
    if (tree.empty()) _usedLayers &= ~LayerMask::Of(entry.layer).bits;
}

const std::vector<ColliderProxy*>& ColliderIndex::Near(const Bounds& box, LayerMask layers) {
    _found.clear();
    for (std::uint32_t left = layers.bits & _usedLayers; left != 0; left &= left - 1) {
        _stack.push_back(_trees[std::countr_zero(left)].m_root);
    }
    const btDbvtVolume volume = btDbvtVolume::FromMM(ToBullet(box.min), ToBullet(box.max));
    while (!_stack.empty()) {
        const btDbvtNode& node = *_stack.back();
        _stack.pop_back();
        if (!Intersect(node.volume, volume)) continue;
        if (node.isleaf()) {
            _found.push_back(static_cast<ColliderProxy*>(node.data));
        } else {
            _stack.push_back(node.childs[0]);
            _stack.push_back(node.childs[1]);
        }
    }
    return _found;
}

}  // namespace engine
