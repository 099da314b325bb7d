#pragma once
// Everything a component may reach, handed to it through its scene: the loop's clock and
// random source, the logs, the store, input and the engine's services. A test builds the
// same set with headless backends.

namespace lt {

struct Time;
class Random;
class Log;
class Store;
struct Input;
class App;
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
    PhysicsWorld* physics = nullptr;
    Renderer* renderer = nullptr;  // null when headless
    Audio* audio = nullptr;
    UiSystem* ui = nullptr;
    VideoAdverts* video = nullptr;
    AdNetwork* ads = nullptr;
};

}  // namespace lt
