/*
 * Owns the level's objects and templates and drives their components through creation, start, the
 * per-frame passes, timed sequences and removal. CreateAll makes the scene live; after that,
 * activation, copying and adding components run OnCreate at once where the object is active. The
 * passes share cached lists of object indices, rebuilt when shape_ has moved on. Removal takes two
 * steps: Remove only queues, and EndFrame runs OnRemove and frees the objects, so objects stay in
 * memory while a pass or a sequence is running.
 */
#include "platform/scene/scene.h"

#include <algorithm>
#include <bit>
#include <unordered_map>

#include "platform/loop/log.h"
#include "platform/loop/time.h"
#include "platform/scene/registry.h"

namespace lt {

Scene::Scene(Services& services) : services_(&services) {}

Scene::~Scene() {
    // Running sequences hold plain pointers to their owners, so they are destroyed while the
    // components still exist.
    sequences_.clear();
    // Children before parents would not matter: objects never touch each other on the way out.
    objects_.clear();
    templates_.clear();
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(this, std::move(name));
    GameObject& o = *object;
    if (parent) {
        GameObject::ActivityChanged();
        o.transform.parent_ = &parent->transform;
        parent->transform.children_.push_back(&o.transform);
        o.transform.Rebase();
        // A child of a template is a template too and goes to the other list, which the frame
        // passes and tag searches do not walk.
        o.isTemplate_ = parent->isTemplate_;
    } else {
        roots_.push_back(&o);
    }
    (o.isTemplate_ ? templates_ : objects_).push_back(std::move(object));
    ShapeChanged();
    return o;
}

GameObject& Scene::CreateTemplate(std::string name) {
    auto object = std::make_unique<GameObject>(this, std::move(name));
    object->isTemplate_ = true;
    GameObject& o = *object;
    // Not entered in roots_, where Find starts its search.
    templates_.push_back(std::move(object));
    return o;
}

GameObject* Scene::FindTemplate(std::string_view path) const {
    std::size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (auto& t : templates_) {
        if (t->transform.Parent() || t->name != head) continue;
        if (slash == std::string_view::npos) return t.get();
        Transform* found = t->transform.Find(path.substr(slash + 1));
        // The first parentless template of that name decides. If it lacks the rest of the path,
        // later ones of the same name are not tried, whereas Find goes on to the next root.
        return found ? &found->Object() : nullptr;
    }
    return nullptr;
}

bool Scene::IsTemplate(const GameObject& object) const { return object.isTemplate_; }

GameObject* Scene::Find(std::string_view path) const {
    std::size_t slash = path.find('/');
    // "Door/Handle" gives the head "Door" and leaves "Handle" to the root's transform. Without a
    // slash the head is the whole path, and the root is returned even when it is inactive.
    std::string_view head = path.substr(0, slash);
    for (GameObject* root : roots_) {
        if (root->name != head || root->removed_) continue;
        if (slash == std::string_view::npos) return root;
        if (Transform* found = root->transform.Find(path.substr(slash + 1))) return &found->Object();
    }
    return nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
    // objects_ keeps creation order, so the oldest active object with the tag wins.
    for (auto& o : objects_)
        if (o->tag == tag && o->ActiveInHierarchy()) return o.get();
    return nullptr;
}

std::vector<GameObject*> Scene::FindAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (o->tag == tag && o->ActiveInHierarchy()) out.push_back(o.get());
    return out;
}

// ---- Copies ----

GameObject& Scene::CloneTree(const GameObject& src, Transform* parent,
                             std::vector<std::pair<const GameObject*, GameObject*>>& map) {
    GameObject& dst = CreateObject(src.name, parent ? &parent->Object() : nullptr);
    // The copy is an ordinary object even when its source is a template. CreateObject takes the
    // flag from the parent, so it must be cleared before the children are cloned below.
    dst.isTemplate_ = false;
    dst.tag = src.tag;
    dst.layer = src.layer;
    dst.activeSelf_ = src.activeSelf_;
    // activeSelf_ was written directly, past SetActive, so the cached chain states are dropped
    // here and no activation callback runs yet.
    GameObject::ActivityChanged();
    dst.transform.localPosition_ = src.transform.localPosition_;
    dst.transform.localRotation_ = src.transform.localRotation_;
    dst.transform.localScale_ = src.transform.localScale_;
    map.emplace_back(&src, &dst);
    for (auto& c : src.components_) {
        auto copy = ComponentRegistry::Instance().Create(c->TypeName());
        if (!copy) continue;  // a type made in code only; nothing to copy it from
        // Attached by hand instead of through AddComponent, which could run OnCreate before the
        // field values have been copied.
        copy->object_ = &dst;
        copy->enabled = c->enabled;
        dst.components_.push_back(std::move(copy));
        ShapeChanged();
    }
    for (Transform* child : src.transform.children_) CloneTree(child->Object(), &dst.transform, map);
    return dst;
}

namespace {

// Copies one field's value; links into the copied tree are sent to the copy.
struct FieldCopier {
    const std::unordered_map<const GameObject*, GameObject*>& remap;

    void CopyLink(const LinkBase& from, LinkBase& to) const {
        GameObject* target = from.Object();
        auto it = target ? remap.find(target) : remap.end();
        if (it == remap.end()) {
            // An empty link, or one to an object outside the copied tree, is taken over as it is.
            // The assignment would also overwrite the type and field name, which belong to the
            // destination's own declaration.
            LinkType keep = to.type;
            const char* name = to.fieldName;
            to = from;
            to.type = keep;
            to.fieldName = name;
            return;
        }
        GameObject* mapped = it->second;
        if (from.type.kind != LinkType::ComponentOf) { to.Bind(mapped); return; }
        // The copy's n-th component of that type stands for the source's n-th (a type
        // made in code only is not copied, so plain indices may differ).
        const Component* bound = from.BoundComponent();
        // For components A, B, B and a link to the second B, this counts 1. In the copy, the first
        // B lowers nth from 1 to 0 and the second B matches.
        int nth = 0;
        for (auto& c : target->Components()) {
            if (c.get() == bound) break;
            if (bound && std::string_view(c->TypeName()) == bound->TypeName()) ++nth;
        }
        for (auto& c : mapped->Components())
            if (bound && std::string_view(c->TypeName()) == bound->TypeName() && nth-- == 0) {
                to.BindComponent(c.get());
                return;
            }
        // Reached when the link has no component or its type was not copied. Bind then takes the
        // first component the link accepts, or leaves the link as it was if there is none.
        to.Bind(mapped);
    }

    void Copy(const FieldRef& from, const FieldRef& to) const {
        std::visit(
            [&](auto src) {
                using P = std::decay_t<decltype(src)>;
                // Both field lists come from the same component type, so the two variants hold the
                // same alternative; std::get throws if they do not.
                if constexpr (std::is_same_v<P, EnumField>) {
                    *std::get<EnumField>(to).value = *src.value;
                } else if constexpr (std::is_same_v<P, LinkBase*>) {
                    CopyLink(*src, *std::get<LinkBase*>(to));
                } else if constexpr (std::is_same_v<P, LinkListBase*>) {
                    LinkListBase* dst = std::get<LinkListBase*>(to);
                    // Resize gives each entry the list's type and field name, which CopyLink then
                    // preserves.
                    dst->Resize(src->Size());
                    for (std::size_t i = 0; i < src->Size(); ++i) CopyLink(src->At(i), dst->At(i));
                } else {
                    *std::get<P>(to) = *src;
                }
            },
            from);
    }
};

}  // namespace

GameObject& Scene::Instantiate(const GameObject& source, Transform* parent) {
    std::vector<std::pair<const GameObject*, GameObject*>> pairs;
    // The whole tree is built before any field is copied, so a link to an object further down
    // already has a copy to be sent to.
    GameObject& root = CloneTree(source, parent, pairs);
    std::unordered_map<const GameObject*, GameObject*> remap(pairs.begin(), pairs.end());
    FieldCopier copier{remap};
    for (auto& [src, dst] : pairs) {
        // The copy holds the source's components in order, less those of types made in code.
        std::size_t d = 0;
        // If the source has A, X, B and X cannot be made by name, the copy has A, B. A pairs with
        // A, X is passed over while d stays at 1, and then B pairs with B.
        for (std::size_t k = 0; k < src->components_.size() && d < dst->components_.size(); ++k) {
            Component& from = *src->components_[k];
            Component& to = *dst->components_[d];
            if (std::string_view(from.TypeName()) != to.TypeName()) continue;
            ++d;
            FieldCollector a, b;
            from.Fields(a);
            to.Fields(b);
            for (std::size_t f = 0; f < a.fields.size() && f < b.fields.size(); ++f) copier.Copy(a.fields[f].field, b.fields[f].field);
        }
    }
    // Creation comes last so that OnCreate sees the copied fields. A copy that is inactive, or
    // made before the scene is live, waits for its activation or for CreateAll.
    if (live_ && root.ActiveInHierarchy()) CreateTree(root);
    return root;
}

GameObject& Scene::Instantiate(const GameObject& source, Vec3 position, const Quat& rotation, Transform* parent) {
    GameObject& copy = Instantiate(source, parent);
    // In a live scene an active copy has already run OnCreate by now, with the source's local
    // position and rotation.
    copy.transform.SetPosition(position);
    copy.transform.SetRotation(rotation);
    return copy;
}

// ---- Activation ----

void Scene::CreateTree(GameObject& object) {
    // Checked again at each level, so a hidden child keeps its whole subtree uncreated until it is
    // shown.
    if (!object.ActiveInHierarchy()) return;
    // Index loops: a creation callback may add objects or components.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (c.created) continue;
        // Set before the call, so a callback that hides and shows its own object does not create
        // the component twice.
        c.created = true;
        Invoke(c, [&] { c.OnCreate(); });
    }
    for (std::size_t i = 0; i < object.transform.children_.size(); ++i)
        CreateTree(object.transform.children_[i]->Object());
}

void Scene::CreateAll() {
    // Set before the loop, so that objects which a creation callback adds or shows are created at
    // once. The loop may meet them again, but the created flag makes that harmless.
    live_ = true;
    for (std::size_t i = 0; i < roots_.size(); ++i) CreateTree(*roots_[i]);
}

void Scene::OnActivated(GameObject& object) {
    if (live_) CreateTree(object);
}

void Scene::OnDeactivated(GameObject& object) {
    // Sequences are only marked here, because the call may come from inside a running one, whose
    // coroutine must not be destroyed while it executes. RunSequences and EndFrame erase the
    // marked ones.
    for (auto& r : sequences_)
        if (!r->dead && r->owner->Object().transform.IsChildOf(&object.transform)) r->dead = true;
}

void Scene::OnReparented(GameObject& object, bool wasRoot, bool wasActive) {
    bool isRoot = object.transform.Parent() == nullptr;
    if (wasRoot && !isRoot) roots_.erase(std::remove(roots_.begin(), roots_.end(), &object), roots_.end());
    if (!wasRoot && isRoot) roots_.push_back(&object);
    // Moving under another parent can show or hide an object without SetActive. The caller passes
    // the earlier state, as it can no longer be worked out after the move.
    bool now = object.ActiveInHierarchy();
    if (!wasActive && now) OnActivated(object);
    if (wasActive && !now) OnDeactivated(object);
}

void Scene::OnComponentAdded(Component& c) {
    // Otherwise the component waits for CreateTree, which picks up whatever is not yet created.
    if (live_ && c.Object().ActiveInHierarchy() && !c.created) {
        c.created = true;
        Invoke(c, [&] { c.OnCreate(); });
    }
}

// ---- Per-frame calls ----

template <class F>
void Scene::VisitActive(GameObject& o, unsigned callbacks, F& f) {
    if (!o.ActiveInHierarchy()) return;
    // Index loop, so components added on the way join this pass.
    for (std::size_t k = 0; k < o.components_.size(); ++k) {
        Component& c = *o.components_[k];
        if (!(c.FrameCallbacks() & callbacks) || !c.enabled || !c.created) continue;
        f(c);
        // A callback may hide or remove its own object; the components after it then miss this
        // pass.
        if (!o.ActiveInHierarchy()) break;
    }
}

template <class F, class Keep>
void Scene::ForEachActive(unsigned callbacks, F&& f, Keep&& keep) {
    // Objects added on the way join next time. Only objects with a component that has the
    // callback are visited; once a callback adds an object or a component, the rest of the
    // pass goes through every object, as the list may no longer say who has it.
    const std::size_t n = objects_.size();
    if (visitEveryObject) {
        // With kCallsAll, components whose type lacks the requested callback get through too, and
        // the call lands in Component's empty method.
        for (std::size_t i = 0; i < n && i < objects_.size(); ++i) VisitActive(*objects_[i], kCallsAll, f);
        return;
    }
    // The lowest set bit picks the list: kCallsAll (15) gives 0, fixed update (2) gives 1, update
    // (4) gives 2 and late update (8) gives 3.
    CallList& list = callLists_[std::countr_zero(callbacks) & 3];
    if (list.shape != shape_) {
        list.objects.clear();
        for (std::size_t i = 0; i < n; ++i)
            if ((objects_[i]->FrameCallbacks() & callbacks) && keep(*objects_[i])) list.objects.push_back(i);
        list.shape = shape_;
    }
    const std::uint64_t shape = shape_;
    std::size_t next = 0;  // the first object not yet passed
    std::size_t kept = 0;
    // The list is compacted in place while it is walked. With 2, 5, 7 and object 2 finished, 5
    // moves to slot 0, 7 to slot 1, and the size becomes 2. kept does not pass at, so no unread
    // entry is overwritten.
    for (std::size_t at = 0; at < list.objects.size(); ++at) {
        if (shape_ != shape) break;
        const std::size_t i = list.objects[at];
        VisitActive(*objects_[i], callbacks, f);
        next = i + 1;
        if (keep(*objects_[i])) list.objects[kept++] = i;
    }
    if (shape_ == shape) {
        list.objects.resize(kept);
        return;
    }
    // If object 5's callback changed the shape, next is 6 and the walk goes on through every index
    // from 6 up to n, so nobody is called twice. The half-compacted list carries an old shape and
    // is rebuilt next time.
    for (std::size_t i = next; i < n && i < objects_.size(); ++i) VisitActive(*objects_[i], callbacks, f);
}

void Scene::RunStarts() {
    // Every component with a frame callback is started, even without OnStart of its own:
    // its other callbacks wait for it. An object leaves the list once all of its are.
    auto waiting = [](const GameObject& o) {
        // A hidden object starts nothing: it waits on without a look at its components.
        if (!o.ActiveInHierarchy()) return true;
        // A disabled component keeps its object on the list, as it still has to start once
        // enabled. An object that has left returns when a component is added, since that changes
        // the shape.
        for (auto& c : o.components_)
            if (c->FrameCallbacks() && !c->started) return true;
        return false;
    };
    ForEachActive(
        kCallsAll,
        [&](Component& c) {
            if (c.started) return;
            // Set before the call, so an OnStart cut short by a missing link is not tried again.
            c.started = true;
            Invoke(c, [&] { c.OnStart(); });
        },
        waiting);
}

void Scene::RunFixedUpdate() {
    ForEachActive(kCallsFixedUpdate, [&](Component& c) {
        // A component created or enabled since the last RunStarts is passed over until it has been
        // started; the update and late update passes do the same.
        if (c.started) Invoke(c, [&] { c.OnFixedUpdate(); });
    });
}

void Scene::RunUpdate() {
    ForEachActive(kCallsUpdate, [&](Component& c) {
        if (c.started) Invoke(c, [&] { c.OnUpdate(); });
    });
}

void Scene::RunLateUpdate() {
    ForEachActive(kCallsLateUpdate, [&](Component& c) {
        if (c.started) Invoke(c, [&] { c.OnLateUpdate(); });
    });
}

void Scene::ReportMissingLink(Component& c, const char* field) {
    // Reported once per component and field, so a link that is read empty every frame does not
    // flood the log.
    if (!reported_.emplace(&c, field ? field : "").second) return;
    services_->diag->Line("missing link: " + c.Object().Path() + " " + c.TypeName() + "." + (field ? field : "?") +
                          " is empty; that callback stops for this frame");
}

// ---- Sequences ----

void Scene::StartSequence(Component& owner, Sequence sequence) {
    if (sequence.Done()) return;
    if (!owner.Object().ActiveInHierarchy()) {
        services_->diag->Line("sequence not started: " + owner.Object().Path() + " " + owner.TypeName() + " is inactive");
        return;
    }
    // Each entry has its own allocation, because the sequence may start others while it runs: the
    // vector can then grow without moving the Running that Resume is working on.
    sequences_.push_back(std::make_unique<Running>(Running{&owner, std::move(sequence)}));
    Resume(*sequences_.back());
}

std::vector<Scene::RunningSequence> Scene::RunningSequences() const {
    std::vector<RunningSequence> out;
    for (auto& r : sequences_) {
        if (r->dead) continue;
        auto& p = r->sequence.handle().promise();
        out.push_back({r->owner, p.waitSeconds <= 0, p.resumeAt});
    }
    return out;
}

void Scene::StopSequences(const Component& owner) {
    // A sequence that stops its own component still runs on to its next wait; the mark only
    // prevents it from being resumed again.
    for (auto& r : sequences_)
        if (r->owner == &owner) r->dead = true;
}

void Scene::Resume(Running& r) {
    Sequence::Handle h = r.sequence.handle();
    h.resume();
    auto& p = h.promise();
    if (h.done()) {
        // Marked before a possible rethrow, so a failed sequence is not resumed again. A missing
        // link is only reported, while other exceptions go on to the caller.
        r.dead = true;
        if (p.failedField) ReportMissingLink(*r.owner, p.failedField);
        if (p.error) std::rethrow_exception(p.error);
        return;
    }
    p.suspendFrame = services_->time->frame;
    // The wait counts from the moment of suspension: at time 12.0 with a wait of 0.5, the sequence
    // is due at 12.5.
    p.resumeAt = services_->time->time + p.waitSeconds;
}

void Scene::RunSequences() {
    long long frame = services_->time->frame;
    double now = services_->time->time;
    // Sequences started during this pass have already run to their first wait, so they are left
    // for a later frame.
    std::size_t n = sequences_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Running& r = *sequences_[i];
        if (r.dead) continue;
        auto& p = r.sequence.handle().promise();
        // A sequence suspended in frame 40 is not resumed before frame 41, even with no wait time.
        // One that waits 0.5 seconds from time 2.0 resumes in the first later frame whose time has
        // reached 2.5.
        if (frame <= p.suspendFrame) continue;
        if (!p.waitingFrame && now < p.resumeAt) continue;
        Resume(r);
    }
    std::erase_if(sequences_, [](const std::unique_ptr<Running>& r) { return r->dead; });
}

// ---- Removal ----

void Scene::Remove(GameObject& object) {
    if (object.removed_ || object.isTemplate_) return;
    // Until EndFrame the object stays active and can be found. Queueing it twice does no harm, as
    // RemoveNow returns early for one already removed.
    pendingRemovals_.push_back(&object);
}

void Scene::RemoveNow(GameObject& object) {
    if (object.removed_) return;
    // Children first are told after their parent, in level order, as they were created.
    std::vector<GameObject*> tree;
    std::vector<GameObject*> stack{&object};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        tree.push_back(o);
        auto& ch = o->transform.children_;
        // Pushed in reverse so that the first child is popped first: a parent P with children A
        // and B, where A has a child A1, gives P, A, A1, B.
        for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back(&(*it)->Object());
    }
    // All callbacks run before anything is detached or any anchor cleared, so OnRemove can still
    // read links between objects of this tree. Components that were never created are not told.
    for (GameObject* o : tree)
        for (std::size_t k = 0; k < o->components_.size(); ++k) {
            Component& c = *o->components_[k];
            StopSequences(c);
            if (c.created) Invoke(c, [&] { c.OnRemove(); });
        }
    object.transform.DetachFromParent();
    // A root must leave this list too, or Find would reach it after it has been freed.
    roots_.erase(std::remove(roots_.begin(), roots_.end(), &object), roots_.end());
    GameObject::ActivityChanged();
    for (GameObject* o : tree) {
        o->removed_ = true;
        // Empties the links that share this anchor, before EndFrame frees the object itself.
        o->anchor_->object = nullptr;
    }
}

void Scene::EndFrame() {
    if (pendingRemovals_.empty()) return;
    // OnRemove callbacks may ask for more removals; take them in the same pass.
    for (std::size_t i = 0; i < pendingRemovals_.size(); ++i) RemoveNow(*pendingRemovals_[i]);
    pendingRemovals_.clear();
    // Their owners sit in the objects freed on the next line, so the sequences go first.
    std::erase_if(sequences_, [](const std::unique_ptr<Running>& r) { return r->dead; });
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->removed_; });
    // The call lists hold indices into objects_, which the erasure has shifted.
    ShapeChanged();
}

void Scene::RemoveAll() {
    unloading_ = true;
    for (auto& r : sequences_) r->dead = true;
    // Walked by index because a callback may add objects. The objects themselves stay in objects_
    // until the scene is destroyed.
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        GameObject& o = *objects_[i];
        for (std::size_t k = 0; k < o.components_.size(); ++k) {
            Component& c = *o.components_[k];
            if (c.created) Invoke(c, [&] { c.OnRemove(); });
        }
    }
    sequences_.clear();
    // Cleared only after the callbacks, which therefore still run in a live scene.
    live_ = false;
}

}  // namespace lt
