#pragma once
// Position, rotation and scale of a game object relative to its parent, and the hierarchy seen
// as transforms. World values are derived from the parents on every read, so they are never
// stale. Sibling order is the order children are drawn and searched in.

#include "platform/engine/component.h"
#include "platform/engine/math.h"

#include <string_view>

namespace engine {

enum class Space { World, Self };

class Transform : public Component {
  public:
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& value) { localPosition_ = value; }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& value) { localRotation_ = glm::normalize(value); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& value) { localScale_ = value; }
    Vector3 localEulerAngles() const { return EulerAngles(localRotation_); }
    void SetLocalEulerAngles(const Vector3& degrees) { localRotation_ = Euler(degrees); }

    Vector3 position() const;
    void SetPosition(const Vector3& value);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& value);
    Vector3 eulerAngles() const { return EulerAngles(rotation()); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Euler(degrees)); }
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3{0, 0, 1}; }
    Vector3 right() const { return rotation() * Vector3{1, 0, 0}; }
    Vector3 up() const { return rotation() * Vector3{0, 1, 0}; }

    Matrix4 localToWorldMatrix() const;
    Matrix4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(const Vector3& world) const {
        return glm::inverse(rotation()) * world;
    }

    void Translate(const Vector3& offset, Space space = Space::Self);
    void Rotate(const Vector3& eulerDegrees, Space space = Space::Self);
    void LookAt(const Vector3& worldTarget, const Vector3& worldUp = {0, 1, 0});

    // Hierarchy. With worldPositionStays the world pose is kept; otherwise the local one.
    Transform* parent() const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    size_t childCount() const;
    Transform& GetChild(size_t index) const;
    // A descendant by name or slash-separated path ("Panel/Stars"), inactive ones included.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;
    size_t GetSiblingIndex() const;
    void SetSiblingIndex(size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

  private:
    Vector3 localPosition_{0, 0, 0};
    Quaternion localRotation_{1, 0, 0, 0};
    Vector3 localScale_{1, 1, 1};
};

}  // namespace engine
