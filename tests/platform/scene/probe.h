#pragma once
// A test component that logs its callbacks as "<object>.<label> <callback>".
#include "platform/loop/log.h"
#include "platform/loop/time.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/services/services.h"

namespace lt::test {

class Probe : public Component {
public:
    LT_COMPONENT_TYPE(Probe)
    std::string label = "p";
    bool logUpdates = true;
    bool logFixed = false;
    Link<GameObject> other;
    Link<Probe> peer;
    LinkList<GameObject> list;
    float number = 0;
    int calls = 0;

    void Fields(FieldVisitor& v) override {
        v("label", label);
        v("logUpdates", logUpdates);
        v("logFixed", logFixed);
        v("other", other);
        v("peer", peer);
        v("list", list);
        v("number", number);
    }
    void Operations(OperationList& ops) override {
        ops("Poke", [this] { Say("Poke"); });
    }
    void Say(const std::string& what) { Svc().log->Line(Object().name + "." + label + " " + what); }
    void OnCreate() override { Say("create"); }
    void OnStart() override { Say("start"); }
    void OnUpdate() override { if (logUpdates) Say("update"); }
    void OnFixedUpdate() override { if (logFixed) Say("fixed"); }
    void OnLateUpdate() override { if (logUpdates) Say("late"); }
    void OnRemove() override { Say("remove"); }
};

// Reads its link every frame; stops there when it is empty.
class LinkReader : public Component {
public:
    LT_COMPONENT_TYPE(LinkReader)
    Link<GameObject> target;
    int before = 0, after = 0;
    void Fields(FieldVisitor& v) override { v("target", target); }
    void OnUpdate() override {
        ++before;
        target->SetActive(true);
        ++after;
    }
};

// Has no frame callback; the loop passes it by.
class Quiet : public Component {
public:
    LT_COMPONENT_TYPE(Quiet)
};

// At its start puts a Probe on the object it names, which may have none with a callback.
class Adder : public Component {
public:
    LT_COMPONENT_TYPE(Adder)
    Link<GameObject> target;
    void Fields(FieldVisitor& v) override { v("target", target); }
    void OnStart() override { target->AddComponent<Probe>().label = "added"; }
};

// Only a late callback of its own, the rest from its base.
class LateOnly : public Component {
public:
    LT_COMPONENT_TYPE(LateOnly)
    void OnLateUpdate() override {}
};
class FromLateOnly : public LateOnly {
public:
    LT_COMPONENT_TYPE(FromLateOnly)
    void OnFixedUpdate() override {}
};

}  // namespace lt::test
