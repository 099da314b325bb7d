// Trigger pairs: found after the step from Bullet's broad-phase pairs, with Bullet's own
// narrow phase run on the pairs that hold a trigger, and told to both objects.
#include <algorithm>

#include "platform/physics/physics_proxies.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/scene.h"

namespace lt {

using namespace physics;

namespace {

enum class Event { Enter, Stay, Leave };

// The collider behind one side of a contact: a collider's own object, or one child of a
// body's compound shape (Bullet records the child's index on the contact).
ColliderProxy* Side(const btCollisionObject* o, int childIndex) {
    if (o->getUserIndex() == kColliderProxy) {
        auto* c = static_cast<ColliderProxy*>(o->getUserPointer());
        return c->dead ? nullptr : c;
    }
    if (o->getUserIndex() != kBodyProxy) return nullptr;
    auto* b = static_cast<BodyProxy*>(o->getUserPointer());
    ColliderProxy* c = nullptr;
    if (b->solids.size() == 1) c = b->solids[0];
    else if (childIndex >= 0 && childIndex < static_cast<int>(b->solids.size())) c = b->solids[static_cast<std::size_t>(childIndex)];
    return c && !c->dead ? c : nullptr;
}

bool Reports(const ColliderProxy& a, const ColliderProxy& b) {
    if (!a.trigger && !b.trigger) return false;
    if (!a.body && !b.body) return false;
    return !(a.body && a.body == b.body);
}

void Send(Event e, GameObject& o, Collider& other) {
    if (!o.ActiveInHierarchy()) return;
    Scene& scene = o.GetScene();
    // Disabled components are told too; an object hidden by a callback hears no more.
    std::size_t n = o.Components().size();
    for (std::size_t k = 0; k < n && k < o.Components().size(); ++k) {
        if (!o.ActiveInHierarchy()) return;
        Component& c = *o.Components()[k];
        if (!c.created) continue;
        scene.Invoke(c, [&] {
            switch (e) {
                case Event::Enter: c.OnTriggerEnter(other); break;
                case Event::Stay: c.OnTriggerStay(other); break;
                case Event::Leave: c.OnTriggerLeave(other); break;
            }
        });
    }
}

// The collider's object hears of it, and so does its body's object when that is a parent.
void Tell(Event e, Collider& self, Collider& other) {
    GameObject& o = self.Object();
    Send(e, o, other);
    if (RigidBody* rb = self.AttachedBody(); rb && &rb->Object() != &o) Send(e, rb->Object(), other);
}

}  // namespace

void PhysicsWorld::FindTriggerPairs(std::vector<TriggerPair>& out) {
    out.clear();
    if (activeTriggers_ == 0) return;
    // The step's pairs were found on the poses before it; refresh them for the poses after.
    world_->updateAabbs();
    world_->computeOverlappingPairs();
    btOverlappingPairCache* cache = world_->getPairCache();
    btBroadphasePairArray& pairs = cache->getOverlappingPairArray();
    const btDispatcherInfo& info = world_->getDispatchInfo();
    for (int i = 0; i < cache->getNumOverlappingPairs(); ++i) {
        btBroadphasePair& pair = pairs[i];
        auto* o0 = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
        auto* o1 = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
        if (o0->hasContactResponse() && o1->hasContactResponse()) continue;
        btCollisionObjectWrapper w0(nullptr, o0->getCollisionShape(), o0, o0->getWorldTransform(), -1, -1);
        btCollisionObjectWrapper w1(nullptr, o1->getCollisionShape(), o1, o1->getWorldTransform(), -1, -1);
        if (!pair.m_algorithm) pair.m_algorithm = dispatcher_->findAlgorithm(&w0, &w1, nullptr, BT_CONTACT_POINT_ALGORITHMS);
        if (!pair.m_algorithm) continue;
        // Only this pass's contacts count: a persistent manifold keeps old points while a
        // body sinks through a volume, which would hold the pair after it has parted.
        manifolds_->resize(0);
        pair.m_algorithm->getAllContactManifolds(*manifolds_);
        for (int m = 0; m < manifolds_->size(); ++m) (*manifolds_)[m]->clearManifold();
        btManifoldResult result(&w0, &w1);
        pair.m_algorithm->processCollision(&w0, &w1, info, &result);
        manifolds_->resize(0);
        pair.m_algorithm->getAllContactManifolds(*manifolds_);
        for (int m = 0; m < manifolds_->size(); ++m) {
            btPersistentManifold* manifold = (*manifolds_)[m];
            for (int k = 0; k < manifold->getNumContacts(); ++k) {
                const btManifoldPoint& pt = manifold->getContactPoint(k);
                if (pt.getDistance() > 0) continue;  // touching counts, a gap does not
                ColliderProxy* a = Side(manifold->getBody0(), pt.m_index0);
                ColliderProxy* b = Side(manifold->getBody1(), pt.m_index1);
                if (!a || !b || a == b || !Reports(*a, *b)) continue;
                if (*b < *a) std::swap(a, b);
                out.push_back({a, b});
            }
        }
    }
    std::sort(out.begin(), out.end(), PairLess);
    out.erase(std::unique(out.begin(), out.end()), out.end());
}

void PhysicsWorld::DeliverTriggers() {
    std::vector<TriggerPair> now;
    FindTriggerPairs(now);
    std::vector<TriggerPair> entered, stayed, left;
    std::size_t i = 0, j = 0;
    while (i < pairs_.size() || j < now.size()) {
        if (j == now.size() || (i < pairs_.size() && PairLess(pairs_[i], now[j]))) left.push_back(pairs_[i++]);
        else if (i == pairs_.size() || PairLess(now[j], pairs_[i])) entered.push_back(now[j++]);
        else { stayed.push_back(now[j++]); ++i; }
    }
    pairs_ = std::move(now);
    // Leaving one volume comes before entering the next; every pair in key order. A
    // callback may cast rays (a sync) but no proxy is freed until all are told; should the
    // level be dropped meanwhile, the rest is not told.
    delivering_ = true;
    unsigned generation = generation_;
    auto tell = [&](Event e, const std::vector<TriggerPair>& list) {
        for (const TriggerPair& p : list) {
            if (generation == generation_ && p.a->component && p.b->component) Tell(e, *p.a->component, *p.b->component);
            if (generation == generation_ && p.a->component && p.b->component) Tell(e, *p.b->component, *p.a->component);
        }
    };
    tell(Event::Leave, left);
    tell(Event::Enter, entered);
    tell(Event::Stay, stayed);
    delivering_ = false;
}

void PhysicsWorld::LeaveRemoved(ColliderProxy& c, bool tell) {
    std::vector<TriggerPair> ended;
    std::erase_if(pairs_, [&](const TriggerPair& p) {
        if (p.a != &c && p.b != &c) return false;
        ended.push_back(p);
        return true;
    });
    if (!tell || ended.empty() || c.component->Object().GetScene().Unloading()) return;
    for (const TriggerPair& p : ended) {
        ColliderProxy* other = p.a == &c ? p.b : p.a;
        if (other->component) Tell(Event::Leave, *other->component, *c.component);
    }
}

}  // namespace lt
