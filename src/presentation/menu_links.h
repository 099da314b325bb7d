#pragma once
// The main menu's three outside pages: the news blog, the maker's other games and the
// help discussion. The addresses are the build's settings.
#include "platform/scene/registry.h"

namespace lt {

class MenuLinks : public Component {
public:
    LT_COMPONENT_TYPE(MenuLinks)

    void Operations(OperationList& ops) override;

    void NewsBlog();
    void OtherGame();
    void HelpGame();
};

}  // namespace lt
