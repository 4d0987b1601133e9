/*
 * Draws a settings panel over the game, with one page of settings and one that asks for a town,
 * and turns touches and keys into changes of HostSettings. Touches come in through touch() and
 * keys through pressKey(); both end in the same methods, such as step(), activate() and
 * confirmTown(). Those change the state and then have rebuild() throw the nodes and buttons_ away
 * and make them anew, so state has to be set before rebuild() is called. Callers waiting for a
 * town are held in townAnswers_ until finishTownPage() answers them together.
 */
#include "host/SettingsPanel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/AffineTransform.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Node.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/platform/FileUtils.h"
#include "host/DesktopHost.h"
#include "host/HostSettings.h"

namespace {

constexpr const char* kFont = "fonts/keifont.ttf";
constexpr float kTextSize = 30;
constexpr float kSmallTextSize = 22;
constexpr float kTitleHeight = 100;
constexpr float kRowPitch = 80;
constexpr float kRowHeight = 70;
constexpr float kNoticeHeight = 70;
constexpr float kMargin = 20;
constexpr float kGearSize = 56;
// Has to hold the fixed offsets of buildTownPage(): the notice is centred 300 below the top, and
// the buttons, 20 above the bottom and 70 high, begin 370 below it.
constexpr float kTownPageHeight = 460;

const engine::Color4B kShade(0, 0, 0, 170);
const engine::Color4B kPanel(250, 246, 236, 255);
const engine::Color4B kButton(226, 214, 190, 255);
const engine::Color4B kLitButton(255, 196, 92, 255);
const engine::Color4B kLitRow(255, 232, 190, 255);
const engine::Color4B kInk(60, 44, 30, 255);
const engine::Color4B kComposing(40, 90, 200, 255);
const engine::Color4B kFieldColour(255, 255, 255, 255);

// The byte where the last character of `text` starts (UTF-8).
size_t lastCharacterStart(const std::string& text) {
    // Steps back over UTF-8 continuation bytes (10xxxxxx), then one more for the lead byte. "a町"
    // is four bytes: i goes from 4 to 2 and 1 is returned, where 町 starts. Empty text gives 0.
    size_t i = text.size();
    while (i > 0 && (static_cast<unsigned char>(text[i - 1]) & 0xC0) == 0x80) --i;
    return i > 0 ? i - 1 : 0;
}

engine::Rect visibleArea() {
    engine::Director& director = engine::Director::getInstance();
    const engine::Vec2 origin = director.getVisibleOrigin();
    const engine::Size size = director.getVisibleSize();
    return {origin.x, origin.y, size.width, size.height};
}

}  // namespace

SettingsPanel::SettingsPanel(HostSettings& settings, const std::string& language, bool showGear)
    : settings_(settings),
      japanese_(language == "ja"),
      showGear_(showGear),
      root_(engine::Node::create()),
      listener_(engine::EventListenerTouchOneByOne::create()) {
    root_->retain();
    listener_->retain();
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
        return this->touch(engine::TouchPhase::Began, touch->getLocation());
    };
    listener_->onTouchMoved = [this](engine::Touch* touch, engine::Event*) {
        this->touch(engine::TouchPhase::Moved, touch->getLocation());
    };
    listener_->onTouchEnded = [this](engine::Touch* touch, engine::Event*) {
        this->touch(engine::TouchPhase::Ended, touch->getLocation());
    };
    listener_->onTouchCancelled = [this](engine::Touch* touch, engine::Event*) {
        this->touch(engine::TouchPhase::Cancelled, touch->getLocation());
    };
    engine::Director::getInstance().getEventDispatcher().addEventListenerWithFixedPriority(
        listener_, kTouchPriority);
    rebuild();
}

SettingsPanel::~SettingsPanel() {
    // The callbacks capture `this`, so the listener leaves the dispatcher before the panel goes.
    engine::Director::getInstance().getEventDispatcher().removeEventListener(listener_);
    listener_->release();
    root_->release();
}

bool SettingsPanel::touch(engine::TouchPhase phase, const engine::Vec2& at) {
    if (phase != engine::TouchPhase::Began) {
        // A touch whose beginning the panel did not take, say one beside the gear, is left alone
        // to its end.
        if (!tracking_) return false;
        if (phase == engine::TouchPhase::Moved) return true;
        tracking_ = false;
        // Taken and reset before the action runs, since an action may open, close or rebuild the
        // panel.
        const int pressed = std::exchange(pressed_, -1);
        if (phase == engine::TouchPhase::Cancelled) return true;
        // A press counts when the finger lifts on the same button it went down on. The index is
        // checked against the current buttons_, which a rebuild during the touch may have
        // shortened.
        if (!open_) {
            if (pressed == kGearPressed && gearBox().containsPoint(at)) open();
        } else if (pressed >= 0 && pressed < static_cast<int>(buttons_.size()) &&
                   buttons_[pressed].box.containsPoint(at)) {
            // The action rebuilds the buttons: it runs from a copy.
            std::function<void()> action = buttons_[pressed].action;
            action();
        }
        return true;
    }
    // -1 stands for a touch on no button. While the panel is open such a touch is still tracked
    // and answered with true.
    pressed_ = -1;
    if (!open_) {
        if (!showGear_ || !gearBox().containsPoint(at)) return false;
        pressed_ = kGearPressed;
    }
    for (size_t i = 0; open_ && i < buttons_.size(); ++i) {
        if (buttons_[i].box.containsPoint(at)) pressed_ = static_cast<int>(i);
    }
    tracking_ = true;
    return true;
}

engine::Rect SettingsPanel::gearBox() const {
    const engine::Vec2 centre = gearCentre();
    return {centre.x - kGearSize / 2, centre.y - kGearSize / 2, kGearSize, kGearSize};
}

const char* SettingsPanel::text(const char* english, const char* japanese) const {
    return japanese_ ? japanese : english;
}

void SettingsPanel::open() {
    if (open_) return;
    open_ = true;
    townPage_ = false;
    selected_ = 0;
    notice_.clear();
    rebuild();
}

void SettingsPanel::close() {
    if (!open_) return;
    // A town asked for and not given is answered as not given.
    if (townPage_ && !townAnswers_.empty()) finishTownPage(std::nullopt);
    // finishTownPage() leaves the panel open when the town was asked for from the settings, so it
    // is closed here in both cases.
    open_ = false;
    townPage_ = false;
    rebuild();
    tellTextField();
}

void SettingsPanel::askForTown(TownAnswer answer) {
    // Callers queue up: one that asks while the page is showing waits for the same answer, and
    // what has been typed stays.
    townAnswers_.push_back(std::move(answer));
    if (isAskingForTown()) return;
    // Read before open_ is set. It tells finishTownPage() whether to go back to the settings page
    // or to close the panel.
    townFromSettings_ = open_;
    open_ = true;
    townPage_ = true;
    typed_.clear();
    composition_.clear();
    notice_.clear();
    rebuild();
    tellTextField();
}

void SettingsPanel::serveTownsFor(DesktopHost& host, bool ask) {
    DesktopHost::TownAsker asker;
    // With `ask` false the host gets an empty asker beside the function that reads the stored
    // town. Both functions capture `this`, so the panel has to outlive the host's use of them.
    if (ask) asker = [this](DesktopHost::TownAnswer answer) { askForTown(std::move(answer)); };
    host.setTownService([this] { return settings_.town(); }, std::move(asker));
}

void SettingsPanel::typeText(const std::string& typed) {
    if (!isAskingForTown()) return;
    composition_.clear();
    // Whole characters only: a name longer than a town's is refused, not cut mid-character.
    if (typed_.size() + typed.size() <= HostSettings::kMaxTownBytes) {
        typed_ += typed;
        notice_.clear();
    } else {
        notice_ = text("That is longer than a town's name", "町の名前にしては長すぎます");
    }
    rebuild();
}

void SettingsPanel::setComposition(const std::string& composing) {
    if (!isAskingForTown()) return;
    // The limit counts bytes, so the cut may fall inside a character. Going back to the last
    // character's start removes the broken piece: 町 cut to two of its three bytes is dropped
    // whole. A cut that falls between two characters costs the last whole one as well.
    composition_ = composing.substr(0, HostSettings::kMaxTownBytes);
    // Cut short, it ends before the character it would have cut.
    if (composition_.size() < composing.size()) {
        composition_.resize(lastCharacterStart(composition_));
    }
    rebuild();
}

// Answers true for a key while the panel is open, even one that does nothing there, and false
// while it is closed.
bool SettingsPanel::pressKey(Key key) {
    if (!open_) return false;
    if (townPage_) {
        switch (key) {
            case Key::Activate:
                confirmTown();
                break;
            case Key::Close:
                cancelTown();
                break;
            case Key::Erase:
                if (!typed_.empty()) {
                    typed_.resize(lastCharacterStart(typed_));
                    rebuild();
                }
                break;
            default:
                break;
        }
        return true;
    }
    const Row row = selectedRow();
    switch (key) {
        case Key::Up:
            // Adding kRowCount - 1 goes one row up without a negative remainder; from row 0 it
            // wraps to the last.
            selected_ = (selected_ + kRowCount - 1) % kRowCount;
            rebuild();
            break;
        case Key::Down:
            selected_ = (selected_ + 1) % kRowCount;
            rebuild();
            break;
        case Key::Left:
        case Key::Right:
            step(row, key == Key::Left ? -1 : 1);
            break;
        case Key::Activate:
            activate(row);
            break;
        case Key::Close:
            close();
            break;
        case Key::Erase:
            break;
    }
    return true;
}

// Left and right change a volume by one step and work as a switch on the two-state rows, where
// `direction` does not matter. Town and Close are left out, so an arrow key neither opens the town
// page nor closes the panel.
void SettingsPanel::step(Row row, int direction) {
    if (row == Row::Music) {
        changed(settings_.setMusicPercent(settings_.musicPercent() +
                                          direction * HostSettings::kVolumeStep));
    } else if (row == Row::Effects) {
        changed(settings_.setEffectsPercent(settings_.effectsPercent() +
                                            direction * HostSettings::kVolumeStep));
    } else if (row != Row::Town && row != Row::Close) {
        activate(row);
    }
}

void SettingsPanel::activate(Row row) {
    // Moves the highlight to the row also when it was clicked. For the volume rows that is all
    // that happens.
    selected_ = static_cast<int>(row);
    switch (row) {
        case Row::Music:
        case Row::Effects:
            rebuild();
            break;
        case Row::Mute:
            changed(settings_.setMuted(!settings_.isMuted()));
            break;
        case Row::FullScreen:
            changed(settings_.setFullScreen(!settings_.isFullScreen()));
            break;
        case Row::Language: {
            // The other of the language the panel speaks: the run's (--lang's where it was
            // given) or the one last picked.
            const bool toJapanese = !japanese_;
            const std::string code = toJapanese ? "ja" : "en";
            // Chosen for this run even where the file could not keep it (changed() says so).
            japanese_ = toJapanese;
            if (languageChosen_) languageChosen_(code);
            const bool stored = settings_.setLanguage(code);
            changed(stored);
            // changed() has just set notice_ and drawn the page, so the hint about the title can
            // be set only after it and needs a second rebuild().
            if (stored) {
                notice_ = text("The language changes when you go back to the title",
                               "言語はタイトルに戻ると変わります");
                rebuild();
            }
            break;
        }
        case Row::Town:
            askForTown([](const std::optional<std::string>&) {});
            break;
        case Row::Close:
            close();
            break;
    }
}

void SettingsPanel::confirmTown() {
    // Text still being composed counts, so the composition need not be ended first. Without a
    // usable name the page stays and the callers go on waiting.
    std::optional<std::string> town = HostSettings::townFromInput(typed_ + composition_);
    if (!town) {
        notice_ = text("Type the name of your town", "町の名前を入れてください");
        rebuild();
        return;
    }
    if (!settings_.setTown(*town)) {
        // The town answers all the same; the settings stay open to say it was not kept (the
        // next change tries the file again).
        notice_ = notSavedNotice();
        townFromSettings_ = true;
    }
    // finishTownPage() does not touch notice_, so a message about a failed save shows on the
    // settings page.
    finishTownPage(town);
}

void SettingsPanel::cancelTown() {
    finishTownPage(std::nullopt);
}

void SettingsPanel::finishTownPage(const std::optional<std::string>& town) {
    // Moved out first and called last, when the page is already closed: an answer that asks for a
    // town again adds to the emptied townAnswers_ and does not disturb the loop.
    std::vector<TownAnswer> answers = std::move(townAnswers_);
    townAnswers_.clear();
    typed_.clear();
    composition_.clear();
    townPage_ = false;
    if (!townFromSettings_) open_ = false;
    if (townFromSettings_) selected_ = static_cast<int>(Row::Town);
    rebuild();
    tellTextField();
    for (const TownAnswer& answer : answers) answer(town);
}

void SettingsPanel::changed(bool stored) {
    notice_ = stored ? std::string() : notSavedNotice();
    rebuild();
    if (changed_) changed_();
}

std::string SettingsPanel::notSavedNotice() const {
    return std::string(text("Not saved: ", "保存できませんでした: ")) + settings_.writeError();
}

void SettingsPanel::tellTextField() {
    if (textField_) textField_(isAskingForTown());
}

engine::Rect SettingsPanel::panelBox() const {
    const engine::Rect area = visibleArea();
    const float width = std::min(area.size.width - 2 * kMargin, 580.0f);
    // The height depends on townPage_, so that has to be right before anything is laid out.
    const float height =
        townPage_ ? kTownPageHeight : kTitleHeight + kRowCount * kRowPitch + kNoticeHeight;
    return {area.getMidX() - width / 2, area.getMidY() - height / 2, width, height};
}

engine::Rect SettingsPanel::rowBox(Row row) const {
    const engine::Rect box = panelBox();
    // y grows upwards and a box starts at its bottom. The enum's value is the row's place from the
    // top: value 2 has its upper edge 100 + 2 * 80 = 260 below the panel's top and its origin 70
    // lower.
    const float top = box.getMaxY() - kTitleHeight - static_cast<int>(row) * kRowPitch;
    return {box.origin.x + kMargin, top - kRowHeight, box.size.width - 2 * kMargin, kRowHeight};
}

engine::Vec2 SettingsPanel::centreOf(Row row) const {
    const engine::Rect box = rowBox(row);
    // Three quarters along is the middle of the right half, where the value is; on a volume row
    // that is between the two buttons.
    return row == Row::Close ? engine::Vec2(box.getMidX(), box.getMidY())
                             : engine::Vec2(box.origin.x + box.size.width * 0.75f, box.getMidY());
}

engine::Vec2 SettingsPanel::minusOf(Row row) const {
    const engine::Rect box = rowBox(row);
    // The - button is kRowHeight wide and starts at the middle of the row, so its centre lies 35
    // further. This and plusOf() have to follow the places buildSettingsPage() uses.
    return {box.origin.x + box.size.width * 0.5f + kRowHeight / 2, box.getMidY()};
}

engine::Vec2 SettingsPanel::plusOf(Row row) const {
    const engine::Rect box = rowBox(row);
    return {box.getMaxX() - kRowHeight / 2, box.getMidY()};
}

engine::Vec2 SettingsPanel::gearCentre() const {
    const engine::Rect area = visibleArea();
    return {area.origin.x + kGearSize / 2 + 8, area.getMaxY() - kGearSize / 2 - 8};
}

void SettingsPanel::draw(engine::Renderer& renderer) {
    // The identity transform keeps the nodes in the same coordinates as gearBox() and the button
    // boxes that touch() tests.
    root_->visit(renderer, engine::AffineTransform::identity());
}

std::vector<std::string> SettingsPanel::shownTexts() const {
    std::vector<std::string> texts;
    // Looks at direct children only, which is enough while addText() hangs its labels on root_
    // itself.
    for (engine::Node* child : root_->getChildren()) {
        if (auto* label = dynamic_cast<engine::Label*>(child)) texts.push_back(label->getString());
    }
    return texts;
}

// --- drawing ---

void SettingsPanel::rebuild() {
    // Nodes and buttons_ are emptied together, so no box outlives its picture. A closed panel has
    // no buttons; the gear is tested through gearBox() instead.
    root_->removeAllChildren();
    buttons_.clear();
    if (!open_) {
        if (showGear_) buildGear();
        return;
    }
    const engine::Rect area = visibleArea();
    auto* shade = engine::LayerColor::create(kShade, area.size.width, area.size.height);
    shade->setPosition(area.origin);
    root_->addChild(shade);
    const engine::Rect box = panelBox();
    auto* panel = engine::LayerColor::create(kPanel, box.size.width, box.size.height);
    panel->setPosition(box.origin);
    root_->addChild(panel);
    townPage_ ? buildTownPage(box.getMaxY()) : buildSettingsPage(box.getMaxY());
}

engine::Label* SettingsPanel::addText(const std::string& shown, const engine::Vec2& at, float size,
                                      bool centred) {
    // Without the font the panel still works but has no texts; callers that use the label must
    // expect nullptr.
    if (engine::FileUtils::getInstance().fullPathForFilename(kFont).empty()) return nullptr;
    engine::Label* label = engine::Label::createWithTTF(shown, kFont, size);
    if (label == nullptr) return nullptr;
    label->setTextColor(kInk);
    label->setAnchorPoint({centred ? 0.5f : 0.0f, 0.5f});
    label->setPosition(at);
    root_->addChild(label);
    return label;
}

void SettingsPanel::addButton(const engine::Rect& box, const std::string& shown, bool selected,
                              std::function<void()> action) {
    auto* plate = engine::LayerColor::create(selected ? kLitButton : kButton, box.size.width,
                                             box.size.height);
    plate->setPosition(box.origin);
    root_->addChild(plate);
    addText(shown, {box.getMidX(), box.getMidY()}, kTextSize, true);
    // The box drawn is the box touched, and its place in buttons_ is the number pressed_ keeps.
    buttons_.push_back({box, std::move(action)});
}

void SettingsPanel::buildSettingsPage(float top) {
    const engine::Rect box = panelBox();
    addText(text("Settings", "設定"), {box.getMidX(), top - kTitleHeight / 2}, 40, true);
    auto percent = [](int value) { return std::to_string(value) + "%"; };
    struct RowText {
        Row row;
        const char* caption;
        std::string value;
    };
    const RowText rows[] = {
        {Row::Music, text("Music", "音楽"), percent(settings_.musicPercent())},
        {Row::Effects, text("Effects", "効果音"), percent(settings_.effectsPercent())},
        {Row::Mute, text("Sound", "音"),
         settings_.isMuted() ? text("Muted", "消す") : text("On", "出す")},
        {Row::FullScreen, text("Full screen (F11)", "全画面 (F11)"),
         settings_.isFullScreen() ? text("On", "オン") : text("Off", "オフ")},
        {Row::Language, text("Language", "言語"), japanese_ ? "日本語" : "English"},
        {Row::Town, text("Town", "町"), settings_.town().value_or(text("Not set", "未設定"))},
    };
    for (const RowText& row : rows) {
        const engine::Rect place = rowBox(row.row);
        const bool lit = selected_ == static_cast<int>(row.row);
        if (lit) {
            auto* glow = engine::LayerColor::create(kLitRow, place.size.width, place.size.height);
            glow->setPosition(place.origin);
            root_->addChild(glow);
        }
        addText(row.caption, {place.origin.x + 12, place.getMidY()}, kTextSize, false);
        // Captions take the left half and values the right. In a panel 580 wide the row is 540 and
        // the value box 270; on a volume row the two 70 wide buttons leave 130 of it for the
        // percentage.
        const float valueLeft = place.origin.x + place.size.width * 0.5f;
        const engine::Rect valueBox(valueLeft, place.origin.y + 4, place.getMaxX() - valueLeft,
                                    place.size.height - 8);
        if (row.row == Row::Music || row.row == Row::Effects) {
            const Row which = row.row;
            addButton({valueBox.origin.x, valueBox.origin.y, kRowHeight, valueBox.size.height}, "-",
                      false, [this, which] { step(which, -1); });
            addText(row.value, {valueBox.getMidX(), valueBox.getMidY()}, kTextSize, true);
            addButton({valueBox.getMaxX() - kRowHeight, valueBox.origin.y, kRowHeight,
                       valueBox.size.height},
                      "+", false, [this, which] { step(which, 1); });
        } else {
            addButton(valueBox, row.value, lit, [this, which = row.row] { activate(which); });
        }
    }
    // Close is outside the table because it has no caption, but it keeps a row of its own so that
    // the highlight can reach it.
    const engine::Rect closeBox = rowBox(Row::Close);
    addButton({closeBox.getMidX() - 110, closeBox.origin.y + 4, 220, closeBox.size.height - 8},
              text("Close", "閉じる"), selected_ == static_cast<int>(Row::Close),
              [this] { close(); });
    if (!notice_.empty()) {
        addText(notice_, {box.getMidX(), box.origin.y + kNoticeHeight / 2}, kSmallTextSize, true);
    }
}

void SettingsPanel::buildTownPage(float top) {
    const engine::Rect box = panelBox();
    addText(text("Which town are you in?", "いまいる町は？"), {box.getMidX(), top - 60}, 36, true);
    addText(text("Type its name, then Enter", "町の名前を入れて Enter"), {box.getMidX(), top - 120},
            kSmallTextSize, true);
    const engine::Rect field(box.origin.x + kMargin, top - 260, box.size.width - 2 * kMargin, 70);
    auto* plate = engine::LayerColor::create(kFieldColour, field.size.width, field.size.height);
    plate->setPosition(field.origin);
    root_->addChild(plate);
    // What is typed, then what the input method composes (in its own colour, underlined),
    // then the caret.
    float x = field.origin.x + 12;
    // Text is laid end to end, as x grows by the label's width; an empty piece or a missing font
    // leaves x alone.
    auto place = [this, &x, &field](const std::string& shown, const engine::Color4B& colour,
                                    bool underline) {
        if (shown.empty()) return;
        engine::Label* label = addText(shown, {x, field.getMidY()}, kTextSize, false);
        if (label == nullptr) return;
        label->setTextColor(colour);
        const float width = label->getContentSize().width;
        if (underline) {
            auto* line = engine::LayerColor::create(colour, width, 3);
            line->setPosition(x, field.getMidY() - kTextSize / 2 - 4);
            root_->addChild(line);
        }
        x += width;
    };
    place(typed_, kInk, false);
    place(composition_, kComposing, true);
    auto* caret = engine::LayerColor::create(kInk, 3, kTextSize + 6);
    // Long text would carry the caret out of the field, so it stops 6 before the right edge.
    caret->setPosition(std::min(x + 2, field.getMaxX() - 6), field.getMidY() - kTextSize / 2 - 3);
    root_->addChild(caret);
    if (!notice_.empty()) {
        addText(notice_, {box.getMidX(), top - 300}, kSmallTextSize, true);
    }
    const float buttonY = box.origin.y + kMargin;
    // The three margins are left, between and right. In a panel 580 wide the buttons are 260 each
    // and start at 20 and 300.
    const float buttonWidth = (box.size.width - 3 * kMargin) / 2;
    addButton({box.origin.x + kMargin, buttonY, buttonWidth, kRowHeight}, text("OK", "決定"), true,
              [this] { confirmTown(); });
    addButton({box.origin.x + 2 * kMargin + buttonWidth, buttonY, buttonWidth, kRowHeight},
              text("Cancel", "やめる"), false, [this] { cancelTown(); });
}

void SettingsPanel::buildGear() {
    const engine::Vec2 centre = gearCentre();
    auto* gear = engine::DrawNode::create();
    const engine::Color4F back(0, 0, 0, 0.35f);
    const engine::Color4F metal(1, 1, 1, 0.85f);
    gear->drawSolidCircle(centre, kGearSize / 2, 0, 32, back);
    // Eight teeth round a wheel with a hole.
    for (int tooth = 0; tooth < 8; ++tooth) {
        // The teeth stand 45 degrees apart. `across` is `along` turned by 90 degrees, so a tooth
        // is 8 wide and reaches from 10 to 21 from the centre.
        const float angle = tooth * 3.14159265f / 4;
        const engine::Vec2 along(std::cos(angle), std::sin(angle));
        const engine::Vec2 across(-along.y, along.x);
        const engine::Vec2 inner = centre + along * 10;
        const engine::Vec2 outer = centre + along * 21;
        gear->drawPolygon(
            {inner - across * 4, outer - across * 4, outer + across * 4, inner + across * 4}, metal,
            0, metal);
    }
    // Drawn after the teeth, so the wheel of radius 15 covers their inner ends and about 6 of a
    // tooth's length shows. The hole is painted on in the dark colour, not cut out.
    gear->drawSolidCircle(centre, 15, 0, 24, metal);
    gear->drawSolidCircle(centre, 6, 0, 16, back);
    root_->addChild(gear);
}
