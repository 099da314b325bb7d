// Game-wide registrations live with each component; this unit keeps the game library non-empty.
namespace lt { void LinkGameComponents() {} }
