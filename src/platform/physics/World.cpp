/*
 * Wraps a Box2D world so that callers work in pixels while the engine works in metres; every
 * length crosses that border through metres or pixels. Body, Shape and PivotJoint are light
 * handles around engine objects that the World's b2World owns, while a SoftPivot destroys its own
 * joint. Time enters through World::advance, which cuts it into fixed steps, and contacts are
 * reported to the listener from within those steps.
 */
#include "platform/physics/World.hpp"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Errors.hpp"

namespace platform::physics {

namespace {

// With ppm at 50, 100 pixels become 2 metres. Angles and angular velocities need no conversion.
b2Vec2 metres(Vec p, float ppm) {
    return {p.x / ppm, p.y / ppm};
}
Vec pixels(const b2Vec2& v, float ppm) {
    return {v.x * ppm, v.y * ppm};
}
b2Filter filterOf(Filter f) {
    b2Filter out;
    // Only the low 16 bits survive, as the engine's filter fields are that wide: a group of
    // 0x10001 acts as 0x0001.
    out.categoryBits = static_cast<std::uint16_t>(f.group & 0xFFFF);
    out.maskBits = static_cast<std::uint16_t>(f.mask & 0xFFFF);
    // Index 0 leaves the decision to the category and mask bits.
    out.groupIndex = 0;
    return out;
}
// The definition only points at the shape, which must live until CreateFixture has copied it. That
// is why the callers can build their shapes on the stack.
b2FixtureDef fixtureDef(const b2Shape* shape, const Material& m, Filter f, int callbackType) {
    b2FixtureDef def;
    def.shape = shape;
    def.density = m.density;
    def.friction = m.friction;
    def.restitution = m.elasticity;
    def.filter = filterOf(f);
    // The number itself is stored in the pointer-sized field, not an address; Shape::callbackType
    // casts it back.
    def.userData.pointer = static_cast<std::uintptr_t>(callbackType);
    return def;
}

}  // namespace

// ---- Shape ----

int Shape::callbackType() const {
    // An empty handle gives 0, the same as a shape created with type 0.
    return fixture_ ? static_cast<int>(fixture_->GetUserData().pointer) : 0;
}

void Shape::setCircleCenter(Vec local) {
    if (fixture_ && fixture_->GetType() == b2Shape::e_circle) {
        static_cast<b2CircleShape*>(fixture_->GetShape())->m_p = metres(local, ppm_);
        // The broad phase learns of the move at the body's next step.
        fixture_->GetBody()->SetAwake(true);
    }
}

Vec Shape::circleCenter() const {
    if (fixture_ && fixture_->GetType() == b2Shape::e_circle) {
        return pixels(static_cast<b2CircleShape*>(fixture_->GetShape())->m_p, ppm_);
    }
    // An empty handle or another kind of shape gives (0, 0), which cannot be told from a circle
    // centred there.
    return {};
}

void Shape::setMaterial(const Material& m) {
    if (!fixture_) {
        return;
    }
    fixture_->SetDensity(m.density);
    fixture_->SetFriction(m.friction);
    fixture_->SetRestitution(m.elasticity);
    // A new density does not affect the body's mass until the mass is recomputed.
    fixture_->GetBody()->ResetMassData();
}

void Shape::setFilter(const Filter& f) {
    if (fixture_) {
        fixture_->SetFilterData(filterOf(f));
    }
}

// ---- Body ----

Vec Body::position() const {
    return pixels(body_->GetPosition(), ppm_);
}
void Body::setPosition(Vec p) {
    // The engine sets position and angle together, so the current angle is passed along;
    // setRotation does the same with the position. The body jumps there and keeps its velocity.
    body_->SetTransform(metres(p, ppm_), body_->GetAngle());
}
float Body::rotation() const {
    return body_->GetAngle();
}
void Body::setRotation(float radians) {
    body_->SetTransform(body_->GetPosition(), radians);
}
float Body::angularVelocity() const {
    return body_->GetAngularVelocity();
}
void Body::setAngularVelocity(float w) {
    body_->SetAngularVelocity(w);
}
void Body::setLinearVelocity(Vec v) {
    body_->SetLinearVelocity(metres(v, ppm_));
}
void Body::setDamping(float linear, float angular) {
    body_->SetLinearDamping(linear);
    body_->SetAngularDamping(angular);
}
Vec Body::worldCenterOfMass() const {
    return pixels(body_->GetWorldCenter(), ppm_);
}
Vec Body::localCenterOfMass() const {
    return pixels(body_->GetLocalCenter(), ppm_);
}
Vec Body::localPoint(Vec world) const {
    return pixels(body_->GetLocalPoint(metres(world, ppm_)), ppm_);
}
Vec Body::worldPoint(Vec local) const {
    return pixels(body_->GetWorldPoint(metres(local, ppm_)), ppm_);
}

Shape Body::addCircle(float radius, Vec localCenter, const Material& m, Filter f,
                      int callbackType) {
    b2CircleShape circle;
    circle.m_radius = radius / ppm_;
    circle.m_p = metres(localCenter, ppm_);
    const b2FixtureDef def = fixtureDef(&circle, m, f, callbackType);
    return Shape(body_->CreateFixture(&def), ppm_);
}

Shape Body::addPolygon(const std::vector<Vec>& convex, const Material& m, Filter f,
                       int callbackType) {
    // This must come before the copy below, because points has room for exactly
    // b2_maxPolygonVertices entries.
    if (convex.size() < 3 || convex.size() > b2_maxPolygonVertices) {
        throw core::ArgumentError("physics: a polygon shape needs 3 to " +
                                  std::to_string(b2_maxPolygonVertices) + " vertices, not " +
                                  std::to_string(convex.size()));
    }
    b2Vec2 points[b2_maxPolygonVertices];
    for (std::size_t i = 0; i < convex.size(); ++i) {
        points[i] = metres(convex[i], ppm_);
    }
    // The engine falls back to a box on a degenerate hull; such a shape is refused instead.
    float area = 0;
    for (std::size_t i = 0; i < convex.size(); ++i) {
        const b2Vec2& a = points[i];
        const b2Vec2& b = points[(i + 1) % convex.size()];
        area += a.x * b.y - b.x * a.y;
    }
    // The area is in square metres, so the limit in pixels depends on the scale. With
    // b2_linearSlop at 0.005 it is 0.0001 square metres, or 0.25 square pixels at 50 pixels per
    // metre. Either winding is accepted.
    if (std::fabs(area) / 2 < 4 * b2_linearSlop * b2_linearSlop) {
        throw core::ArgumentError("physics: the polygon is degenerate");
    }
    b2PolygonShape polygon;
    polygon.Set(points, static_cast<int>(convex.size()));
    const b2FixtureDef def = fixtureDef(&polygon, m, f, callbackType);
    return Shape(body_->CreateFixture(&def), ppm_);
}

std::vector<Shape> Body::shapes() const {
    std::vector<Shape> out;
    for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) {
        out.push_back(Shape(f, ppm_));
    }
    std::reverse(out.begin(), out.end());  // the engine lists the newest first
    return out;
}

// Shifts the shapes within the body while the body's own position stays put. Shapes other than
// circles and polygons are left alone.
void Body::translateShapes(Vec offset) {
    const b2Vec2 d = metres(offset, ppm_);
    for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) {
        if (f->GetType() == b2Shape::e_circle) {
            static_cast<b2CircleShape*>(f->GetShape())->m_p += d;
        } else if (f->GetType() == b2Shape::e_polygon) {
            auto* p = static_cast<b2PolygonShape*>(f->GetShape());
            for (int i = 0; i < p->m_count; ++i) {
                p->m_vertices[i] += d;
            }
            // The polygon stores its centroid apart from the vertices, so it has to move with
            // them; the edge normals are unchanged by a shift.
            p->m_centroid += d;
        }
    }
    // The shift moves the centre of mass, which the engine would otherwise keep at its old place.
    body_->ResetMassData();
}

// ---- joints ----

void PivotJoint::setWorldAnchor(Vec world) {
    if (anchor_) {
        // Only the anchor body is moved; the joint pulls the attached body after it during the
        // following steps.
        anchor_->SetTransform(metres(world, ppm_), 0);
    }
}
Vec PivotJoint::worldAnchor() const {
    return anchor_ ? pixels(anchor_->GetPosition(), ppm_) : Vec{};
}

// Reaches back into the World that made this pivot, so that World must still exist.
SoftPivot::~SoftPivot() {
    release();
}

void SoftPivot::attach(Body body, Vec localAnchor, Vec worldAnchor) {
    release();
    const float ppm = world_->ppm_;
    b2MouseJointDef def;
    def.bodyA = world_->ground_;
    def.bodyB = body.raw();
    // The engine fixes the grabbed point of the body from the target at creation. The target
    // therefore starts where localAnchor lies now and moves to worldAnchor only after the joint
    // exists; starting at worldAnchor would grab whichever point of the body is there.
    def.target = body.raw()->GetWorldPoint(metres(localAnchor, ppm));
    // Growing with the mass, the limit allows heavy and light bodies the same acceleration: a mass
    // of 2 gives 100000.
    def.maxForce = 1000.f * body.raw()->GetMass() * 50.f;
    // Derives the spring constants from the frequency, the damping ratio and the masses, so both
    // bodies must be set first. A later change of mass needs a new attach to be taken into
    // account.
    b2LinearStiffness(def.stiffness, def.damping, hz_, damping_, def.bodyA, def.bodyB);
    joint_ = static_cast<b2MouseJoint*>(world_->world_->CreateJoint(&def));
    joint_->SetTarget(metres(worldAnchor, ppm));
}

void SoftPivot::release() {
    if (joint_ && world_ && world_->world_) {
        world_->world_->DestroyJoint(joint_);
    }
    // Clearing the pointer makes a second release harmless and turns setWorldAnchor into a no-op
    // until the next attach.
    joint_ = nullptr;
}

void SoftPivot::setWorldAnchor(Vec world) {
    if (joint_) {
        joint_->SetTarget(metres(world, world_->ppm_));
    }
}
Vec SoftPivot::worldAnchor() const {
    // This is the target of the spring, which the body's anchor may still be lagging behind.
    return joint_ ? pixels(joint_->GetTarget(), world_->ppm_) : Vec{};
}

// ---- World ----

class World::Contacts : public b2ContactListener {
  public:
    explicit Contacts(float ppm) : ppm_(ppm) {}
    void BeginContact(b2Contact* contact) override {
        if (listener) {
            listener(Shape(contact->GetFixtureA(), ppm_), Shape(contact->GetFixtureB(), ppm_));
        }
    }
    ContactListener listener;

  private:
    float ppm_;
};

World::World(float ppm, double step)
    : ppm_(ppm),
      step_(step),
      world_(std::make_unique<b2World>(b2Vec2(0, 0))),
      contacts_(std::make_unique<Contacts>(ppm)) {
    // The negated form also rejects NaN.
    if (!(ppm > 0) || !(step > 0)) {
        throw core::ArgumentError("physics: the scale and the step must be above 0");
    }
    // The engine keeps only the pointer, so contacts_ must stay alive as long as steps are taken.
    world_->SetContactListener(contacts_.get());
    b2BodyDef ground;
    // A static body without shapes, which gives each SoftPivot the fixed second body its joint
    // needs.
    ground_ = world_->CreateBody(&ground);
}

// Defined here because deleting contacts_ needs the complete Contacts class.
World::~World() = default;

Body World::createBody(BodyKind kind, Vec position, float rotation) {
    b2BodyDef def;
    def.type = kind == BodyKind::Dynamic     ? b2_dynamicBody
               : kind == BodyKind::Kinematic ? b2_kinematicBody
                                             : b2_staticBody;
    def.position = metres(position, ppm_);
    def.angle = rotation;
    // Bodies never sleep: the wheel must keep answering to a drag and to its peg moves.
    def.allowSleep = false;
    return Body(world_->CreateBody(&def), ppm_);
}

PivotJoint World::createPivot(Body body, Vec worldAnchor, Vec localAnchor) {
    b2BodyDef anchorDef;
    // A kinematic body is not moved by forces, so the attached body can swing and pull without
    // shifting its anchor.
    anchorDef.type = b2_kinematicBody;
    anchorDef.position = metres(worldAnchor, ppm_);
    b2Body* anchor = world_->CreateBody(&anchorDef);
    b2RevoluteJointDef def;
    def.bodyA = anchor;
    def.bodyB = body.raw();
    // The joint holds the origin of the anchor body, so moving that body moves the pivot point
    // exactly.
    def.localAnchorA.SetZero();
    def.localAnchorB = metres(localAnchor, ppm_);
    def.collideConnected = false;
    world_->CreateJoint(&def);
    PivotJoint joint;
    joint.anchor_ = anchor;
    joint.ppm_ = ppm_;
    return joint;
}

// Gives a pivot that holds nothing yet; the frequency and damping are stored for each later
// attach.
std::unique_ptr<SoftPivot> World::createSoftPivot(float hz, float dampingRatio) {
    auto pivot = std::make_unique<SoftPivot>();
    pivot->world_ = this;
    pivot->hz_ = hz;
    pivot->damping_ = dampingRatio;
    return pivot;
}

std::unique_ptr<SoftPivot> World::createSoftPivot(Body body, Vec worldAnchor, Vec localAnchor,
                                                  float hz, float dampingRatio) {
    auto pivot = createSoftPivot(hz, dampingRatio);
    // attach takes the local anchor first, the reverse of this method's order. Both are Vec, so
    // the compiler would not notice a swap.
    pivot->attach(body, localAnchor, worldAnchor);
    return pivot;
}

// Collects elapsed time and spends it in fixed steps, returning how many were taken. With a step
// of 0.01, a call with 0.025 takes two steps and leaves 0.005 for the next call.
int World::advance(double seconds) {
    if (!(seconds > 0)) {
        return 0;
    }
    pending_ += seconds;
    int steps = 0;
    // The tiny allowance keeps rounding from putting off a step that is due; pending_ may then
    // drop just below 0.
    while (pending_ + 1e-9 >= step_ && steps < kMaxSteps) {
        step();
        pending_ -= step_;
        ++steps;
    }
    if (steps == kMaxSteps) {
        // After a long stall at most one step of backlog is kept, so the calls that follow do not
        // have to catch up on all of it.
        pending_ = std::min(pending_, step_);
    }
    return steps;
}

void World::step() {
    // 8 velocity and 3 position iterations per step.
    world_->Step(static_cast<float>(step_), 8, 3);
}

std::vector<Body> World::bodiesAt(Vec point) const {
    const b2Vec2 p = metres(point, ppm_);
    struct Query : b2QueryCallback {
        b2Vec2 p;
        std::vector<b2Body*> found;
        bool ReportFixture(b2Fixture* f) override {
            // The box query only finds candidates by their bounding boxes; TestPoint checks the
            // real shape. A body with several shapes under the point is listed once.
            if (f->TestPoint(p) &&
                std::find(found.begin(), found.end(), f->GetBody()) == found.end()) {
                found.push_back(f->GetBody());
            }
            // Returning true carries the query on to the remaining fixtures.
            return true;
        }
    } query;
    query.p = p;
    b2AABB box;
    const b2Vec2 d(0.001f, 0.001f);
    box.lowerBound = p - d;
    box.upperBound = p + d;
    world_->QueryAABB(&query, box);
    std::vector<Body> out;
    for (b2Body* b : query.found) {
        out.push_back(Body(b, ppm_));
    }
    return out;
}

void World::setContactListener(ContactListener listener) {
    // Replaces the previous listener; an empty one turns reporting off, as BeginContact checks for
    // it.
    contacts_->listener = std::move(listener);
}

}  // namespace platform::physics
