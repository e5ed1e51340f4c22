/*
 * Draws the live particles of one simulation as textured quads. advanceTime moves the particles
 * and marks the object as changed; render then turns each particle into four premultiplied
 * vertices and passes them on without altering the simulation. The texture's corner coordinates
 * are looked up in setTexture and reused for every quad, so a texture change has to go through
 * that method.
 */
#include "platform/particles/ParticleSystem.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/Errors.hpp"
#include "platform/display/RenderSupport.hpp"

namespace platform::particles {

namespace {

constexpr int GL_ZERO_FACTOR = 0;
constexpr int GL_ONE_FACTOR = 1;

// The painter knows three modes; the description's factor pair picks the nearest. Textures and
// vertex colours are premultiplied here, so a source factor of "source alpha" is already
// applied and only the destination factor decides.
display::BlendMode blendModeFor(const ParticleConfig& c) {
    if (c.blendDestination == GL_ONE_FACTOR)
        return display::BlendMode::Add;
    if (c.blendDestination == GL_ZERO_FACTOR)
        return display::BlendMode::None;
    return display::BlendMode::Normal;
}

const std::shared_ptr<display::Texture>& checked(const std::shared_ptr<display::Texture>& t) {
    if (!t)
        throw core::ArgumentError("a particle system needs a texture");
    return t;
}

// Adding 0.5 rounds to the nearest step: 0.5 gives 128 and 1 gives 255. The input must lie in
// 0..1, or the cast leaves the byte's range.
std::uint8_t channel(float v) {
    return std::uint8_t(v * 255.f + 0.5f);
}

}  // namespace

// The config has been moved into sim_, so the blend mode is read back from there; sim_ is declared
// before blend_ and is therefore ready. Later changes to the factors in the settings do not reach
// blend_.
ParticleSystem::ParticleSystem(ParticleConfig config, std::shared_ptr<display::Texture> texture)
    : sim_(std::move(config)), blend_(blendModeFor(sim_.settings())) {
    setTexture(std::move(texture));
}

std::shared_ptr<ParticleSystem> ParticleSystem::fromXml(std::string_view xml,
                                                        std::shared_ptr<display::Texture> texture) {
    return std::make_shared<ParticleSystem>(ParticleConfig::parse(xml), std::move(texture));
}

void ParticleSystem::setTexture(std::shared_ptr<display::Texture> texture) {
    // A null texture throws before the assignment, so the old texture and its corners stay in use.
    texture_ = checked(texture);
    markChanged();
    uv_ = {texture_->rootUv(0, 0), texture_->rootUv(1, 0), texture_->rootUv(0, 1),
           texture_->rootUv(1, 1)};
}

void ParticleSystem::setMaxParticles(int n) {
    sim_.settings().maxParticles = std::clamp(n, 0, ParticleConfig::MAX_PARTICLES_LIMIT);
}

void ParticleSystem::advanceTime(double seconds) {
    // Taken before the step, so that the step in which the last particle dies still counts as a
    // change and the particle is wiped from the screen.
    const bool had = sim_.numParticles() > 0;
    sim_.advanceTime(seconds);
    if (had || sim_.numParticles() > 0)
        markChanged();
}

display::Rect ParticleSystem::getBounds(const display::DisplayObject* targetSpace) const {
    display::Point origin = getTransformationMatrix(targetSpace).transform(0, 0);
    return {origin.x, origin.y, 0, 0};
}

void ParticleSystem::render(display::RenderSupport& support, float parentAlpha) {
    if (sim_.numParticles() == 0)
        return;
    // A blend mode set explicitly on the object wins over the one from the description.
    if (blendMode() == display::BlendMode::Auto)
        support.applyBlendMode(blend_);
    // A particle's size is the width of its quad; the texture's aspect is kept.
    float aspect = texture_->width() > 0 ? texture_->height() / texture_->width() : 1.f;
    float alpha = parentAlpha * this->alpha();
    gpu::Vertex corners[4];
    for (const Particle& p : sim_.particles()) {
        float hw = p.size / 2, hh = hw * aspect;
        float c = std::cos(p.rotation), s = std::sin(p.rotation);
        const float ox[4] = {-hw, hw, -hw, hw}, oy[4] = {-hh, -hh, hh, hh};
        const ParticleColor& col = p.color;
        for (int i = 0; i < 4; ++i) {
            gpu::Vertex& v = corners[i];
            // Rotates the corner offset about the particle's centre. The corners run in the order
            // of uv_: top-left, top-right, bottom-left, bottom-right.
            v.x = p.x + ox[i] * c - oy[i] * s;
            v.y = p.y + ox[i] * s + oy[i] * c;
            v.u = uv_[std::size_t(i)].x;
            v.v = uv_[std::size_t(i)].y;
            v.r = channel(col.red * col.alpha);
            v.g = channel(col.green * col.alpha);
            v.b = channel(col.blue * col.alpha);
            v.a = channel(col.alpha);
        }
        support.addQuad(corners, alpha, texture_->source(), true);
    }
}

void ParticleSystem::dispose() {
    sim_.stop();
    sim_.clear();
    DisplayObject::dispose();
}

}  // namespace platform::particles
