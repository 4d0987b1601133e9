/*
 * Shows the result of a game piece by piece and lets a tap close it only after the last piece.
 * showTally empties the dialog, adds hidden lines and frames to `parts`, then starts an action
 * that shows that list by index and finally switches taps on. `parts` thus sets the order of
 * appearance, while `frameParts` holds only the picture and count pairs that the layout moves.
 * initDialog has to come first, because places are taken from the panel's origin.
 */
#include "scenes/maingame/MainGameFinishDialog.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/actions/Sequence.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "ui/NumberFormat.h"
#include "ui/PartsReveal.h"
#include "ui/StretchedSprite.h"
#include "ui/TapWaitSign.h"
#include "util/LocalizedString.h"

namespace {

// Pictures take even offsets from here and their counts the odd ones. The wait sign's tag, 1400,
// leaves room for 200 pairs.
constexpr int kFrameBaseTag = 1000;
constexpr float kFrameLeft = 46;
constexpr float kFramePitchX = 116;
constexpr float kCountFontSize = 20;
constexpr float kCountInset = 4;
// The tip of the tap sign, from the panel's lower right corner.
constexpr float kWaitSignInsetX = 44;
constexpr float kWaitSignY = 40;

// One row: the frames' natural size and place, the count 34 below the frame's bottom.
constexpr float kRowFrameSize = 80;
constexpr float kRowFrameY = 252;
constexpr float kRowCountDrop = 34;

// Several rows share the band between the title and the result lines, each row a smaller
// frame with its count just below it.
constexpr float kBandTop = 356;
constexpr float kBandBottom = 166;
// Height kept free in each row for the count, slightly more than the drop of 28 below.
constexpr float kRowsCountRoom = 30;
constexpr float kRowsCountDrop = 28;

}  // namespace

bool MainGameFinishDialog::initDialog(ModalLayerDelegate* delegate) {
    const engine::Size panel(632, 445);
    // After a failure here there is no wait sign, and getWaitSign gives null.
    if (!initView("system/success_dialog03.png", panel)) return false;
    setDisableLayer();
    setDelegate(delegate);
    TapWaitSign* sign = TapWaitSign::create();
    sign->initView(engine::Color4F(40 / 255.0f, 40 / 255.0f, 40 / 255.0f, 1));
    sign->setPosition(getPanelOrigin() + engine::Vec2(panel.width - kWaitSignInsetX, kWaitSignY));
    addChild(sign, kWaitSignTag, kWaitSignTag);
    return true;
}

TapWaitSign* MainGameFinishDialog::getWaitSign() const {
    return static_cast<TapWaitSign*>(getChildByTag(kWaitSignTag));
}

// Lays out all frames again after each addition, because one more frame can start a new row and
// shrink the earlier ones.
void MainGameFinishDialog::addDustFrame(engine::Texture2D* texture, int count) {
    const int frameTag = kFrameBaseTag + nextFrameTag;
    const int labelTag = frameTag + 1;
    nextFrameTag += 2;
    // The new part is still hidden, so taps are held back until a reveal has finished again.
    isPartsShown = false;

    engine::Sprite* frame = engine::Sprite::createWithTexture(texture);
    // An empty sprite keeps the picture and count pairs complete, which the indexing in
    // layoutDustFrames relies on.
    if (frame == nullptr) frame = engine::Sprite::create();
    frame->setAnchorPoint({0, 0});
    frame->setVisible(false);
    addChild(frame, frameTag, frameTag);

    engine::Label* label =
        engine::Label::createWithTTF(NumberFormat::format("x %d", {count}), kDefaultFont,
                                     kCountFontSize, engine::Size(), engine::TextHAlignment::Right);
    label->setTextColor(engine::Color4B(0, 0, 0, 255));
    label->setAnchorPoint({1, 0});
    label->setVisible(false);
    addChild(label, labelTag, labelTag);

    parts.push_back(frame);
    parts.push_back(label);
    frameParts.push_back(frame);
    frameParts.push_back(label);
    ++frameCount;
    layoutDustFrames();
}

void MainGameFinishDialog::layoutDustFrames() {
    const engine::Vec2 origin = getPanelOrigin();
    // Rounds up: 5 frames give 1 row, 6 give 2. With no frames it is 0, and the max below avoids
    // dividing by it.
    const int rows = (frameCount + kFramesPerRow - 1) / kFramesPerRow;
    const float rowPitch = (kBandTop - kBandBottom) / static_cast<float>(std::max(rows, 1));
    const bool oneRow = rows <= 1;
    // For 6 frames the band of 190 gives a pitch of 95 and a size of 65. The rows then stand at
    // 291 and 196 and their counts at 263 and 168, still above the band's bottom at 166.
    const float size = oneRow ? kRowFrameSize : std::trunc(rowPitch - kRowsCountRoom);
    const float countDrop = oneRow ? kRowCountDrop : kRowsCountDrop;
    for (int i = 0; i < frameCount; ++i) {
        const int column = i % kFramesPerRow;
        const int row = i / kFramesPerRow;
        const float rowY = oneRow ? kRowFrameY : kBandTop - size - rowPitch * row;
        const float x = std::trunc(origin.x + kFrameLeft + kFramePitchX * column);
        const float y = std::trunc(origin.y + rowY);
        auto* frame = static_cast<engine::Sprite*>(frameParts[2 * i]);
        StretchedSprite::stretch(frame, {size, size});
        frame->setPosition(x, y);
        // The label is anchored at its right end, so a longer count grows to the left and stays
        // under its picture.
        frameParts[2 * i + 1]->setPosition(x + size - kCountInset, y - countDrop);
    }
}

engine::Label* MainGameFinishDialog::addTextLine(const std::string& text,
                                                 const engine::Color4B& colour,
                                                 const engine::Vec2& position, float fontSize,
                                                 float width) {
    // The qualified call reaches the plain dialog's version; without it this override would call
    // itself.
    engine::Label* line = ModalLayer::addTextLine(text, colour, position, fontSize, width);
    line->setVisible(false);
    parts.push_back(line);
    return line;
}

void MainGameFinishDialog::removeAllParts() {
    // Comes first, so that a reveal still running for the old tally cannot show parts of the next
    // one or switch taps on too early.
    stopAllActions();
    for (engine::Node* part : parts) removeChild(part);
    parts.clear();
    frameParts.clear();
    frameCount = 0;
    nextFrameTag = 0;
    isPartsShown = false;
    // The sign is not in `parts`, so it stays a child and is only stopped.
    if (TapWaitSign* sign = getWaitSign()) sign->stopWaiting();
}

void MainGameFinishDialog::showTally(const std::vector<DustFrame>& frames, int cleanPoint,
                                     int syscoin) {
    // The order of the calls below is the order of appearance. Three dust kinds make 11 steps: the
    // title, three pictures each followed by its count, and four result texts.
    removeAllParts();
    const engine::Color4B ink(40, 40, 40, 255);
    addTextLine(LocalizedString("MainGameSuccessDlgTtl1", ""), ink, {42, 394}, 28, 580);
    for (const DustFrame& frame : frames) addDustFrame(frame.texture, frame.count);
    char rate[32];
    // Dividing by 10.0 keeps the tenth: 123 becomes "+12.3%".
    std::snprintf(rate, sizeof rate, "+%.1f%%", cleanPoint / 10.0);
    addTextLine(LocalizedString("MainGameSuccessDlgMsg2", ""), ink, {42, 160}, 28, 380);
    addTextLine(rate, ink, {342, 160}, 28, 380);
    addTextLine(LocalizedString("MainGameSuccessDlgMsg3", ""), ink, {42, 120}, 28, 380);
    addTextLine(NumberFormat::format(LocalizedString("SyscoinGetCountLbl", "+%d"), {syscoin}), ink,
                {342, 120}, 28, 380);
    appearAction(false);
    startPartsDisplay();
}

// The number of parts is taken when the action is created, so every part has to be added before
// this call.
void MainGameFinishDialog::startPartsDisplay() {
    runAction(PartsReveal::create(
        static_cast<int>(parts.size()), kPartIntervalSeconds, [this](int i) { partsAppear(i); },
        [this] { finishPartsAppear(); }));
}

void MainGameFinishDialog::partsAppear(int index) {
    // An index outside the list is ignored.
    if (index >= 0 && index < static_cast<int>(parts.size())) parts[index]->setVisible(true);
}

void MainGameFinishDialog::finishPartsAppear() {
    isPartsShown = true;
    if (TapWaitSign* sign = getWaitSign()) sign->startWaiting();
}

// Returns true in either case, so the dialog claims early taps too, but does nothing with them.
bool MainGameFinishDialog::onTouchBegan(engine::Touch*, engine::Event*) {
    // A tap anywhere counts as the OK button, once the whole tally is on show.
    if (isPartsShown) {
        if (TapWaitSign* sign = getWaitSign()) sign->stopWaiting();
        menuCloseCallback(nullptr, kOK);
    }
    return true;
}

// Left empty so that the base class does not handle the release; the tap was already answered when
// it began.
void MainGameFinishDialog::onTouchEnded(engine::Touch*, engine::Event*) {}
