#pragma once

// Where the game scenes put their header, status panel and comment feed: the 640 x 854
// screen has less room above the ring, so its panels are smaller and lower. The comment feed
// ends where the panels begin: a bubble pushed higher leaves. The tall layout hangs from the
// top of the screen, so on the 640 x 960 screen it stands lower by the height that screen
// lacks.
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
    // The design height the tall layouts are drawn for.
    static constexpr float kTallHeight = 1136;

    // A height `tallY` of the 640 x 1136 layout, kept at the same distance from the top of a
    // screen `designHeight` high.
    static constexpr float fromTop(float tallY, float designHeight) {
        return tallY - (kTallHeight - designHeight);
    }

    static GamePanelLayout forScreen(int screenKind, float designHeight) {
        static constexpr GamePanelLayout kShort{
            {0, 608, 640, 220}, {210, 610, 320, 100}, 340, 268, 0.65f};
        static constexpr GamePanelLayout kTall{
            {0, 816, 640, 220}, {320, 820, 320, 100}, 600, 216, 1.0f};
        if (screenKind == kScreenKindShort) return kShort;
        GamePanelLayout layout = kTall;
        layout.header.y = fromTop(layout.header.y, designHeight);
        layout.status.y = fromTop(layout.status.y, designHeight);
        layout.commentY = fromTop(layout.commentY, designHeight);
        return layout;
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
