#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/base/Color3B.h"
#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

namespace engine {

class Action;
class Renderer;

// A node of the scene graph: position, anchor, size, scale, clockwise rotation, visibility,
// opacity and colour, and children drawn by z-order (equal z keeps insertion order).
// Children are retained by their parent. Actions and scheduled callbacks run only while the
// node is part of the running scene and not paused.
class Node : public Ref {
  public:
    static constexpr int INVALID_TAG = -1;

    ENGINE_CREATE_FUNC(Node)
    ~Node() override;

    virtual bool init() { return true; }

    // --- hierarchy ---
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    const std::vector<Node*>& getChildren() const { return children_; }
    size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    // cleanup stops the child's actions, scheduled callbacks and listeners (recursively).
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    virtual void reorderChild(Node* child, int localZOrder);
    // Sorts the children by z-order, equal z by order of arrival; done lazily before drawing
    // and hit testing.
    void sortAllChildren();

    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
    int getLocalZOrder() const { return localZOrder_; }
    void setLocalZOrder(int z);

    // --- geometry ---
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }

    // Normalised: (0,0) bottom-left, (0.5,0.5) centre.
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return anchorPoint_; }
    Vec2 getAnchorPointInPoints() const;
    // When set, the node is placed as if its anchor were (0,0) whatever its anchor says
    // (layers and scenes behave so); the anchor still centres scaling and rotation.
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorPointForPosition_; }

    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return contentSize_; }

    virtual void setScale(float scale);
    void setScaleX(float scaleX);
    void setScaleY(float scaleY);
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }

    // Degrees, clockwise.
    virtual void setRotation(float degrees);
    float getRotation() const { return rotation_; }

    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }

    // Node space to parent space.
    AffineTransform getNodeToParentTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const { return getNodeToWorldTransform().inverted(); }
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // The content rectangle in the parent's space.
    Rect getBoundingBox() const;

    // --- opacity and colour ---
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return realOpacity_; }
    uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return realColor_; }
    const Color3B& getDisplayedColor() const { return displayedColor_; }
    // With cascading on, the node's opacity (colour) multiplies into its children's.
    void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return cascadeOpacityEnabled_; }
    void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return cascadeColorEnabled_; }
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);
    virtual void updateDisplayedColor(const Color3B& parentColor);

    // --- life in the running scene ---
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops this node's actions, scheduled callbacks and event listeners (they are removed, not
    // paused) and those of its children: the node is done.
    virtual void cleanup();
    bool isRunning() const { return running_; }

    // --- actions ---
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // --- scheduled callbacks (interval 0: every frame) ---
    void schedule(const std::function<void(float)>& callback, float interval,
                  const std::string& key);
    void scheduleOnce(const std::function<void(float)>& callback, float delay,
                      const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();
    bool isScheduled(const std::string& key) const;

    // Pauses (resumes) this node's actions, scheduled callbacks and touch listeners.
    virtual void pause();
    virtual void resume();

    // --- drawing ---
    // Draws this node and its children; `parentToWorld` places the parent.
    virtual void visit(Renderer& renderer, const AffineTransform& parentToWorld);
    // Draws this node's own content only; `nodeToWorld` places it.
    virtual void draw(Renderer& renderer, const AffineTransform& nodeToWorld);

    // The order in which the node was last added or reordered among its siblings.
    uint64_t getOrderOfArrival() const { return orderOfArrival_; }

  protected:
    Node() = default;

  private:
    void insertChild(Node* child, int localZOrder);
    void detachChild(Node* child, size_t index, bool cleanup);

    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    bool reorderChildDirty_ = false;
    int tag_ = INVALID_TAG;
    std::string name_;
    int localZOrder_ = 0;
    uint64_t orderOfArrival_ = 0;

    Vec2 position_;
    Vec2 anchorPoint_;
    Size contentSize_;
    bool ignoreAnchorPointForPosition_ = false;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float rotation_ = 0;
    bool visible_ = true;

    uint8_t realOpacity_ = 255;
    uint8_t displayedOpacity_ = 255;
    Color3B realColor_;
    Color3B displayedColor_;
    bool cascadeOpacityEnabled_ = false;
    bool cascadeColorEnabled_ = false;

    bool running_ = false;
};

}  // namespace engine
