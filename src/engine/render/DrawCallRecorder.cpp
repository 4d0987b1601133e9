/*
 * Turns drawing calls into a list that can be compared with another list or played into a
 * different renderer. Each override appends one entry to calls_, and polygon corners go into the
 * shared points_ array, which entries address by index. Comparison and replay walk the entries in
 * order and leave them unchanged. Textures are held by bare pointer, so they must stay alive until
 * the last replay.
 */
#include "engine/render/DrawCallRecorder.h"

#include "engine/render/Texture2D.h"

namespace engine {

void DrawCallRecorder::clear() {
    calls_.clear();
    points_.clear();
}

void DrawCallRecorder::fillPolygon(const Vec2* points, int count, const Color4B& color) {
    Call call{Call::Kind::Polygon};
    call.color = color;
    // Taken before the corners are appended; after a triangle and a quad the next polygon starts
    // at 7. An index stays valid when points_ grows and moves its memory, where a pointer would
    // not.
    call.firstPoint = static_cast<int>(points_.size());
    call.pointCount = count;
    points_.insert(points_.end(), points, points + count);
    calls_.push_back(call);
}

void DrawCallRecorder::drawTexture(const Texture2D& texture, const Rect& source,
                                   const AffineTransform& quadToWorld, const Size& quadSize,
                                   const Color4B& tint, BlendMode blend) {
    Call call{Call::Kind::Texture};
    call.texture = &texture;
    // Copied now because drawsTheSameAs compares these values and the bare pointer without reading
    // the texture, which may be gone by then.
    call.textureId = texture.getId();
    call.textureVersion = texture.getVersion();
    call.source = source;
    call.quadToWorld = quadToWorld;
    call.quadSize = quadSize;
    call.color = tint;
    call.blend = blend;
    calls_.push_back(call);
}

void DrawCallRecorder::pushClipRect(const Rect& worldRect) {
    Call call{Call::Kind::PushClip};
    call.source = worldRect;
    calls_.push_back(call);
}

void DrawCallRecorder::popClipRect() {
    calls_.push_back(Call{Call::Kind::PopClip});
}

namespace {

bool sameTransform(const AffineTransform& x, const AffineTransform& y) {
    return x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d && x.tx == y.tx && x.ty == y.ty;
}

// firstPoint is not compared: it is the sum of the earlier point counts, so it agrees whenever all
// the calls before this one matched.
bool sameCall(const DrawCallRecorder::Call& x, const DrawCallRecorder::Call& y) {
    return x.kind == y.kind && x.texture == y.texture && x.textureId == y.textureId &&
           x.textureVersion == y.textureVersion && x.source == y.source &&
           sameTransform(x.quadToWorld, y.quadToWorld) && x.quadSize == y.quadSize &&
           x.color == y.color && x.blend == y.blend && x.pointCount == y.pointCount;
}

}  // namespace

bool DrawCallRecorder::drawsTheSameAs(const DrawCallRecorder& other) const {
    // Equal lengths let the loop index both lists with one counter. The pixels-per-point setting
    // takes no part in the result.
    if (calls_.size() != other.calls_.size() || points_ != other.points_) return false;
    for (size_t i = 0; i < calls_.size(); ++i) {
        if (!sameCall(calls_[i], other.calls_[i])) return false;
    }
    return true;
}

// `target` must not be this recorder, whose overrides would append to calls_ while the loop
// iterates over it.
void DrawCallRecorder::replay(Renderer& target) const {
    for (const Call& call : calls_) {
        switch (call.kind) {
            case Call::Kind::Polygon:
                target.fillPolygon(points_.data() + call.firstPoint, call.pointCount, call.color);
                break;
            case Call::Kind::Texture:
                target.drawTexture(*call.texture, call.source, call.quadToWorld, call.quadSize,
                                   call.color, call.blend);
                break;
            case Call::Kind::PushClip:
                target.pushClipRect(call.source);
                break;
            case Call::Kind::PopClip:
                target.popClipRect();
                break;
        }
    }
}

}  // namespace engine
