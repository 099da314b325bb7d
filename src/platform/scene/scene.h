#pragma once
// The objects of one level, in level-file order, and the calls the loop makes on them.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/object.h"
#include "platform/services/services.h"

namespace lt {

class Scene {
public:
    // Reads `services` itself, not a copy: it must outlive the scene (the engine's set).
    explicit Scene(Services& services);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Services& Svc() const { return *services_; }

    // Creates an object at the end of the order (as the last child of `parent`, or a root).
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // Objects in level-file order (copies come after the level's own objects).
    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects_; }
    const std::vector<GameObject*>& Roots() const { return roots_; }

    // Finds by names joined by '/' from the level's root, active or not.
    GameObject* Find(std::string_view path) const;
    // The first active object with the tag, and all of them.
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;

    // Templates: objects kept outside the level, copied with Instantiate.
    GameObject& CreateTemplate(std::string name);
    GameObject* FindTemplate(std::string_view path) const;
    bool IsTemplate(const GameObject& object) const;

    // A deep copy of `source` and its children. Links inside the copied tree point into
    // the copy; links outside it stay. The copy is created (and its components told so)
    // at once, when active.
    GameObject& Instantiate(const GameObject& source, Transform* parent = nullptr);
    GameObject& Instantiate(const GameObject& source, Vec3 position, const Quat& rotation, Transform* parent = nullptr);

    // Removes the object and its children at the end of the frame.
    void Remove(GameObject& object);

    // ---- Called by the loop ----
    // Tells every component of the active objects that it exists (level start).
    void CreateAll();
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void RunSequences();
    // Carries out the removals requested this frame.
    void EndFrame();
    // Tells every component it goes (level unload); the objects stay until destruction.
    void RemoveAll();

    // Runs one callback of a component; a missing link ends it and is reported once.
    template <class F>
    void Invoke(Component& c, F&& call) {
        try {
            call();
        } catch (const MissingLink& m) {
            ReportMissingLink(c, m.field);
        }
    }
    void ReportMissingLink(Component& c, const char* field);

    // Sequences, owned by components.
    void StartSequence(Component& owner, Sequence sequence);
    void StopSequences(const Component& owner);
    std::size_t SequenceCount() const { return sequences_.size(); }
    // The sequences still running, in the order they started, and what each waits for.
    struct RunningSequence {
        const Component* owner;
        bool nextFrame;   // waits for the next frame, else until `resumeAt`
        double resumeAt;  // scaled game time
    };
    std::vector<RunningSequence> RunningSequences() const;

    // Called by objects as their state changes.
    void OnActivated(GameObject& object);
    void OnDeactivated(GameObject& object);
    void OnReparented(GameObject& object, bool wasRoot, bool wasActive);
    void OnComponentAdded(Component& component);
    // True once the level has started (CreateAll); components added later are created at once.
    bool Live() const { return live_; }
    // True from the start of RemoveAll: the level is going, not just some of its objects.
    bool Unloading() const { return unloading_; }

    unsigned NewObjectId() { return ++lastId_; }
    // An object or a component was added or removed: the frame's call lists are made again.
    void ShapeChanged() { shape_ = ++lastShape_; }
    // Every pass goes through every object and component, as if no list were kept (tests
    // check with it that the lists leave the game as it was).
    bool visitEveryObject = false;
    // Changes whenever an object or a component comes or goes, and differs between scenes,
    // so lists kept of a scene's objects know when to be made again.
    std::uint64_t Shape() const { return shape_; }

private:
    struct Running {
        Component* owner;
        Sequence sequence;
        bool dead = false;
    };
    void Resume(Running& r);
    void RemoveNow(GameObject& object);
    void CreateTree(GameObject& object);
    GameObject& CloneTree(const GameObject& src, Transform* parent, std::vector<std::pair<const GameObject*, GameObject*>>& map);
    // `keep` says whether a visited object stays in the callback's list.
    template <class F, class Keep = bool (*)(const GameObject&)>
    void ForEachActive(unsigned callbacks, F&& f, Keep&& keep = [](const GameObject&) { return true; });
    template <class F>
    void VisitActive(GameObject& o, unsigned callbacks, F& f);

    Services* services_;
    // The objects whose components have a frame callback, by callback, in level order;
    // made again when an object or a component comes or goes (`shape_` counts those).
    struct CallList {
        std::uint64_t shape = 0;
        std::vector<std::size_t> objects;  // indices into objects_
    };
    CallList callLists_[4];
    static inline std::uint64_t lastShape_ = 0;
    std::uint64_t shape_ = ++lastShape_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
    std::vector<std::unique_ptr<GameObject>> templates_;
    std::vector<GameObject*> pendingRemovals_;
    std::vector<std::unique_ptr<Running>> sequences_;
    std::set<std::pair<const Component*, std::string>> reported_;
    unsigned lastId_ = 0;
    bool live_ = false;
    bool unloading_ = false;
};

}  // namespace lt
