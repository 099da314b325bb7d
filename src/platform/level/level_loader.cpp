/*
 * Builds a Scene from level JSON in two passes. The first goes from Part through Object to
 * ComponentOf, creating objects and writing field values as it meets them, while Include feeds
 * further files back into Part. Links are queued on the way, and the second pass binds them once
 * the whole tree exists; after that the components are validated. The file name, folder and
 * include depth kept in Loader follow the file being read, so errors and relative paths refer to
 * it. A rejected level ends in a thrown LevelError, and the half-built scene is destroyed with its
 * unique_ptr.
 */
#include "platform/level/level_loader.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "platform/level/path_inside.h"
#include "platform/scene/registry.h"

namespace lt {

namespace {

using json = nlohmann::json;
namespace fs = std::filesystem;

// Object refuses a key that is not listed here, so a new key needs an entry as well as the code
// that reads it. "include" is absent because Object hands such an entry to Include before checking
// keys.
const std::set<std::string> kObjectKeys = {"name", "tag", "layer", "active", "position", "rotation", "scale", "components", "children"};

// Deeper than any level needs; it keeps a hostile file from running the loader (and every
// walk over the object tree afterwards) out of stack.
constexpr int kMaxObjectDepth = 64;
// Ends a chain of files that include each other in a circle: eight nested includes are read and
// the ninth is refused.
constexpr int kMaxIncludeDepth = 8;
// The parser quotes the token it stopped at, which may be a whole 50 MB text.
constexpr std::size_t kParseErrorBytes = 300;

// Where in the level a problem is: the object it is in or under, and what there. Kept
// apart and put into words only for an error, so a deep tree costs no path texts.
struct Spot {
    const GameObject* object = nullptr;
    bool templateRoot = false;  // `object` is a template, named as one
    std::string detail;         // "objects[3]", "child 2", "component 1 (Light) field \"range\""

    // Keeps the object and extends the detail with a space between, so "component 1 (Light)"
    // becomes "component 1 (Light) field "range"".
    Spot Then(std::string more) const { return {object, templateRoot, detail.empty() ? more : detail + " " + more}; }
    std::string Words() const {
        std::string out;
        if (object) out = (templateRoot ? "template " : "object ") + QuotedPath(object->Path());
        if (!detail.empty()) out += (out.empty() ? "" : " ") + detail;
        return out;
    }
};

// A link waiting for Resolve. It keeps its own copy of the file name because the loader's current
// file has moved on by then, and a raw pointer to the link inside its component, which must stay
// in place until Load is done.
struct PendingLink {
    LinkBase* link;
    std::string target;
    std::string file;
    Spot spot;
};

class Loader {
public:
    // The name given for errors also fixes the include folder: "levels/1.json" gives "levels", and
    // a bare name gives the working directory. fileDir_ starts empty, so the first file's includes
    // resolve against root_ itself.
    Loader(Scene& scene, std::string file) : scene_(scene), file_(std::move(file)) {
        const fs::path dir = fs::path(file_).parent_path();
        root_ = dir.empty() ? "." : dir.string();
    }

    void Load(const json& root) {
        Part(root, nullptr, 0);
        // Runs after all files are read, so a link may name an object that comes later or sits in
        // another included file.
        for (auto& p : links_) Resolve(p);
    }

private:
    // One file's objects and templates, as roots or as the children of `parent`, which
    // sits `depth` levels down the tree.
    void Part(const json& root, GameObject* parent, int depth) {
        const Spot none;
        if (!root.is_object()) Fail(none, "the file must hold a JSON object with \"objects\"");
        for (auto& [key, _] : root.items())
            if (key != "objects" && key != "templates") Fail(none, "unknown top-level key " + Quoted(key));
        if (root.contains("templates")) {
            const json& t = root["templates"];
            if (!t.is_array()) Fail(none, "\"templates\" must be a list");
            // Passes no parent and depth 1 even when this file is included below an object: its
            // templates become roots of their own, not children of that object.
            for (std::size_t i = 0; i < t.size(); ++i) Object(t[i], nullptr, true, {nullptr, false, "templates[" + std::to_string(i) + "]"}, 1);
        }
        if (!root.contains("objects") || !root["objects"].is_array()) Fail(none, "\"objects\" must be a list");
        const json& objs = root["objects"];
        // Objects spliced in below a template count as template parts too, which is why the flag
        // comes from the parent and not from the list they were written in.
        for (std::size_t i = 0; i < objs.size(); ++i)
            Object(objs[i], parent, parent && parent->IsTemplate(), {parent, false, (parent ? "child " : "objects[") + std::to_string(i) + (parent ? "" : "]")}, depth + 1);
    }

    // {"include": "parts/hud.json"} in a list of objects puts that file's objects there.
    void Include(const json& j, GameObject* parent, const Spot& slot, int depth) {
        if (!j["include"].is_string() || j.size() != 1) Fail(slot, "an include is {\"include\": \"file.json\"} and nothing else");
        if (includeDepth_ >= kMaxIncludeDepth) Fail(slot, "includes nest too deep");
        // With fileDir_ "1", "../2/hud.json" joins to "1/../2/hud.json" and comes out as
        // "2/hud.json" under root_, while "../../x.json" climbs above root_ and is refused.
        const std::string rel = j["include"].get<std::string>();
        // Relative to the including file, and never outside the folder of the level itself.
        std::optional<std::string> path = PathInside(root_, (fileDir_ / rel).string());
        if (!path) Fail(slot.Then("field \"include\""), Quoted(rel) + " is not a file inside the level folder " + root_);
        std::ifstream in(*path, std::ios::binary);
        if (!in) Fail(slot, "cannot open the included file " + *path);
        json part;
        try {
            part = json::parse(in);
        } catch (const json::parse_error& e) {
            // Thrown directly and not through Fail, because file_ still names the including file
            // here and the bad text is in the included one.
            throw LevelError(*path + ": not valid JSON: " + Clipped(e.what(), kParseErrorBytes));
        }
        // Saved for the return to the including file. An exception skips the restore, which does
        // no harm because it ends the whole load and the Loader with it.
        const std::string outerFile = file_;
        const fs::path outerDir = fileDir_;
        file_ = *path;
        fileDir_ = (fileDir_ / rel).lexically_normal().parent_path();
        ++includeDepth_;
        // Part places its objects one level below the depth it gets. An include entry at depth 3
        // passes 2, so the included objects land at 3, just where the entry stood.
        Part(part, parent, depth - 1);
        --includeDepth_;
        file_ = outerFile;
        fileDir_ = outerDir;
    }

    [[noreturn]] void Fail(const Spot& where, const std::string& what) { throw LevelError(At(file_, where) + what); }

    static std::string At(const std::string& file, const Spot& where) {
        const std::string words = where.Words();
        return file + ": " + (words.empty() ? "" : words + ": ");
    }

    // Runs code that throws plain errors without a location, such as ReadFieldValue, and adds file
    // and spot to them. LevelError is caught first because it is a std::exception too and would
    // otherwise get its location twice.
    template <class F>
    void Guard(const Spot& where, F&& f) {
        try {
            f();
        } catch (const LevelError&) {
            throw;
        } catch (const std::exception& e) {
            Fail(where, e.what());
        }
    }

    void Object(const json& j, GameObject* parent, bool isTemplate, const Spot& slot, int depth) {
        if (!j.is_object()) Fail(slot, "an object must be a JSON object");
        // Comes before the name and key checks, which an include entry could not pass.
        if (j.contains("include")) { Include(j, parent, slot, depth); return; }
        // Checked before the object is created: level 64 is accepted, level 65 is not.
        if (depth > kMaxObjectDepth) Fail(slot, "objects nest deeper than " + std::to_string(kMaxObjectDepth) + " levels");
        if (!j.contains("name") || !j["name"].is_string()) Fail(slot, "an object needs a \"name\" text");
        std::string name = j["name"].get<std::string>();
        // Paths join object names with '/', so a name holding one would make links ambiguous.
        if (name.find('/') != std::string::npos) Fail(slot, "object name " + Quoted(name) + " must not contain '/'");
        // Just the root of a template is made with CreateTemplate; objects below it are ordinary
        // children.
        GameObject& o = parent ? scene_.CreateObject(name, parent) : (isTemplate ? scene_.CreateTemplate(name) : scene_.CreateObject(name));
        const Spot here{&o, isTemplate && !parent, ""};
        // Waits until the object exists so that the error can give its full path.
        for (auto& [key, _] : j.items())
            if (!kObjectKeys.count(key)) Fail(here, "unknown key " + Quoted(key));
        Guard(here, [&] {
            if (j.contains("tag")) {
                if (!j["tag"].is_string()) throw std::runtime_error("\"tag\" must be a text, got " + Excerpt(j["tag"]));
                o.tag = j["tag"].get<std::string>();
            }
            if (j.contains("layer")) {
                int layer = WholeNumber(j.at("layer"), "a layer 0..31");
                if (layer < 0 || layer > 31) throw std::runtime_error("layer " + std::to_string(layer) + " is not in 0..31");
                o.layer = layer;
            }
            if (j.contains("active")) {
                if (!j["active"].is_boolean()) throw std::runtime_error("\"active\" must be true or false");
                o.SetActive(j["active"].get<bool>());
            }
            // Each setter runs just when its key is present, so a key left out keeps the value the
            // new transform already has.
            Vec3 v;
            if (j.contains("position")) { ReadFieldValue(j["position"], FieldRef(&v)); o.transform.SetLocalPosition(v); }
            if (j.contains("rotation")) { ReadFieldValue(j["rotation"], FieldRef(&v)); o.transform.SetLocalEulerAngles(v); }
            if (j.contains("scale")) { ReadFieldValue(j["scale"], FieldRef(&v)); o.transform.SetLocalScale(v); }
        });
        if (j.contains("components")) {
            const json& comps = j["components"];
            if (!comps.is_array()) Fail(here, "\"components\" must be a list");
            for (std::size_t i = 0; i < comps.size(); ++i) ComponentOf(o, comps[i], here.Then("component " + std::to_string(i)));
        }
        if (j.contains("children")) {
            const json& ch = j["children"];
            if (!ch.is_array()) Fail(here, "\"children\" must be a list");
            for (std::size_t i = 0; i < ch.size(); ++i) Object(ch[i], &o, isTemplate, here.Then("child " + std::to_string(i)), depth + 1);
        }
    }

    void ComponentOf(GameObject& o, const json& j, Spot where) {
        if (!j.is_object() || !j.contains("type") || !j["type"].is_string()) Fail(where, "a component needs a \"type\" text");
        std::string type = j["type"].get<std::string>();
        auto made = ComponentRegistry::Instance().Create(type);
        if (!made) Fail(where, "unknown component type " + Quoted(type));
        where.detail += " (" + type + ")";
        // The component moves into its object before its fields are collected, as the collected
        // references and queued links point into it and have to outlive this call.
        Component& c = o.AddComponent(std::move(made));
        FieldCollector fields;
        c.Fields(fields);
        for (auto& [key, value] : j.items()) {
            if (key == "type") continue;
            if (key == "enabled") {
                if (!value.is_boolean()) Fail(where, "field \"enabled\": expected true or false");
                c.enabled = value.get<bool>();
                continue;
            }
            const NamedField* f = nullptr;
            for (auto& nf : fields.fields)
                if (key == nf.name) f = &nf;
            if (!f) Fail(where, "unknown field " + Quoted(key));
            const Spot field = where.Then("field \"" + key + "\"");
            if (auto* link = std::get_if<LinkBase*>(&f->field)) {
                LinkTarget(**link, value, field);
            } else if (auto* list = std::get_if<LinkListBase*>(&f->field)) {
                // The list gets its final size before any entry is queued, since links_ keeps the
                // entries' addresses; resizing it again before Resolve could leave them dangling.
                if (!value.is_array()) Fail(field, "expected a list of object paths");
                (*list)->Resize(value.size());
                for (std::size_t i = 0; i < value.size(); ++i)
                    LinkTarget((*list)->At(i), value[i], {field.object, field.templateRoot, field.detail + "[" + std::to_string(i) + "]"});
            } else {
                const nlohmann::json& read = value;  // older compilers cannot capture a structured binding
                Guard(field, [&] { ReadFieldValue(read, f->field); });
                // Looks at the text after it was stored in the component; a refusal throws, so the
                // scene holding it is dropped.
                if (f->assetPath) CheckAssetPaths(f->field, field);
            }
        }
    }

    // Meshes, textures, sprites and sounds are named relative to assets/ and stay there.
    void CheckAssetPaths(const FieldRef& field, const Spot& where) {
        // An empty path passes and means no asset is named. PathInside is used as a test alone:
        // the field keeps the path as written, relative to assets/.
        auto check = [&](const std::string& path, const Spot& at) {
            if (!path.empty() && !PathInside("assets", path)) Fail(at, Quoted(path) + " is not a path inside assets/");
        };
        if (auto* one = std::get_if<std::string*>(&field)) check(**one, where);
        if (auto* many = std::get_if<std::vector<std::string>*>(&field))
            for (std::size_t i = 0; i < (*many)->size(); ++i)
                check((**many)[i], {where.object, where.templateRoot, where.detail + "[" + std::to_string(i) + "]"});
    }

    void LinkTarget(LinkBase& link, const json& value, const Spot& where) {
        // Null needs no target, so it is settled at once and not queued.
        if (value.is_null()) { link.Clear(); return; }
        if (!value.is_string()) Fail(where, "expected an object path or null, got " + Excerpt(value));
        links_.push_back({&link, value.get<std::string>(), file_, where});
    }

    void Resolve(const PendingLink& p) {
        // A scene object wins over a template when both match the same path.
        GameObject* target = scene_.Find(p.target);
        if (!target) target = scene_.FindTemplate(p.target);
        if (!target) throw LevelError(At(p.file, p.spot) + "links to " + Quoted(p.target) + ", which is not in the level");
        if (!p.link->Bind(target))
            throw LevelError(At(p.file, p.spot) + "links to " + Quoted(p.target) + ", which has no " + p.link->type.name + " component");
    }

    Scene& scene_;
    std::string file_;
    std::string root_;   // the folder of the level file: includes stay inside it
    fs::path fileDir_;   // the folder of the file being read, relative to root_
    std::vector<PendingLink> links_;
    int includeDepth_ = 0;
};

}  // namespace

std::unique_ptr<Scene> LoadLevelText(const std::string& text, const std::string& nameForErrors, Services& services) {
    json root;
    try {
        root = json::parse(text);
    } catch (const json::parse_error& e) {
        throw LevelError(nameForErrors + ": not valid JSON: " + Clipped(e.what(), kParseErrorBytes));
    }
    auto scene = std::make_unique<Scene>(services);
    // Must finish before the validation below, so that Validate sees components with their fields
    // set and links bound.
    Loader(*scene, nameForErrors).Load(root);
    // Controls name their operations as text; a wrong name is a broken level too.
    try {
        for (auto& o : scene->Objects())
            for (auto& c : o->Components()) c->Validate();
    } catch (const std::runtime_error& e) {
        throw LevelError(nameForErrors + ": " + e.what());
    }
    return scene;
}

// The path doubles as the error name and the base for includes. An empty file opens normally and
// then fails in the parser as invalid JSON.
std::unique_ptr<Scene> LoadLevelFile(const std::string& path, Services& services) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw LevelError(path + ": cannot open the level file");
    std::stringstream ss;
    ss << in.rdbuf();
    return LoadLevelText(ss.str(), path, services);
}

}  // namespace lt
