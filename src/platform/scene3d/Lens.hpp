#pragma once

#include <glm/mat4x4.hpp>

namespace platform::scene3d {

// Turns camera space (looking down -Z) into clip space for a viewport of the given aspect.
class Lens {
  public:
    virtual ~Lens() = default;
    virtual glm::mat4 projection(float aspect) const = 0;

    float near() const { return near_; }
    void setNear(float v) { near_ = v; }
    float far() const { return far_; }
    void setFar(float v) { far_ = v; }

  protected:
    Lens(float near, float far) : near_(near), far_(far) {}

  private:
    float near_;
    float far_;
};

// fieldOfView is the vertical angle in degrees.
class PerspectiveLens : public Lens {
  public:
    explicit PerspectiveLens(float fieldOfView = 60, float near = 20, float far = 3000)
        : Lens(near, far), fieldOfView_(fieldOfView) {}
    glm::mat4 projection(float aspect) const override;
    float fieldOfView() const { return fieldOfView_; }
    void setFieldOfView(float degrees) { fieldOfView_ = degrees; }

  private:
    float fieldOfView_;
};

// projectionHeight is the height in scene units the viewport shows; the width follows the
// aspect.
class OrthographicLens : public Lens {
  public:
    explicit OrthographicLens(float projectionHeight = 500, float near = 20, float far = 3000)
        : Lens(near, far), projectionHeight_(projectionHeight) {}
    glm::mat4 projection(float aspect) const override;
    float projectionHeight() const { return projectionHeight_; }
    void setProjectionHeight(float v) { projectionHeight_ = v; }

  private:
    float projectionHeight_;
};

}  // namespace platform::scene3d
