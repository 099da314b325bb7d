#pragma once
// How a surface looks. A level declares its materials once, by name, as MaterialDef
// components (any number of them, usually together on one "Materials" object):
//     {"type": "MaterialDef", "name": "RustyWall", "color": [0.6, 0.5, 0.4, 1],
//      "texture": "textures/wall.png", "textureScale": [4, 2]}
// and a MeshRenderer names the ones it uses: "materials": ["RustyWall"].
// A colour with alpha below 1 makes the surface see-through.
#include <string>

#include "platform/math/vec.h"
#include "platform/scene/component.h"
#include "platform/scene/registry.h"

namespace lt {

class Scene;

struct Material {
    Color color{1, 1, 1, 1};
    std::string texture;  // under assets/; "" for none
    Vec2 textureOffset{0, 0};
    Vec2 textureScale{1, 1};
    bool lit = true;      // false: colour x texture as it is, lights and ambient ignored
    Color emission{0, 0, 0, 1};  // added to the lit colour; its alpha is unused

    bool Transparent() const { return color.a < 0.999f; }
    bool operator==(const Material&) const = default;
};

class MaterialDef : public Component {
public:
    LT_COMPONENT_TYPE(MaterialDef)

    std::string name;
    Material material;

    void Fields(FieldVisitor& v) override {
        v("name", name);
        v("color", material.color);
        v("texture", material.texture, kAssetPath);
        v("textureOffset", material.textureOffset);
        v("textureScale", material.textureScale);
        v("lit", material.lit);
        v("emission", material.emission);
    }

    // The level's definition of `name`, or null.
    static MaterialDef* Find(const Scene& scene, const std::string& name);
};

}  // namespace lt
