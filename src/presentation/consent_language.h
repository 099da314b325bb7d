#pragma once
// The part of the privacy consent panel that the language switch reaches: the panel keeps
// its own language and fills its texts when told. The consent panel derives from it.
#include <string>

#include "platform/scene/component.h"

namespace lt {

class ConsentLanguageBase : public Component {
public:
    static constexpr const char* kTypeName = "polit";
    std::string Langvich;  // the panel's language, set before RU() or EN() is called
    virtual void RU() = 0;
    virtual void EN() = 0;
};

}  // namespace lt
