/*
 * Shows one actor of a story event and performs its scripted actions. initView builds the face,
 * the name and a store of loaded pictures from the actor's record, then checkAction, called once
 * for each line shown, picks the actions whose line number matches and starts them. Slides and
 * moves run as engine actions, which the player watches to know when the actor has come to rest.
 * The record is kept by pointer and read again at each line, so it must outlive the sprite.
 */
#include "scenes/field/FieldEventSprite.h"

#include <algorithm>

#include "data/MofutaEventObject.h"
#include "engine/actions/MoveTo.h"
#include "engine/core/Director.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/SpriteBatchNode.h"
#include "ui/StretchedSprite.h"

namespace {

constexpr const char* kNameFont = "fonts/keifont.ttf";
constexpr float kNameFontSize = 28;
// Where an appearing actor slides in from: beyond the right edge of the screen.
constexpr float kAppearFromX = 800;
constexpr float kAppearSeconds = 0.4f;

}  // namespace

void FieldEventSprite::initView(MofutaEventObject* actor) {
    eventObject = actor;
    imageIndex = 0;
    setAnchorPoint({0.5f, 0});
    const engine::Size size(static_cast<float>(actor->width), static_cast<float>(actor->height));
    setContentSize(size);
    setPosition(static_cast<float>(actor->posX), static_cast<float>(actor->posY));

    for (size_t i = 0; i < actor->images.size(); ++i) {
        // These nodes get no sprites of their own and so draw nothing; they hold the textures
        // ready for changeImage, picture i at tag 1000 + i.
        addChild(engine::SpriteBatchNode::create(actor->images[i]), 0,
                 kFaceSourceTag + static_cast<int>(i));
    }
    engine::Sprite* face = engine::Sprite::create();
    if (!actor->images.empty()) {
        auto* source = static_cast<engine::SpriteBatchNode*>(getChildByTag(kFaceSourceTag));
        // A picture without a texture leaves the face blank instead of passing null on.
        if (source->getTexture() != nullptr) face->setTexture(source->getTexture());
    }
    StretchedSprite::stretch(face, size);
    face->setAnchorPoint({0, 0});
    face->setPosition(0, 0);
    addChild(face, 1, kFaceTag);

    engine::Label* name =
        engine::Label::createWithTTF(actor->localizedName(), kNameFont, kNameFontSize,
                                     engine::Size(), engine::TextHAlignment::Center);
    name->setTextColor(engine::Color4B(255, 255, 255, 255));
    name->setAnchorPoint({0.5f, 0});
    name->setPosition(size.width / 2, size.height);
    addChild(name, 2, kNameTag);
    // The first setPosition ran before the name existed and returned early; this second call moves
    // the name in from the screen's edge.
    setPosition(getPosition());

    const std::vector<int>& types = actor->actionTypes;
    // An actor with an appear action anywhere in its list starts hidden and waits for objAppear;
    // one without is visible from the start.
    if (std::find(types.begin(), types.end(), kActionAppear) != types.end()) setVisible(false);
}

void FieldEventSprite::setPosition(const engine::Vec2& position) {
    engine::Layer::setPosition(position);
    engine::Node* name = getChildByTag(kNameTag);
    if (name == nullptr) return;
    // An actor standing near the screen's edge has its name moved in from the edge; one that
    // is still outside (sliding in) keeps it over its head.
    constexpr float kMargin = 4;
    const float half = name->getContentSize().width / 2;
    const float screen = engine::Director::getInstance().getVisibleSize().width;
    // The edges are tested in world space because the actor's own position is relative to its
    // parent.
    const float centre = convertToWorldSpace({getContentSize().width / 2, 0}).x;
    const bool onScreen = centre >= 0 && centre <= screen;
    // On a screen 640 wide, a name 100 wide may have its centre between 54 and 586, so an actor at
    // 20 gets its name at 54. The std::max keeps the upper bound from falling below the lower one
    // when the name is wider than the screen, which std::clamp does not allow.
    const float shown = onScreen ? std::clamp(centre, half + kMargin,
                                              std::max(half + kMargin, screen - half - kMargin))
                                 : centre;
    // Taking the difference of two converted points turns the shift on screen into the actor's own
    // units, so a scaled parent is allowed for.
    name->setPositionX(getContentSize().width / 2 + convertToNodeSpace({shown, 0}).x -
                       convertToNodeSpace({centre, 0}).x);
}

void FieldEventSprite::checkAction(int lineIndex) {
    const MofutaEventObject& actor = *eventObject;
    // The action lists run in parallel under k, and several actions may fire on one line, in list
    // order. The move lists are indexed by k too, not by a count of moves: a move at k = 2 reads
    // their third entry, and at() throws if it is absent.
    for (size_t k = 0; k < actor.actionTypes.size() && k < actor.actionLines.size(); ++k) {
        if (actor.actionLines[k] != lineIndex) continue;
        switch (actor.actionTypes[k]) {
            case kActionAppear:
                objAppear();
                break;
            case kActionMove:
                objMove(actor.actionMoveX.at(k), actor.actionMoveY.at(k),
                        actor.actionDurations.at(k));
                break;
            case kActionNextImage:
                changeImage();
                break;
            case kActionDisappear:
                objDisappear();
                break;
            default:
                break;
        }
    }
}

void FieldEventSprite::objAppear() {
    // The current position is the goal of the slide, so it must be read before the actor is put
    // outside the screen.
    const engine::Vec2 place = getPosition();
    setPosition(kAppearFromX, place.y);
    setVisible(true);
    runAction(engine::MoveTo::create(kAppearSeconds, place));
}

// The point is an absolute place in the parent's space, not an offset, and the time is in seconds,
// not ticks.
void FieldEventSprite::objMove(int x, int y, float seconds) {
    runAction(engine::MoveTo::create(seconds,
                                     engine::Vec2(static_cast<float>(x), static_cast<float>(y))));
}

void FieldEventSprite::changeImage() {
    // The script never asks for more faces than the actor has; a stray request keeps the last.
    auto* source =
        dynamic_cast<engine::SpriteBatchNode*>(getChildByTag(kFaceSourceTag + imageIndex + 1));
    // Leaving before the index grows keeps it on an existing picture: with two pictures, index 1
    // looks for tag 1002, finds none and stays 1.
    if (source == nullptr) return;
    ++imageIndex;
    auto* face = static_cast<engine::Sprite*>(getChildByTag(kFaceTag));
    if (source->getTexture() != nullptr) {
        face->setTexture(source->getTexture());
        StretchedSprite::stretch(face, getContentSize());
    }
}

// Only hides the actor; it remains a child until the player finishes the event, so a later appear
// action can show it again.
void FieldEventSprite::objDisappear() {
    setVisible(false);
}
