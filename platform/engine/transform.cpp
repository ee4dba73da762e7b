/*
 * Derives world values by walking up the parents recursively, and sets them by converting back
 * into the parent's space, so only the local position, rotation and scale are stored. Without a
 * parent, local and world values are the same. The hierarchy itself belongs to the game objects
 * and their scene: reparenting and sibling order go through the scene's lists.
 */
#include "platform/engine/transform.h"

#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace engine {

Transform* Transform::parent() const {
    GameObject* parentObject = gameObject().parent();
    return parentObject != nullptr ? &parentObject->transform() : nullptr;
}

// Scale applies first, then rotation, then translation; the parent's matrix goes on the left, so
// it acts on the result.
Matrix4 Transform::localToWorldMatrix() const {
    Matrix4 local = glm::translate(Matrix4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                    glm::scale(Matrix4(1.0f), localScale_);
    const Transform* up = parent();
    return up != nullptr ? up->localToWorldMatrix() * local : local;
}

Vector3 Transform::position() const {
    const Transform* up = parent();
    return up != nullptr ? up->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& value) {
    const Transform* up = parent();
    localPosition_ = up != nullptr ? up->InverseTransformPoint(value) : value;
}

Quaternion Transform::rotation() const {
    const Transform* up = parent();
    return up != nullptr ? up->rotation() * localRotation_ : localRotation_;
}

// Divides the parent's rotation out from the left, the reverse of rotation(), and normalizes so
// that rounding does not build up.
void Transform::SetRotation(const Quaternion& value) {
    const Transform* up = parent();
    localRotation_ = glm::normalize(up != nullptr ? glm::inverse(up->rotation()) * value : value);
}

// Multiplies the scales axis by axis and ignores rotations between the levels, so it is only
// approximate when a rotated child sits under an unevenly scaled parent.
Vector3 Transform::lossyScale() const {
    const Transform* up = parent();
    return up != nullptr ? up->lossyScale() * localScale_ : localScale_;
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    return Vector3(localToWorldMatrix() * Vector4(local, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    return Vector3(worldToLocalMatrix() * Vector4(world, 1.0f));
}

void Transform::Translate(const Vector3& offset, Space space) {
    SetPosition(position() + (space == Space::Self ? TransformDirection(offset) : offset));
}

// Multiplying on the right turns about the object's own axes, on the left about the world's.
void Transform::Rotate(const Vector3& eulerDegrees, Space space) {
    const Quaternion delta = Euler(eulerDegrees);
    if (space == Space::Self) {
        SetLocalRotation(localRotation_ * delta);
    } else {
        SetRotation(delta * rotation());
    }
}

void Transform::LookAt(const Vector3& worldTarget, const Vector3& worldUp) {
    SetRotation(LookRotation(worldTarget - position(), worldUp));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    // IsChildOf counts a transform as its own child, so this also rules out parenting to itself.
    assert((newParent == nullptr || !newParent->IsChildOf(*this)) &&
           "SetParent would make an object its own ancestor");
    // The world pose must be read before Adopt changes the parent it is derived from.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    // Moving under a parent also moves the object into that parent's scene; detaching leaves it in
    // its own.
    Scene& target = newParent != nullptr ? newParent->gameObject().scene() : gameObject().scene();
    target.Adopt(gameObject(), newParent != nullptr ? &newParent->gameObject() : nullptr);
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const Vector3 parentScale =
            newParent != nullptr ? newParent->lossyScale() : Vector3{1, 1, 1};
        for (int axis = 0; axis < 3; ++axis) {
            // A world scale of 2 under a parent scale of 4 gives a local scale of 0.5. An axis the
            // parent flattens to zero keeps its local scale, as no value could restore it and the
            // division would fail.
            if (std::abs(parentScale[axis]) > 1e-12f)
                localScale_[axis] = worldScale[axis] / parentScale[axis];
        }
    }
}

size_t Transform::childCount() const {
    return gameObject().childCount();
}

Transform& Transform::GetChild(size_t index) const {
    return gameObject().child(index).transform();
}

Transform* Transform::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (size_t i = 0; i < childCount(); ++i) {
        Transform& child = GetChild(i);
        if (child.gameObject().name() != head) continue;
        if (slash == std::string_view::npos) return &child;
        // Siblings may share a name: when the first "Panel" has no "Stars", the search goes on to
        // the next "Panel".
        if (Transform* deeper = child.Find(path.substr(slash + 1))) return deeper;
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->parent()) {
        if (t == &ancestor) return true;
    }
    return false;
}

size_t Transform::GetSiblingIndex() const {
    const auto& siblings = gameObject().scene().SiblingsOf(gameObject());
    const auto at = std::find_if(siblings.begin(), siblings.end(),
                                 [&](const auto& s) { return s.get() == &gameObject(); });
    return static_cast<size_t>(at - siblings.begin());
}

// The index is the final position, counted after removal: moving A from 0 to 2 in A, B, C, D gives
// B, C, A, D. Indexes past the end are clamped to the last place.
void Transform::SetSiblingIndex(size_t index) {
    auto& siblings = gameObject().scene().SiblingsOf(gameObject());
    const size_t from = GetSiblingIndex();
    index = std::min(index, siblings.size() - 1);
    auto moved = std::move(siblings[from]);
    siblings.erase(siblings.begin() + static_cast<long>(from));
    siblings.insert(siblings.begin() + static_cast<long>(index), std::move(moved));
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(gameObject().scene().SiblingsOf(gameObject()).size() - 1);
}

}  // namespace engine
