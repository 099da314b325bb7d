#include "platform/level/level_loader.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "platform/scene/registry.h"

namespace lt {

namespace {

using json = nlohmann::json;

const std::set<std::string> kObjectKeys = {"name", "tag", "layer", "active", "position", "rotation", "scale", "components", "children"};

struct PendingLink {
    LinkBase* link;
    std::string target;
    std::string where;  // object path and field, for errors
};

class Loader {
public:
    Loader(Scene& scene, std::string file) : scene_(scene), file_(std::move(file)) {}

    void Load(const json& root) {
        Part(root, nullptr);
        for (auto& p : links_) Resolve(p);
    }

private:
    // One file's objects and templates, as roots or as the children of `parent`.
    void Part(const json& root, GameObject* parent) {
        if (!root.is_object()) Fail("", "the file must hold a JSON object with \"objects\"");
        for (auto& [key, _] : root.items())
            if (key != "objects" && key != "templates") Fail("", "unknown top-level key \"" + key + "\"");
        if (root.contains("templates")) {
            const json& t = root["templates"];
            if (!t.is_array()) Fail("", "\"templates\" must be a list");
            for (std::size_t i = 0; i < t.size(); ++i) Object(t[i], nullptr, true, "templates[" + std::to_string(i) + "]");
        }
        if (!root.contains("objects") || !root["objects"].is_array()) Fail("", "\"objects\" must be a list");
        const json& objs = root["objects"];
        for (std::size_t i = 0; i < objs.size(); ++i) Object(objs[i], parent, parent && parent->IsTemplate(), "objects[" + std::to_string(i) + "]");
    }

    // {"include": "parts/hud.json"} in a list of objects puts that file's objects there.
    void Include(const json& j, GameObject* parent, const std::string& slot) {
        if (!j["include"].is_string() || j.size() != 1) Fail(slot, "an include is {\"include\": \"file.json\"} and nothing else");
        if (depth_ > 8) Fail(slot, "includes nest too deep");
        std::string rel = j["include"].get<std::string>();
        std::string dir = file_.find('/') == std::string::npos ? "." : file_.substr(0, file_.rfind('/'));
        std::string path = dir + "/" + rel;
        std::ifstream in(path, std::ios::binary);
        if (!in) Fail(slot, "cannot open the included file " + path);
        json part;
        try {
            part = json::parse(in);
        } catch (const json::parse_error& e) {
            throw LevelError(path + ": not valid JSON: " + e.what());
        }
        std::string outer = file_;
        file_ = path;
        ++depth_;
        Part(part, parent);
        --depth_;
        file_ = outer;
    }

    [[noreturn]] void Fail(const std::string& where, const std::string& what) {
        throw LevelError(file_ + (where.empty() ? "" : ": " + where) + ": " + what);
    }

    template <class F>
    void Guard(const std::string& where, F&& f) {
        try {
            f();
        } catch (const LevelError&) {
            throw;
        } catch (const std::exception& e) {
            Fail(where, e.what());
        }
    }

    void Object(const json& j, GameObject* parent, bool isTemplate, const std::string& slot) {
        if (!j.is_object()) Fail(slot, "an object must be a JSON object");
        if (j.contains("include")) { Include(j, parent, slot); return; }
        if (!j.contains("name") || !j["name"].is_string()) Fail(slot, "an object needs a \"name\" text");
        std::string name = j["name"].get<std::string>();
        if (name.find('/') != std::string::npos) Fail(slot, "object name \"" + name + "\" must not contain '/'");
        GameObject& o = parent ? scene_.CreateObject(name, parent) : (isTemplate ? scene_.CreateTemplate(name) : scene_.CreateObject(name));
        std::string path = (isTemplate && !parent ? "template " : "object ") + ("\"" + o.Path() + "\"");
        for (auto& [key, _] : j.items())
            if (!kObjectKeys.count(key)) Fail(path, "unknown key \"" + key + "\"");
        Guard(path, [&] {
            if (j.contains("tag")) {
                if (!j["tag"].is_string()) throw std::runtime_error("\"tag\" must be a text, got " + j["tag"].dump());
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
            Vec3 v;
            if (j.contains("position")) { ReadFieldValue(j["position"], FieldRef(&v)); o.transform.SetLocalPosition(v); }
            if (j.contains("rotation")) { ReadFieldValue(j["rotation"], FieldRef(&v)); o.transform.SetLocalEulerAngles(v); }
            if (j.contains("scale")) { ReadFieldValue(j["scale"], FieldRef(&v)); o.transform.SetLocalScale(v); }
        });
        if (j.contains("components")) {
            const json& comps = j["components"];
            if (!comps.is_array()) Fail(path, "\"components\" must be a list");
            for (std::size_t i = 0; i < comps.size(); ++i) ComponentOf(o, comps[i], path + " component " + std::to_string(i));
        }
        if (j.contains("children")) {
            const json& ch = j["children"];
            if (!ch.is_array()) Fail(path, "\"children\" must be a list");
            for (std::size_t i = 0; i < ch.size(); ++i) Object(ch[i], &o, isTemplate, path + " child " + std::to_string(i));
        }
    }

    void ComponentOf(GameObject& o, const json& j, std::string where) {
        if (!j.is_object() || !j.contains("type") || !j["type"].is_string()) Fail(where, "a component needs a \"type\" text");
        std::string type = j["type"].get<std::string>();
        auto made = ComponentRegistry::Instance().Create(type);
        if (!made) Fail(where, "unknown component type \"" + type + "\"");
        where = where + " (" + type + ")";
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
            if (!f) Fail(where, "unknown field \"" + key + "\"");
            std::string fieldWhere = where + " field \"" + key + "\"";
            if (auto* link = std::get_if<LinkBase*>(&f->field)) {
                LinkTarget(**link, value, fieldWhere);
            } else if (auto* list = std::get_if<LinkListBase*>(&f->field)) {
                if (!value.is_array()) Fail(fieldWhere, "expected a list of object paths");
                (*list)->Resize(value.size());
                for (std::size_t i = 0; i < value.size(); ++i)
                    LinkTarget((*list)->At(i), value[i], fieldWhere + "[" + std::to_string(i) + "]");
            } else {
                Guard(fieldWhere, [&] { ReadFieldValue(value, f->field); });
            }
        }
    }

    void LinkTarget(LinkBase& link, const json& value, const std::string& where) {
        if (value.is_null()) { link.Clear(); return; }
        if (!value.is_string()) Fail(where, "expected an object path or null, got " + value.dump());
        links_.push_back({&link, value.get<std::string>(), file_ + ": " + where});
    }

    void Resolve(const PendingLink& p) {
        GameObject* target = scene_.Find(p.target);
        if (!target) target = scene_.FindTemplate(p.target);
        if (!target) throw LevelError(p.where + ": links to \"" + p.target + "\", which is not in the level");
        if (!p.link->Bind(target))
            throw LevelError(p.where + ": links to \"" + p.target + "\", which has no " + p.link->type.name + " component");
    }

    Scene& scene_;
    std::string file_;
    std::vector<PendingLink> links_;
    int depth_ = 0;
};

}  // namespace

std::unique_ptr<Scene> LoadLevelText(const std::string& text, const std::string& nameForErrors, Services& services) {
    json root;
    try {
        root = json::parse(text);
    } catch (const json::parse_error& e) {
        throw LevelError(nameForErrors + ": not valid JSON: " + e.what());
    }
    auto scene = std::make_unique<Scene>(services);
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

std::unique_ptr<Scene> LoadLevelFile(const std::string& path, Services& services) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw LevelError(path + ": cannot open the level file");
    std::stringstream ss;
    ss << in.rdbuf();
    return LoadLevelText(ss.str(), path, services);
}

}  // namespace lt
