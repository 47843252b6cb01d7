// Scene objects: hierarchy, look-ups and component attachment.
#include "platform/GameObject.h"

#include <algorithm>

#include "platform/Scene.h"

namespace pelumo {

// Keeps the object tree and each object's components consistent for the scene, which it tells
// about tag changes, switching, moves in the tree and new components. The tree holds plain
// pointers both ways, and Reparent changes both ends together; the components are owned here.
// Whether an object is on in the hierarchy is stored, not computed on asking, so SetActive and
// Reparent both pass through RefreshActiveInHierarchy, which carries a change down the tree.
GameObject::GameObject(Scene& scene, std::string name, uint64_t order)
    : scene_(scene), name_(std::move(name)), order_(order), transform_(*this) {}

void GameObject::SetTag(std::string tag) {
    if (tag == tag_)
        return;
    std::string old = std::move(tag_);
    tag_ = std::move(tag);
    // The object already bears the new tag here, so the old one is passed along.
    scene_.OnTagChanged(*this, old);
}

void GameObject::SetActive(bool active) {
    if (active_ == active)
        return;
    active_ = active;
    RefreshActiveInHierarchy();
    scene_.NoteChange();
}

void GameObject::RefreshActiveInHierarchy() {
    const bool on = active_ && (!parent_ || parent_->activeInHierarchy_);
    // The descendants follow this object only: when it keeps its state, so do they.
    if (on == activeInHierarchy_)
        return;
    // Stored before the loop because each child reads its parent's value: a child with its own
    // switch on still turns off under a parent that has just become false.
    activeInHierarchy_ = on;
    for (GameObject* child : children_)
        child->RefreshActiveInHierarchy();
}

void GameObject::SetParent(GameObject* parent, bool keepWorld) {
    if (parent && parent->IsSelfOrDescendantOf(*this))
        return;  // would make a loop
    if (!keepWorld) {
        Reparent(parent);
        return;
    }
    // The world placement and the old parent's rotation must be read before Reparent, which
    // replaces the parent and invalidates the transform.
    Vec3 worldPosition = transform_.Position();
    Quat worldRotation = transform_.Rotation();
    Quat oldParentRotation = parent_ ? parent_->transform_.Rotation() : Quat{};
    Reparent(parent);
    transform_.SetPosition(worldPosition);
    Quat newParentRotation = parent_ ? parent_->transform_.Rotation() : Quat{};
    bool sameTurn = std::fabs(oldParentRotation.w - newParentRotation.w) < 1e-6f &&
                    std::fabs(oldParentRotation.x - newParentRotation.x) < 1e-6f &&
                    std::fabs(oldParentRotation.y - newParentRotation.y) < 1e-6f &&
                    std::fabs(oldParentRotation.z - newParentRotation.z) < 1e-6f;
    // Keep the stored angles as they are when both parents stand alike, so that animations
    // that turn toward a given angle keep working on the same numbers.
    if (!sameTurn)
        transform_.SetRotation(worldRotation);
}

void GameObject::Reparent(GameObject* parent) {
    if (parent_) {
        // Erased even when the parent stays the same, so the object moves to the end of the list
        // and is never in it twice.
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = parent;
    if (parent_)
        parent_->children_.push_back(this);
    RefreshActiveInHierarchy();
    transform_.Invalidate();
    scene_.NoteChange();
}

GameObject* GameObject::Child(int index) const {
    if (index < 0 || index >= ChildCount())
        return nullptr;
    return children_[static_cast<size_t>(index)];
}

GameObject* GameObject::FindChild(std::string_view name) const {
    for (GameObject* child : children_) {
        if (child->name_ == name)
            return child;
    }
    return nullptr;
}

GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* current = this;
    // For "A/B" the first pass finds A and leaves "B", the second finds B and leaves nothing. An
    // empty path returns this object; a missing name ends the walk with none.
    while (!path.empty() && current) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        current = current->FindChild(part);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(current);
}

GameObject* GameObject::FindDescendant(std::string_view name) const {
    for (GameObject* child : children_) {
        if (child->name_ == name)
            return child;
        if (GameObject* found = child->FindDescendant(name))
            return found;
    }
    return nullptr;
}

bool GameObject::IsSelfOrDescendantOf(const GameObject& other) const {
    for (const GameObject* o = this; o; o = o->parent_) {
        if (o == &other)
            return true;
    }
    return false;
}

void GameObject::Attach(std::unique_ptr<Component> component, ClassTraits traits) {
    component->object_ = this;
    component->updates_ = traits.updates;
    component->onlyShows_ = traits.onlyShows;
    component->shows_ = traits.shows;
    component->ambient_ = traits.ambient;
    Component* raw = component.get();
    components_.push_back(std::move(component));
    // A class that had no component may have one now.
    answers_ = {};
    nextAnswer_ = 0;
    // Comes last because Awake may run within this call, and it can then find its object and this
    // component through GetComponent.
    scene_.OnComponentAttached(*raw);
}

}  // namespace pelumo
