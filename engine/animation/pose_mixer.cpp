/*
 * Blends clips by adding up weighted changes for each object and writing the result once. `Bind`
 * or `Hold` first registers an object and records its rest pose; then each frame takes a number of
 * `Add` calls and one `Apply`, which also clears the sums. Clips are known by address, so a bound
 * clip must stay where it is with its tracks unchanged.
 */
#include "engine/animation/pose_mixer.h"

#include <stdexcept>

namespace engine {

std::size_t PoseMixer::JointOf(SceneObject& object) {
    for (std::size_t i = 0; i < _joints.size(); ++i) {
        if (_joints[i].object == &object) return i;
    }
    // The rest pose is taken the first time an object is seen and kept from then on, so later
    // clips share it even if the object has moved since.
    _joints.push_back({object, object.LocalPosition(), object.LocalRotation(), object.LocalScale()});
    return _joints.size() - 1;
}

void PoseMixer::Bind(const AnimationClip& clip, SceneObject& root) {
    std::vector<std::size_t> joints;
    for (const auto& [name, track] : clip.tracks) {
        const Ref<SceneObject> object = name == "." ? Ref<SceneObject>{root} : root.Find(name);
        if (!object) throw std::invalid_argument("a clip moves \"" + name + "\", which is not below " + root.Path());
        Joint& joint = _joints[joints.emplace_back(JointOf(*object))];
        joint.moves |= bool(track.move);
        joint.turns |= bool(track.turn);
        joint.scales |= bool(track.scale);
    }
    // Holds one joint per track in the map's order, which lets `Add` walk both in step without
    // searching by name.
    _jointsOfTracks[&clip] = std::move(joints);
}

void PoseMixer::Hold(SceneObject& object) {
    Joint& joint = _joints[JointOf(object)];
    joint.moves = joint.turns = true;
}

void PoseMixer::Add(const AnimationClip& clip, float time, float weight) {
    if (weight <= 0) return;
    // `at` throws for a clip that was never bound.
    auto index = _jointsOfTracks.at(&clip).begin();
    for (const auto& [name, track] : clip.tracks) {
        Joint& joint = _joints[*index++];
        if (track.move) joint.move += track.move.SmoothAt(time, Vec3{0}, clip.loop) * weight;
        // Scale is summed as its distance from 1, so that weights add up: a factor of 1.2 at
        // weight 0.5 adds 0.1.
        if (track.scale) joint.growth += (track.scale.SmoothAt(time, Vec3{1}, clip.loop) - 1.f) * weight;
        // The weight takes a share of the turn, starting from no rotation. Turns are multiplied,
        // so the order of the `Add` calls can affect the result.
        if (track.turn) joint.turn *= Slerp(Quat{}, Euler(track.turn.SmoothAt(time, Vec3{0}, clip.loop)), weight);
    }
}

void PoseMixer::Apply() {
    for (Joint& joint : _joints) {
        if (SceneObject* object = joint.object.Get()) {
            if (joint.moves) object->SetLocalPosition(joint.restPosition + joint.move);
            if (joint.turns) object->SetLocalRotation(joint.restRotation * joint.turn);
            if (joint.scales) object->SetLocalScale(joint.restScale * (1.f + joint.growth));
        }
        // Also cleared for an object that is gone, and for parts that are not written.
        joint.move = joint.growth = Vec3{0};
        joint.turn = Quat{};
    }
}

}  // namespace engine
