/*
 * Draws a rectangle from four corner colours and alphas. The setters store plain RGB and alpha and
 * mark the object changed; premultiplying waits until render(), which has fillCorners() build the
 * local vertices and passes them to RenderSupport::addQuad(). A subclass may override
 * fillCorners() to place corners or texture coordinates differently and still use fillColors().
 */
#include "platform/display/Quad.hpp"

#include "platform/core/Errors.hpp"
#include "platform/display/RenderSupport.hpp"

namespace platform::display {

namespace {
void checkVertex(int v) {
    if (v < 0 || v > 3)
        throw core::RangeError("vertex index " + std::to_string(v) + " not in 0..3");
}
}  // namespace

Quad::Quad(float width, float height, std::uint32_t color) : w_(width), h_(height) {
    // The top byte is dropped, so an ARGB value loses its alpha here; alpha lives in alphas_.
    for (auto& c : colors_)
        c = color & 0xFFFFFF;
}

void Quad::setSize(float width, float height) {
    w_ = width;
    h_ = height;
    markChanged();
}

void Quad::setColor(std::uint32_t rgb) {
    for (auto& c : colors_)
        c = rgb & 0xFFFFFF;
    markChanged();
}

std::uint32_t Quad::vertexColor(int vertex) const {
    checkVertex(vertex);
    return colors_[vertex];
}

void Quad::setVertexColor(int vertex, std::uint32_t rgb) {
    checkVertex(vertex);
    colors_[vertex] = rgb & 0xFFFFFF;
    markChanged();
}

float Quad::vertexAlpha(int vertex) const {
    checkVertex(vertex);
    return alphas_[vertex];
}

void Quad::setVertexAlpha(int vertex, float alpha) {
    checkVertex(vertex);
    // The clamp keeps the products in fillColors() within a byte.
    alphas_[vertex] = alpha < 0 ? 0 : (alpha > 1 ? 1 : alpha);
    markChanged();
}

Rect Quad::getBounds(const DisplayObject* targetSpace) const {
    return gpu::transformedBounds(getTransformationMatrix(targetSpace), {0, 0, w_, h_});
}

void Quad::fillColors(gpu::Vertex* corners) const {
    for (int i = 0; i < 4; ++i) {
        float a = alphas_[i];
        std::uint32_t c = colors_[i];
        // Adding 0.5 rounds to nearest: 255 at alpha 0.5 gives 128, and 255 at alpha 1 gives
        // 255.5, cut to 255.
        corners[i].r = std::uint8_t(float((c >> 16) & 0xFF) * a + 0.5f);
        corners[i].g = std::uint8_t(float((c >> 8) & 0xFF) * a + 0.5f);
        corners[i].b = std::uint8_t(float(c & 0xFF) * a + 0.5f);
        corners[i].a = std::uint8_t(255.f * a + 0.5f);
    }
}

void Quad::fillCorners(gpu::Vertex* corners) const {
    // Same corner order as the vertex indices: top left, top right, bottom left, bottom right.
    const float xs[4] = {0, w_, 0, w_}, ys[4] = {0, 0, h_, h_};
    for (int i = 0; i < 4; ++i) {
        corners[i].x = xs[i];
        corners[i].y = ys[i];
        corners[i].u = corners[i].v = 0;
    }
    fillColors(corners);
}

void Quad::render(RenderSupport& support, float parentAlpha) {
    gpu::Vertex corners[4];
    fillCorners(corners);
    // addQuad() takes the texture by reference; a null one makes it mark the corners as plain
    // colour.
    static const std::shared_ptr<gpu::TextureSource> none;
    support.addQuad(corners, parentAlpha * alpha(), none, true);
}

}  // namespace platform::display
