#pragma once
// Everything a component may reach, handed to it through its scene: the loop's clock and
// random source, the logs, the store, input and the engine's services. Every one is always
// there: the engine starts with headless ones and the host puts its own in their place, so
// no component checks for a missing service. Scenes read the engine's set itself, so a
// service replaced while a level runs is the one its components see from then on.

namespace lt {

struct Time;
class Random;
class Log;
class Store;
struct Input;
class App;
class PhysicsQueries;
class PhysicsWorld;
class Renderer;
class Audio;
class UiSystem;
class VideoAdverts;
class AdNetwork;

struct Services {
    Time* time = nullptr;
    Random* random = nullptr;
    Log* log = nullptr;   // the development log: the game's own lines, exactly as given
    Log* diag = nullptr;  // the engine's reports: missing links, level-file problems
    Store* store = nullptr;
    Input* input = nullptr;
    App* app = nullptr;
    PhysicsQueries* physics = nullptr;    // rays and line of sight, for the game
    PhysicsWorld* physicsWorld = nullptr; // where the platform's colliders and bodies register
    Renderer* renderer = nullptr;         // without a window when headless
    Audio* audio = nullptr;
    UiSystem* ui = nullptr;
    VideoAdverts* video = nullptr;
    AdNetwork* ads = nullptr;  // interstitials and the shared rewarded video
};

}  // namespace lt
