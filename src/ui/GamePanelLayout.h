#pragma once

// Where the game scenes put their header, status panel and comment feed: the 640 x 854
// screen has less room above the ring, so its panels are smaller and lower. The comment feed
// ends where the panels begin: a bubble pushed higher leaves.
struct GamePanelLayout {
    struct Rect {
        float x, y, width, height;
    };

    Rect header;
    Rect status;
    float commentY;
    float commentHeight;
    float panelScale;

    static constexpr int kScreenKindShort = 2;

    static const GamePanelLayout& forScreenKind(int screenKind) {
        static constexpr GamePanelLayout kShort{
            {0, 608, 640, 220}, {210, 610, 320, 100}, 340, 268, 0.65f};
        static constexpr GamePanelLayout kTall{
            {0, 816, 640, 220}, {320, 820, 320, 100}, 600, 216, 1.0f};
        return screenKind == kScreenKindShort ? kShort : kTall;
    }

    // A panel anchored by its bottom-left corner at the rectangle's origin with the
    // rectangle's size, scaled, then built (`initView`).
    template <class Panel>
    static Panel* place(const Rect& rect, float scale) {
        Panel* panel = Panel::create();
        panel->setAnchorPoint({0, 0});
        panel->setContentSize({rect.width, rect.height});
        panel->setPosition(rect.x, rect.y);
        panel->setScale(scale);
        panel->initView();
        return panel;
    }
};
