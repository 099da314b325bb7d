#pragma once
// The level's own texts that no other component fills, given by the level in both
// languages: label i shows russian[i] or english[i] for the stored language, and keeps
// the level's text for any other code. In the main menu, where the language can change,
// `follow` keeps them in step with the stored language every frame.
#include <string>
#include <vector>

#include "platform/scene/registry.h"
#include "platform/ui/text.h"

namespace lt {

class LevelTexts : public Component {
public:
    LT_COMPONENT_TYPE(LevelTexts)

    void OnStart() override;
    void OnUpdate() override;
    // Names the first label whose wording is missing in either language.
    void Validate() const override;

    // ---- Fields, in declared order ----
    void Fields(FieldVisitor& v) override {
        v("labels", labels);
        v("russian", russian);
        v("english", english);
        v("follow", follow);
    }
    LinkList<Text> labels;
    std::vector<std::string> russian;  // one wording per label
    std::vector<std::string> english;
    bool follow = false;               // re-read the stored language every frame

private:
    void Apply();
    std::string shown_;  // the code last applied
};

}  // namespace lt
