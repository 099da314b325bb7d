// The platform's components, one line each: what a level file may name besides the game's.
#include "platform/scene/registry.h"

#include "platform/app/bench_components.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/animator.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/line_renderer.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_settings.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/joystick.h"
#include "platform/ui/joystick_area.h"
#include "platform/ui/rect.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace lt {

// Add takes the class as a template argument, so a new component needs both its header included
// above and its own line here. The lines run by group, physics, render, audio, then UI, in
// alphabetical order within each, which makes a missing type easy to spot. The registry belongs to
// the caller and is the only thing this function is handed, so a second registry needs its own
// call.
void RegisterPlatformComponents(ComponentRegistry& registry) {
    registry.Add<BoxCollider>();
    registry.Add<CapsuleCollider>();
    registry.Add<MeshCollider>();
    registry.Add<RigidBody>();
    registry.Add<SphereCollider>();
    registry.Add<Animator>();
    registry.Add<Camera>();
    registry.Add<Light>();
    registry.Add<LineRenderer>();
    registry.Add<MaterialDef>();
    registry.Add<MeshRenderer>();
    registry.Add<ParticleSystem>();
    registry.Add<RenderSettings>();
    registry.Add<AudioListener>();
    registry.Add<AudioSource>();
    registry.Add<Button>();
    registry.Add<Canvas>();
    registry.Add<Dropdown>();
    registry.Add<Image>();
    registry.Add<InputField>();
    registry.Add<Joystick>();
    registry.Add<JoystickArea>();
    registry.Add<Rect>();
    registry.Add<Scrollbar>();
    registry.Add<Slider>();
    registry.Add<Text>();
    // The last two types sit outside those groups and are registered on every call, with no build
    // switch around them, so they are as available to a level as the other components.
    registry.Add<BoxGrid>();
    registry.Add<SteadyWalker>();
}

}  // namespace lt
