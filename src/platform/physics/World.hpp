#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class b2Body;
class b2Fixture;
class b2World;
class b2Joint;
class b2MouseJoint;

// A thin layer over the 2D physics engine. Callers speak pixels, radians and seconds; the world
// keeps the engine in metres so that bodies of a few hundred pixels stay in its working range.
namespace platform::physics {

struct Vec {
    float x = 0;
    float y = 0;
};

// Collision groups: two shapes touch only when each one's group shares a bit with the other's
// mask. A mask of -2 is every bit but the first.
struct Filter {
    std::int32_t group = 1;
    std::int32_t mask = -1;
};

struct Material {
    float elasticity = 0;
    float friction = 0.2f;
    float density = 1;

    static Material steel() { return {0.2f, 0.57f, 7.8f}; }
    static Material ice() { return {0.1f, 0.05f, 0.9f}; }
    Material withDensity(float d) const { return {elasticity, friction, d}; }
};

enum class BodyKind { Static, Kinematic, Dynamic };

class World;

// One shape of a body. The callback type is what contact listeners see.
class Shape {
  public:
    Shape() = default;
    bool valid() const { return fixture_ != nullptr; }
    int callbackType() const;
    // For circles: the centre in the body's own frame.
    void setCircleCenter(Vec local);
    Vec circleCenter() const;
    void setMaterial(const Material& m);
    void setFilter(const Filter& f);
    b2Fixture* raw() const { return fixture_; }
    bool operator==(const Shape& other) const { return fixture_ == other.fixture_; }

  private:
    friend class Body;
    friend class World;
    Shape(b2Fixture* f, float ppm) : fixture_(f), ppm_(ppm) {}
    b2Fixture* fixture_ = nullptr;
    float ppm_ = 1;
};

// A handle to a body of a world; valid while the world lives.
class Body {
  public:
    Body() = default;
    bool valid() const { return body_ != nullptr; }

    Vec position() const;
    void setPosition(Vec p);
    float rotation() const;
    void setRotation(float radians);
    float angularVelocity() const;
    void setAngularVelocity(float radiansPerSecond);
    void setLinearVelocity(Vec pixelsPerSecond);
    // The engine's drag on the body's motion, per second.
    void setDamping(float linear, float angular);
    Vec worldCenterOfMass() const;
    Vec localCenterOfMass() const;
    Vec localPoint(Vec world) const;
    Vec worldPoint(Vec local) const;

    Shape addCircle(float radius, Vec localCenter, const Material& m, Filter f,
                    int callbackType = 0);
    // A convex polygon of 3 to 8 vertices; anything else throws ArgumentError.
    Shape addPolygon(const std::vector<Vec>& convex, const Material& m, Filter f,
                     int callbackType = 0);
    std::vector<Shape> shapes() const;
    // Moves every shape by offset in the body's frame.
    void translateShapes(Vec offset);

    b2Body* raw() const { return body_; }
    bool operator==(const Body& other) const { return body_ == other.body_; }

  private:
    friend class World;
    Body(b2Body* b, float ppm) : body_(b), ppm_(ppm) {}
    b2Body* body_ = nullptr;
    float ppm_ = 1;
};

// A stiff pin of a body's local point to a world point; the world point can be moved.
class PivotJoint {
  public:
    PivotJoint() = default;
    void setWorldAnchor(Vec world);
    Vec worldAnchor() const;

  private:
    friend class World;
    b2Body* anchor_ = nullptr;
    float ppm_ = 1;
};

// A spring pulling a body's local point towards a world point; it can be let go and taken up
// again at another point. It must not outlive its world.
class SoftPivot {
  public:
    SoftPivot() = default;
    ~SoftPivot();
    SoftPivot(const SoftPivot&) = delete;
    SoftPivot& operator=(const SoftPivot&) = delete;

    void attach(Body body, Vec localAnchor, Vec worldAnchor);
    void release();
    bool active() const { return joint_ != nullptr; }
    void setWorldAnchor(Vec world);
    Vec worldAnchor() const;

  private:
    friend class World;
    World* world_ = nullptr;
    float hz_ = 5;
    float damping_ = 0.7f;
    b2MouseJoint* joint_ = nullptr;
};

class World {
  public:
    // ppm: pixels per metre. step: the fixed step in seconds.
    explicit World(float ppm = 50, double step = 1.0 / 60);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Body createBody(BodyKind kind, Vec position, float rotation = 0);
    PivotJoint createPivot(Body body, Vec worldAnchor, Vec localAnchor);
    std::unique_ptr<SoftPivot> createSoftPivot(float hz, float dampingRatio);
    // Soft pivot attached at once.
    std::unique_ptr<SoftPivot> createSoftPivot(Body body, Vec worldAnchor, Vec localAnchor,
                                               float hz, float dampingRatio);

    // Steps the world in fixed steps for the elapsed seconds; the remainder waits for the next
    // call. A long pause runs at most kMaxSteps steps so a stalled frame cannot snowball.
    static constexpr int kMaxSteps = 8;
    int advance(double seconds);
    // One fixed step, whatever time says.
    void step();
    double stepSeconds() const { return step_; }

    std::vector<Body> bodiesAt(Vec point) const;

    // Heard at the start of each contact, inside the step.
    using ContactListener = std::function<void(const Shape& a, const Shape& b)>;
    void setContactListener(ContactListener listener);

    float pixelsPerMetre() const { return ppm_; }
    b2World* raw() const { return world_.get(); }

  private:
    friend class SoftPivot;
    class Contacts;
    float ppm_;
    double step_;
    double pending_ = 0;
    std::unique_ptr<b2World> world_;
    std::unique_ptr<Contacts> contacts_;
    b2Body* ground_ = nullptr;
};

}  // namespace platform::physics
