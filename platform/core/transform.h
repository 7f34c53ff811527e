// Position, rotation about z and scale of an object, and its place in the hierarchy.
// Rotation is kept unwrapped: a turn past 360 stays 370.
#pragma once

#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace platform {

class Transform : public Component {
  public:
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) { localPosition_ = p; }
    float localRotation() const { return localRotation_; }  // degrees about z
    void SetLocalRotation(float degrees) { localRotation_ = degrees; }
    Vector3 localEulerAngles() const { return {0, 0, localRotation_}; }
    void SetLocalEulerAngles(Vector3 e) { localRotation_ = e.z; }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) { localScale_ = s; }

    Vector3 position() const;
    void SetPosition(Vector3 world);
    float rotation() const;  // world degrees about z
    void SetRotation(float worldDegrees);
    Vector3 eulerAngles() const { return {0, 0, rotation()}; }
    Vector3 lossyScale() const;

    void Translate(Vector3 delta) { SetPosition(position() + delta); }
    void Rotate(float degrees) { localRotation_ += degrees; }

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const;  // rotation only

    Transform* parent() const { return parent_; }
    // Keeps the world placement when worldPositionStays, else keeps the local values.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();
    std::size_t childCount() const { return children_.size(); }
    Transform* GetChild(std::size_t index) const { return children_.at(index); }
    const std::vector<Transform*>& children() const { return children_; }
    Transform* Find(std::string_view childName) const;
    bool IsChildOf(const Transform* other) const;

    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

  private:
    friend class GameObject;
    friend class World;
    Vector3 localPosition_{};
    float localRotation_ = 0;
    Vector3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace platform
