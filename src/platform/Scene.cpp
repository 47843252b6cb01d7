// Scene bookkeeping and the lifecycle passes.
#include "platform/Scene.h"

#include <algorithm>
#include <cstdint>

#include "platform/Engine.h"
#include "platform/Look.h"

namespace pelumo {

Scene& Component::GetScene() const {
    return object_->GetScene();
}
Engine& Component::GetEngine() const {
    return object_->GetScene().GetEngine();
}
void Component::SetIdle(bool idle) {
    if (idle_ == idle)
        return;
    idle_ = idle;
    if (object_)
        object_->GetScene().OnIdleChanged(*this);
}

Scene::~Scene() = default;

GameObject& Scene::Create(std::string name, GameObject* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name), nextOrder_++));
    GameObject& object = *objects_.back();
    NoteChange();
    if (parent)
        object.SetParent(parent, false);
    return object;
}

void Scene::Destroy(GameObject& object) {
    if (std::find(doomed_.begin(), doomed_.end(), &object) != doomed_.end())
        return;
    doomed_.push_back(&object);
}

GameObject* Scene::FindByOrder(uint64_t order) const {
    auto it = std::lower_bound(objects_.begin(), objects_.end(), order,
                               [](const auto& o, uint64_t n) { return o->Order() < n; });
    if (it == objects_.end() || (*it)->Order() != order)
        return nullptr;
    return it->get();
}

GameObject* Scene::Find(std::string_view name) const {
    for (const auto& o : objects_) {
        if (o->Name() == name)
            return o.get();
    }
    return nullptr;
}

std::vector<GameObject*> Scene::FindAllWithTag(std::string_view tag) const {
    if (tag != kUntagged) {
        auto it = tagged_.find(tag);
        return it == tagged_.end() ? std::vector<GameObject*>{} : it->second;
    }
    std::vector<GameObject*> found;
    for (const auto& o : objects_) {
        if (o->Tag() == tag)
            found.push_back(o.get());
    }
    return found;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
    if (tag != kUntagged) {
        auto it = tagged_.find(tag);
        return it == tagged_.end() || it->second.empty() ? nullptr : it->second.front();
    }
    for (const auto& o : objects_) {
        if (o->Tag() == tag)
            return o.get();
    }
    return nullptr;
}

void Scene::OnTagChanged(GameObject& object, std::string_view old) {
    ++taggedChanges_;
    if (old != kUntagged) {
        auto it = tagged_.find(old);
        if (it != tagged_.end()) {
            auto& list = it->second;
            list.erase(std::remove(list.begin(), list.end(), &object), list.end());
        }
    }
    if (object.Tag() == kUntagged)
        return;
    auto& list = tagged_[object.Tag()];
    auto place = std::upper_bound(
        list.begin(), list.end(), object.Order(),
        [](uint64_t order, const GameObject* other) { return order < other->Order(); });
    list.insert(place, &object);
}

namespace {
// The order of the update pass: object order, then the order in which they were attached.
bool UpdatesBefore(const Component* a, const Component* b) {
    uint64_t objectA = a->Object().Order(), objectB = b->Object().Order();
    return objectA != objectB ? objectA < objectB : a->AttachOrder() < b->AttachOrder();
}
}  // namespace

void Scene::OnComponentAttached(Component& component) {
    component.attachOrder_ = nextAttachOrder_++;
    if (component.Object().Tag() != kUntagged)
        ++taggedChanges_;
    NoteChange();
    if (component.shows_)
        showing_.push_back(&component);
    if (component.updates_) {
        updating_.insert(
            std::upper_bound(updating_.begin(), updating_.end(), &component, UpdatesBefore),
            &component);
        passChanged_ = true;
    }
    if (!awake_) {
        pendingAwake_.push_back(&component);
        return;
    }
    component.Awake();
    // Also while the scene is still waking up: the start pass runs after the wake pass.
    pendingStart_.push_back(&component);
}

void Scene::OnIdleChanged(Component& component) {
    passChanged_ = true;
    // One that wakes up during the pass is still updated in this frame when its turn is yet to
    // come, as it would be had it never been idle.
    if (!inPass_ || component.idle_ || !component.updates_)
        return;
    auto rest = pass_.begin() + static_cast<std::ptrdiff_t>(passAt_ + 1);
    auto place = std::lower_bound(rest, pass_.end(), &component, UpdatesBefore);
    if (UpdatesBefore(pass_[passAt_], &component) && (place == pass_.end() || *place != &component))
        pass_.insert(place, &component);
}

void Scene::Awaken() {
    awake_ = true;
    // Awake may attach further components; those wake up at once through OnComponentAttached.
    std::vector<Component*> waking;
    waking.swap(pendingAwake_);
    for (Component* c : waking) {
        c->Awake();
        pendingStart_.push_back(c);
    }
}

void Scene::StartAll() {
    started_ = true;
    while (!pendingStart_.empty()) {
        std::vector<Component*> starting;
        starting.swap(pendingStart_);
        for (Component* c : starting) {
            c->started_ = true;
            c->Start();
        }
    }
}

void Scene::UpdateAll(float dt) {
    if (!pendingStart_.empty())
        StartAll();
    auto due = [this](const Component* c) {
        return c->started_ && !c->idle_ && c->Object().ActiveInHierarchy() &&
               (seen_ || !c->onlyShows_);
    };
    if (inPass_) {
        // A frame run from inside an update walks a copy: the outer pass walks the list.
        for (Component* c : std::vector<Component*>(updating_)) {
            if (due(c))
                c->Update(dt);
        }
        return;
    }
    if (passChanged_) {
        pass_.clear();
        for (Component* c : updating_) {
            if (!c->idle_ && (seen_ || !c->onlyShows_))
                pass_.push_back(c);
        }
        passChanged_ = false;
    }
    // Components attached during the pass join the list but start (and update) next frame.
    struct InPass {
        bool& flag;
        explicit InPass(bool& f) : flag(f) { flag = true; }
        ~InPass() { flag = false; }
        InPass(const InPass&) = delete;
        InPass& operator=(const InPass&) = delete;
    } inPass(inPass_);
    for (passAt_ = 0; passAt_ < pass_.size(); ++passAt_) {
        Component* c = pass_[passAt_];
        if (due(c)) {
            ambientPass_ = c->ambient_;
            c->Update(dt);
            ambientPass_ = false;
        }
    }
}

LookChange Scene::LooksChanged(double now) {
    bool changed = false, pulsed = false;
    nextPulse_ = -1;
    for (Component* c : showing_) {
        if (!c->Object().ActiveInHierarchy())
            continue;
        LookPrint look;
        c->AddLook(look, now);
        if (look.Value() != c->look_) {
            c->look_ = look.Value();
            changed = true;
        }
        if (look.PulseValue() != c->pulse_) {
            c->pulse_ = look.PulseValue();
            pulsed = true;
        }
        const double next = look.NextPulse();
        if (next >= 0 && (nextPulse_ < 0 || next < nextPulse_))
            nextPulse_ = next;
    }
    return changed ? LookChange::Shown : pulsed ? LookChange::Pulse : LookChange::None;
}

void Scene::CollectDestroyed() {
    if (doomed_.empty())
        return;
    // The doomed objects and their descendants, each once, in the order they were found; each
    // carries a mark, so that the sweeps below ask the object instead of searching a list.
    std::vector<GameObject*> all;
    std::vector<GameObject*> stack;
    stack.swap(doomed_);
    uint64_t firstOrder = UINT64_MAX;
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        if (o->doomed_)
            continue;
        o->doomed_ = true;
        firstOrder = std::min(firstOrder, o->Order());
        all.push_back(o);
        for (GameObject* child : o->Children())
            stack.push_back(child);
    }
    removed_ += all.size();
    NoteChange();
    for (GameObject* o : all) {
        if (o->Parent() && !o->Parent()->doomed_)
            o->SetParent(nullptr, false);
    }
    auto ofDoomed = [](const Component* c) { return c->Object().doomed_; };
    for (GameObject* o : all)
        engine_.Animations().CancelAll(*o);
    std::erase_if(pendingStart_, ofDoomed);
    std::erase_if(pendingAwake_, ofDoomed);
    std::erase_if(showing_, ofDoomed);
    // The objects and the update list are in scene order: nothing before the first doomed
    // object goes (objects made for a moment, such as a sound's, are the newest).
    auto updatingFrom = std::lower_bound(
        updating_.begin(), updating_.end(), firstOrder,
        [](const Component* c, uint64_t order) { return c->Object().Order() < order; });
    updating_.erase(std::remove_if(updatingFrom, updating_.end(), ofDoomed), updating_.end());
    passChanged_ = true;
    for (GameObject* o : all) {
        if (o->Tag() == kUntagged)
            continue;
        ++taggedChanges_;
        auto& list = tagged_[o->Tag()];
        list.erase(std::remove(list.begin(), list.end(), o), list.end());
    }
    auto objectsFrom = std::lower_bound(
        objects_.begin(), objects_.end(), firstOrder,
        [](const std::unique_ptr<GameObject>& o, uint64_t order) { return o->Order() < order; });
    objects_.erase(std::remove_if(objectsFrom, objects_.end(),
                                  [](const std::unique_ptr<GameObject>& o) { return o->doomed_; }),
                   objects_.end());
}

}  // namespace pelumo
