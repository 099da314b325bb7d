/*
 * Puts together the JSON text of a small test level by joining fixed fragments with the few values
 * a test chooses. HeroScene gathers the hero's components first, then the world's objects, the
 * canvas and the templates, each as a comma-separated list that Append keeps well formed. The
 * fragments refer to one another by object path, so a name changed in one has to change in the
 * others that link to it. Nothing here parses the result: a misplaced bracket or comma shows up
 * only when the text is loaded.
 */
#include "support/hero_scene.h"

#include <array>
#include <sstream>

namespace lt::test {
namespace {

// The items as the game levels shape them: the crowbar a capsule along its length, the
// flashlight a box, the bottle and the tape cylinders.
struct ItemShape {
    // Also the last part of the item's path: State lists "Items/Lom" and the others by these
    // names.
    const char* name;
    // JSON text, pasted in unquoted as an array.
    const char* scale;
    // A whole JSON component, pasted in after the item's RigidBody.
    const char* collider;
};
// The order sets each item's place in the row and is the same as that of itemSave in State. The
// size is written out, so an entry dropped without lowering the 4 would leave null pointers for
// Items to read.
constexpr std::array<ItemShape, 4> kItems{{
    {"Lom", "[1, 1, 1]", R"({"type": "CapsuleCollider", "radius": 0.06, "height": 0.9, "direction": "Z"})"},
    {"Fonar", "[0.07, 0.07, 0.26]", R"({"type": "MeshCollider", "mesh": "box", "convex": true})"},
    {"Vodka", "[0.08, 0.14, 0.08]", R"({"type": "MeshCollider", "mesh": "cylinder", "convex": true})"},
    {"skotch", "[0.12, 0.03, 0.12]", R"({"type": "MeshCollider", "mesh": "cylinder", "convex": true})"},
}};

// A link's text: a path in quotes, or null.
std::string Link(const std::string& path) { return path == "null" ? path : "\"" + path + "\""; }

std::string Number(float v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

// The group stays at the origin, so an item's place in the world is its own.
std::string Items(const HeroSceneDef& def) {
    // The group's object and its list of children stay open here; the return closes both.
    std::string out = R"({"name": "Items", "children": [)";
    for (std::size_t i = 0; i < kItems.size(); ++i) {
        // JSON allows no comma after the last entry, so each comma goes before an item, except the
        // first.
        if (i) out += ",";
        // Only x varies along the row: with the default start of 50 the four items lie at x = 50,
        // 52, 54 and 56, all at height 1.5.
        const std::string at = "[" + Number(def.itemsAt[0] + 2.0f * static_cast<float>(i)) + ", " + Number(def.itemsAt[1]) +
                               ", " + Number(def.itemsAt[2]) + "]";
        // Layer 10 goes with the mask in State, where 1024 is 1 << 10; change one and the other
        // has to follow. Gravity is mentioned only to turn it off, so a falling item keeps the
        // RigidBody's default.
        out += R"({"name": ")" + std::string(kItems[i].name) + R"(", "layer": 10, "position": )" + at + R"(, "scale": )" +
               kItems[i].scale + R"(, "components": [{"type": "RigidBody")" + (def.floatingItems ? R"(, "useGravity": false)" : "") +
               "}, " + kItems[i].collider + "]}";
    }
    return out + "]}";
}

// The object is left without its closing brace, because HeroScene still has to decide whether a
// link to the inventory follows. The canvas paths are declared in kMovementCanvas, and both button
// links name the one template that HeroScene adds along with this component.
std::string Movement() {
    return R"({"type": "PlayerMoveController", "leftController": "Canvas/LeftStick", "rightController": "Canvas/RightStick",
    "speedMovements": 4.5, "Cam": "Player/Camera", "SpedNoclip": 9, "vzr": "Player", "nocLig": "FullLight",
    "JumpButtn": "JumpButtonTemplate", "CtrlButtn": "JumpButtonTemplate", "Canv": "Canvas",
    "Red": "Player/Camera/Blood", "eslH": true, "AdnimMod": "Canvas/AdminPanel", "AdminFon": "Canvas/AdminBackdrop",
    "butnNc": "Canvas/NoclipOn", "butnNcOff": "Canvas/NoclipOff", "butnLg": "Canvas/LightOn", "butnLgOff": "Canvas/LightOff")";
}

// Unlike Movement, this is a complete object. The screen paths belong to kStateCanvas, so the two
// are added under the same flag. The icons do not run in the order of itemSave: the crowbar comes
// first among the items, but its picture is third in the icon list, after the empty one and the
// flashlight.
std::string State() {
    return R"({"type": "DocherInvent", "Hp": "Canvas/Health",
    "item": ["Canvas/Inventory/Slot0", "Canvas/Inventory/Slot1", "Canvas/Inventory/Slot2",
             "Canvas/Inventory/Slot3", "Canvas/Inventory/Slot4", "Canvas/Inventory/Slot5"],
    "GlavItem": "Canvas/Inventory/Chosen", "OposItem": "Canvas/Inventory/Name",
    "icon": ["icons/empty.png", "icons/flashlight.png", "icons/crowbar.png", "icons/bottle.png", "icons/tape.png"],
    "camer": "Player/Camera", "mask": 1024, "Arm": "Player/Camera/Arm", "SpawnArm": "Player/SpawnArm",
    "HedD": "Player/Camera/HedD", "inve": "Canvas/Inventory",
    "itemSave": ["Items/Lom", "Items/Fonar", "Items/Vodka", "Items/skotch"],
    "Scen": 1, "PlayerGame": "Player", "InfObj": "Canvas/Info", "Heps": 100})";
}

// Needs kEquipmentObjects for the tools and EquipmentCanvas for the screen parts, which HeroScene
// adds under the same flag. The two links that lead outside the hero go through Link, so a path
// gets its quotes while the default stays a bare JSON null.
std::string Equipment(const HeroSceneDef& def) {
    return R"({"type": "Inventure", "Hp": "Canvas/HandHealth", "gmo": )" + Link(def.deathHandler) +
           R"(, "Fonar": "HandFlashlight",
    "Lom": "HandCrowbar", "arm": "Player/Camera/Arm", "plauer": "Player/Camera",
    "FonarObj": "HandFlashlight/Model", "LomObj": "HandCrowbar/Model",
    "Invet": "Canvas/Panel", "InvetButon": "Canvas/PanelButton",
    "IconF1": "Canvas/FlashlightButton/Off", "IconF2": "Canvas/FlashlightButton/On",
    "IconL1": "Canvas/CrowbarButton/Off", "IconL2": "Canvas/CrowbarButton/On",
    "InvLom": "Canvas/Panel/Crowbar", "InvFonr": "Canvas/Panel/Flashlight",
    "Compas": "Canvas/Panel/Compass", "InvBack": "Canvas/Panel/Back",
    "CompasOpen": "Canvas/Panel/CompassButton", "Speed": 40,
    "fn": "HandFlashlight/Model/Beam", "lm": "HandFlashlight/Glow",
    "Lg": "Canvas/Battery", "polos": "Canvas/Battery/Bar", "PlasBeter": 20,
    "cl1": [0.8, 0.8, 0.8, 1], "cl2": [0.9, 0.1, 0.1, 1], "cl3": [0.2, 0.9, 0.3, 1],
    "LightObject": "HandFlashlight/Model/Beam", "scrD": )" +
           Link(def.darkScare) + "}";
}

// The hand's two tools, and the compass's goal and its empty direction.
constexpr const char* kEquipmentObjects = R"(
 {"name": "HandFlashlight", "children": [
   {"name": "Model", "active": false, "children": [
      {"name": "Beam", "components": [{"type": "Light", "kind": "Spot", "intensity": 1.5, "range": 14}]}]},
   {"name": "Glow", "components": [{"type": "Light", "intensity": 0.8, "range": 3}]}]},
 {"name": "HandCrowbar", "position": [5, 0, 5], "children": [{"name": "Model", "active": false}]},
 {"name": "Goal", "position": [0, 1, 20]},
 {"name": "Pust"})";

// A piece of the canvas's child list, without brackets or an outer comma, as Append expects. The
// sticks mirror each other: x anchor 0 with offset 200 against x anchor 1 with offset -200. Of
// each On and Off pair only the On object starts active.
constexpr const char* kMovementCanvas = R"(
  {"name": "LeftStick", "components": [{"type": "Rect", "anchorMin": [0, 0], "anchorMax": [0, 0], "anchoredPosition": [200, 200],
     "sizeDelta": [260, 260]}, {"type": "Image"}, {"type": "Joystick", "side": "left"}]},
  {"name": "RightStick", "components": [{"type": "Rect", "anchorMin": [1, 0], "anchorMax": [1, 0], "anchoredPosition": [-200, 200],
     "sizeDelta": [260, 260]}, {"type": "Image"}, {"type": "Joystick", "side": "right"}]},
  {"name": "NoclipOn", "components": [{"type": "Rect"}]},
  {"name": "NoclipOff", "active": false, "components": [{"type": "Rect"}]},
  {"name": "LightOn", "components": [{"type": "Rect"}]},
  {"name": "LightOff", "active": false, "components": [{"type": "Rect"}]},
  {"name": "AdminPanel", "active": false, "components": [{"type": "Rect"}]},
  {"name": "AdminBackdrop", "active": false, "components": [{"type": "Rect"}]})";

// The six slots match the six paths of "item" in State one for one, so a slot added here needs its
// path there. They sit under an inactive Inventory, which keeps them hidden at the start although
// they are active themselves.
constexpr const char* kStateCanvas = R"(
  {"name": "Health", "components": [{"type": "Rect"}, {"type": "Image", "kind": "filled"}]},
  {"name": "Inventory", "active": false, "components": [{"type": "Rect"}], "children": [
   {"name": "Slot0", "components": [{"type": "Rect"}, {"type": "Image"}]},
   {"name": "Slot1", "components": [{"type": "Rect"}, {"type": "Image"}]},
   {"name": "Slot2", "components": [{"type": "Rect"}, {"type": "Image"}]},
   {"name": "Slot3", "components": [{"type": "Rect"}, {"type": "Image"}]},
   {"name": "Slot4", "components": [{"type": "Rect"}, {"type": "Image"}]},
   {"name": "Slot5", "components": [{"type": "Rect"}, {"type": "Image"}]},
   {"name": "Chosen", "components": [{"type": "Rect"}, {"type": "Image"}]},
   {"name": "Name", "components": [{"type": "Rect"}, {"type": "Text", "text": "as the level gives it"}]}]},
  {"name": "Info", "active": false, "components": [{"type": "Rect"}]})";

// A function and not a constant because the compass's Electro link comes from the test. Each
// onClick names an object, a component and an operation, as in Player:Inventure.Item1, so these
// buttons depend on Equipment being among the hero's components.
std::string EquipmentCanvas(const HeroSceneDef& def) {
    return R"(
  {"name": "HandHealth", "components": [{"type": "Image", "kind": "filled"}]},
  {"name": "Battery", "components": [{"type": "Image"}], "children": [
     {"name": "Bar", "components": [{"type": "Image", "kind": "filled"}]}]},
  {"name": "FlashlightButton", "components": [{"type": "Image"}, {"type": "Button", "onClick": ["Player:Inventure.Item1"]}],
   "children": [{"name": "Off"}, {"name": "On", "active": false}]},
  {"name": "CrowbarButton", "components": [{"type": "Image"}, {"type": "Button", "onClick": ["Player:Inventure.Item2"]}],
   "children": [{"name": "Off"}, {"name": "On", "active": false}]},
  {"name": "PanelButton", "components": [{"type": "Image"}, {"type": "Button", "onClick": ["Player:Inventure.Open"]}]},
  {"name": "Panel", "active": false, "children": [
     {"name": "Back"}, {"name": "Crowbar"}, {"name": "Flashlight"},
     {"name": "CompassButton", "components": [{"type": "Image"}, {"type": "Button", "onClick": ["Player:Inventure.OpenCompas"]}]},
     {"name": "Compass", "active": false, "components": [
        {"type": "Compas", "Electro": )" +
           Link(def.charger) + R"(, "Player": "Player", "Target": "Goal", "Pust": "Pust",
         "Compas1": "Canvas/Panel/Compass/Needle1", "Compas2": "Canvas/Panel/Compass/Needle2", "inv": "Player"}],
      "children": [{"name": "Needle1"}, {"name": "Needle2"}]}]},
  {"name": "Lig1", "components": [{"type": "Image"}, {"type": "Button", "onClick": ["Player:Inventure.Lig1"]}]},
  {"name": "Lig2", "components": [{"type": "Image"}, {"type": "Button", "onClick": ["Player:Inventure.Lig2"]}]},
  {"name": "Lig3", "components": [{"type": "Image"}, {"type": "Button", "onClick": ["Player:Inventure.Lig3"]}]},
  {"name": "Lig4", "components": [{"type": "Image"}, {"type": "Button", "onClick": ["Player:Inventure.Lig4"]}]})";
}

// Joins pieces of a JSON list, skipping the empty ones.
void Append(std::string& list, const std::string& piece) {
    // A test's own objects, canvas parts and templates are empty by default; adding them anyway
    // would leave a stray comma in the list.
    if (piece.empty()) return;
    // The comma goes in only between pieces: adding A and then B to an empty list gives "A,B".
    if (!list.empty()) list += ",";
    list += piece;
}

}  // namespace

// Each flag is tested in several places, for the components and for the objects, canvas parts or
// templates they link to. A new part has to be added in all of these, or its links lead nowhere.
std::string HeroScene(const HeroSceneDef& def) {
    // Freezing all three rotations keeps the capsule upright when something pushes it.
    std::string components = R"({"type": "RigidBody", "mass": 70, "freezeRotationX": true, "freezeRotationY": true, "freezeRotationZ": true},
   {"type": "CapsuleCollider", "radius": 0.35, "height": 1.73}, {"type": "Vozvrat"})";
    // Finishes the object that Movement left open. The link to the inventory is written only when
    // the DocherInvent component is there to be found on the Player.
    if (def.movement) Append(components, Movement() + (def.state ? R"(, "herovInvent": "Player"})" : "}"));
    if (def.state) Append(components, State());
    if (def.equipment) Append(components, Equipment(def));

    // One unit thick and centred at -0.5, so its top is at height 0. The hero's default height of
    // 0.865 is half of his 1.73 capsule, which puts his feet on it.
    std::string objects = R"({"name": "Floor", "position": [0, -0.5, 0], "scale": [400, 1, 400], "components": [{"type": "BoxCollider"}]})";
    // The items are there whatever the flags say, and so is the FullLight object that Movement
    // links to.
    Append(objects, Items(def));
    Append(objects, R"({"name": "FullLight", "active": false})");
    // The position is pasted as JSON text, so a test has to give a bracketed list. The camera's
    // children and SpawnArm are present even without the components that link to them.
    Append(objects, R"({"name": "Player", "tag": "Player", "position": )" + def.position + R"(, "components": [)" + components +
                        R"(], "children": [
   {"name": "Camera", "position": [0, 0.611, 0], "components": [
     {"type": "Camera", "nearClip": 0.01}, {"type": "RigidBody", "isKinematic": true, "useGravity": false}],
    "children": [{"name": "Arm", "position": [0.3, -0.3, 0.5], "rotation": [10, 20, 0]},
                 {"name": "HedD", "position": [0.1, 0.05, 0.1]},
                 {"name": "Blood", "components": [{"type": "ParticleSystem", "playOnAwake": false}]}]},
   {"name": "SpawnArm", "position": [0, 0.3, 0.85]}]})");
    // These stand at the top level because Equipment's paths, such as HandFlashlight/Model, start
    // there.
    if (def.equipment) Append(objects, kEquipmentObjects);
    Append(objects, def.objects);

    std::string canvas;
    if (def.movement) Append(canvas, kMovementCanvas);
    if (def.state) Append(canvas, kStateCanvas);
    if (def.equipment) Append(canvas, EquipmentCanvas(def));
    // The test's parts become children of the canvas too, so their paths begin with "Canvas/".
    Append(canvas, def.canvas);
    Append(objects, R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [)" + canvas + "]}");

    // May stay empty, which gives "templates": [] and is still valid JSON.
    std::string templates;
    if (def.movement)
        Append(templates, R"({"name": "JumpButtonTemplate", "components": [{"type": "Rect", "anchorMin": [0.5, 0.1], "anchorMax": [0.6, 0.25],
     "anchoredPosition": [30, 40], "sizeDelta": [120, 120]}, {"type": "Image"}, {"type": "Button"}]})");
    Append(templates, def.templates);
    return R"({"objects": [)" + objects + R"(], "templates": [)" + templates + "]}";
}

}  // namespace lt::test
