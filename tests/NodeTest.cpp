/*
 * Checks the node tree's rules for drawing order, placement, coordinate conversion, opacity and
 * failed creation. Each test builds its own nodes, and those whose nodes are created successfully
 * clear the autorelease pool at their end, so that nothing is left over for the next test.
 */
#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/nodes/Layer.h"

using namespace engine;

TEST(NodeTest, ChildrenSortByZThenInsertionOrder) {
    Node* parent = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    parent->addChild(a, 5, 1);
    parent->addChild(b, 1, 2);
    parent->addChild(c, 5, 3);
    parent->sortAllChildren();
    ASSERT_EQ(parent->getChildren().size(), 3u);
    EXPECT_EQ(parent->getChildren()[0], b);
    // a and c share z 5, so the one added first comes first.
    EXPECT_EQ(parent->getChildren()[1], a);
    EXPECT_EQ(parent->getChildren()[2], c);
    EXPECT_EQ(parent->getChildByTag(3), c);
    parent->reorderChild(a, 5);  // reordering moves it behind its equals
    parent->sortAllChildren();
    EXPECT_EQ(parent->getChildren()[2], a);
    AutoreleasePool::getInstance().clear();
}

TEST(NodeTest, LayerIgnoresAnchorForPlacementButNodeDoesNot) {
    Node* node = Node::create();
    node->setContentSize({100, 50});
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition(200, 300);
    // The anchor puts the node's middle at its position: 200 - 50 = 150 and 300 - 25 = 275.
    EXPECT_EQ(node->getBoundingBox(), Rect(150, 275, 100, 50));

    Layer* layer = Layer::create();
    layer->setContentSize({100, 50});
    layer->setPosition(200, 300);
    // Here the position is the lower left corner of the box itself, with no half size taken off.
    EXPECT_EQ(layer->getBoundingBox(), Rect(200, 300, 100, 50));
    AutoreleasePool::getInstance().clear();
}

TEST(NodeTest, ConvertsBetweenNodeAndWorldSpace) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->setPosition(100, 100);
    parent->setScale(2);
    parent->addChild(child);
    child->setPosition(10, 0);
    child->setRotation(90);  // clockwise: node +x points to world -y
    // The rotation turns (5, 0) into (0, -5), the child's position makes it (10, -5), the parent's
    // scale (20, -10) and the parent's position (120, 90).
    Vec2 world = child->convertToWorldSpace({5, 0});
    EXPECT_NEAR(world.x, 120, 1e-4);
    EXPECT_NEAR(world.y, 90, 1e-4);
    Vec2 back = child->convertToNodeSpace(world);
    EXPECT_NEAR(back.x, 5, 1e-4);
    EXPECT_NEAR(back.y, 0, 1e-4);
    AutoreleasePool::getInstance().clear();
}

TEST(NodeTest, CascadingOpacityMultipliesIntoChildren) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    child->setOpacity(128);
    parent->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);  // no cascading by default
    parent->setCascadeOpacityEnabled(true);
    // 128 * 128 / 255 is about 64.25, displayed as 64.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    AutoreleasePool::getInstance().clear();
}

TEST(NodeTest, FailedInitDestroysAndReturnsNothing) {
    struct Failing : Node {
        bool init() override { return false; }
        ENGINE_CREATE_FUNC(Failing)
    };
    // The size is compared before and after because an object that is destroyed but still listed
    // in the pool would be released again by a later clear.
    size_t before = AutoreleasePool::getInstance().size();
    EXPECT_EQ(Failing::create(), nullptr);
    EXPECT_EQ(AutoreleasePool::getInstance().size(), before);
}
