#pragma once
// The one field list of a component: a visitor over (name, member) that the level loader,
// copying and the scene dump all use, so a field is declared exactly once.
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/math/curve.h"
#include "platform/math/quat.h"
#include "platform/scene/link.h"

namespace lt {

// Marks a text field (or a list of texts) naming files under assets/: the level loader
// refuses a path that is absolute or climbs out of that folder.
struct AssetPathTag {};
inline constexpr AssetPathTag kAssetPath{};

// A named choice stored as an int; the level data may give the name or the number.
struct EnumField {
    int* value;
    const char* const* names;  // null-terminated
};

using FieldRef = std::variant<bool*, int*, float*, std::string*, Vec2*, Vec3*, Quat*, Color*,
                              std::vector<bool>*, std::vector<int>*, std::vector<float>*, std::vector<std::string>*,
                              std::vector<Vec3>*, std::vector<Color>*, LinkBase*, LinkListBase*,
                              EnumField, AnimationCurve*>;

template <class T>
LinkType TypeOfLink() {
    if constexpr (std::is_same_v<T, GameObject>) {
        return {LinkType::Object, "object", nullptr};
    } else if constexpr (std::is_same_v<T, Transform>) {
        return {LinkType::TransformOf, "transform", nullptr};
    } else {
        return {LinkType::ComponentOf, T::kTypeName,
                [](Component* c) -> Component* { return dynamic_cast<T*>(c) ? c : nullptr; }};
    }
}

class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;
    virtual void Visit(const char* name, FieldRef field) = 0;

    template <class T>
    void operator()(const char* name, T& member) {
        Visit(name, FieldRef(&member));
    }
    template <class T>
    void operator()(const char* name, Link<T>& link) {
        link.fieldName = name;
        link.type = TypeOfLink<T>();
        Visit(name, static_cast<LinkBase*>(&link));
    }
    template <class T>
    void operator()(const char* name, LinkList<T>& list) {
        list.fieldName = name;
        list.type = TypeOfLink<T>();
        for (std::size_t i = 0; i < list.Size(); ++i) { list.At(i).type = list.type; list.At(i).fieldName = name; }
        Visit(name, static_cast<LinkListBase*>(&list));
    }
    void operator()(const char* name, int& member, const char* const* names) {
        Visit(name, EnumField{&member, names});
    }
    void operator()(const char* name, std::string& member, AssetPathTag) { VisitAssetPath(name, FieldRef(&member)); }
    void operator()(const char* name, std::vector<std::string>& member, AssetPathTag) {
        VisitAssetPath(name, FieldRef(&member));
    }
    // Only the loader cares that a text is a path; everyone else sees a plain text field.
    virtual void VisitAssetPath(const char* name, FieldRef field) { Visit(name, field); }
};

// Collects the list once, for code that wants to walk two components side by side.
struct NamedField {
    const char* name;
    FieldRef field;
    bool assetPath = false;
};
class FieldCollector final : public FieldVisitor {
public:
    std::vector<NamedField> fields;
    void Visit(const char* name, FieldRef field) override { fields.push_back({name, field}); }
    void VisitAssetPath(const char* name, FieldRef field) override { fields.push_back({name, field, true}); }
};

}  // namespace lt
