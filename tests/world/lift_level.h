/*
 * Holds a small elevator level as JSON text for a test host to load and step. The lift component
 * reaches its leaves, walls, lamp, sounds and indicator through the object paths in its fields, so
 * the object names, those fields and the paths used by the tests must agree. The speeds, the
 * countdown and its thresholds are set here too, and the tests work out their expected heights and
 * times from them.
 */
#pragma once
// A cabin at height 10.5 whose -forward axis points down, its two leaves open, its doorway
// volume, and a hero (a kinematic capsule) standing 5 units outside.
namespace lt::test::world {

// The -90 degree turn about x leaves local x along world x, so the leaves slide sideways. The
// countdown starts at 3 and loses 1 a second, passing Fora at 2, Fora1 at 1.5 and Fora2 at 0.5;
// keep that order, or the stages can't be told apart. Laugh and Spiders share one clip, so a count
// of its plays covers both.
inline const char* const kLiftLevel = R"({"objects": [
  {"name": "Materials", "components": [
     {"type": "MaterialDef", "name": "Lit", "color": [0.9, 0.9, 0.8, 1]},
     {"type": "MaterialDef", "name": "Dark", "color": [0.05, 0.05, 0.05, 1]}]},
  {"name": "Hero", "tag": "Player", "position": [0, 11.5, -5],
   "components": [{"type": "RigidBody", "isKinematic": true, "useGravity": false},
                  {"type": "CapsuleCollider", "radius": 0.3, "height": 1.6}]},
  {"name": "Lift", "position": [0, 10.5, 0], "rotation": [-90, 0, 0],
   "components": [
     {"type": "LiftScr", "dor1": "Lift/Leaf1", "dor2": "Lift/Leaf2", "speed": 2, "dorSped": 1,
      "msh1": "Lift/Wall", "msh2": "Lift/Ceiling", "mt2": "Lit", "mt3": "Dark",
      "timeLightOff": 3, "thlSped": 1, "Fora": 2, "Fora1": 1.5, "Fora2": 0.5,
      "lhf": "Lift/Lamp", "payk": "Lift/Spiders", "dam2": "Lift/Nest", "Etaj": "Canvas/Floor",
      "cl": "Lift/Doorway/Close", "fonlift": "Lift/Hum", "spiders": "Lift/Spiders",
      "smeh": "Lift/Laugh", "lvh": "Lift/Doorway"}],
   "children": [
     {"name": "Leaf1", "position": [1.75, 0, 0]},
     {"name": "Leaf2", "position": [-1.75, 0, 0]},
     {"name": "Wall", "components": [{"type": "MeshRenderer", "materials": ["Lit"]}]},
     {"name": "Ceiling", "components": [{"type": "MeshRenderer", "materials": ["Lit"]}]},
     {"name": "Lamp", "components": [{"type": "Light", "intensity": 1.2}]},
     {"name": "Spiders", "components": [
        {"type": "ParticleSystem", "playOnAwake": false},
        {"type": "AudioSource", "clip": "scare_sting.ogg", "playOnAwake": false}]},
     {"name": "Nest", "active": false},
     {"name": "Hum", "components": [{"type": "AudioSource", "clip": "heartbeat.ogg", "loop": true, "playOnAwake": false}]},
     {"name": "Laugh", "components": [{"type": "AudioSource", "clip": "scare_sting.ogg", "playOnAwake": false}]},
     {"name": "Doorway",
      "components": [{"type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2]},
                     {"type": "LiftVhod", "lfs": "Lift", "op": "Lift/Doorway/Open", "cl": "Lift/Doorway/Close"}],
      "children": [
        {"name": "Open", "components": [{"type": "AudioSource", "clip": "door_creak.ogg", "playOnAwake": false}]},
        {"name": "Close", "components": [{"type": "AudioSource", "clip": "door_creak.ogg", "playOnAwake": false}]}]}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
     {"name": "Floor", "components": [{"type": "Text", "text": "?"}]}]}
]})";

}  // namespace lt::test::world
