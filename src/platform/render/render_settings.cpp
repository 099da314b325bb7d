/*
 * Applies a level's starting quality through SetQuality, which a held quality ignores.
 */
#include "platform/render/render_settings.h"

#include "platform/render/renderer.h"
#include "platform/services/services.h"

namespace lt {

void RenderSettings::OnStart() {
    if (quality >= 0) Svc().renderer->SetQuality(quality);
}

}  // namespace lt
