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
    // The design height the short layouts are drawn for.
    static constexpr float kShortHeight = 854;

    // A height `tallY` of the 640 x 1136 layout, kept at the same distance from the top of a
    // screen `designHeight` high.
    static constexpr float fromTop(float tallY, float designHeight) {
        return tallY - (kTallHeight - designHeight);
    }

    // The panels as drawn for the 640 x 1136 and the 640 x 854 screens.
    static constexpr GamePanelLayout tall() {
        return {{0, 816, 640, 220}, {320, 820, 320, 100}, 600, 216, 1.0f};
    }
    static constexpr GamePanelLayout small() {
        return {{0, 608, 640, 220}, {210, 610, 320, 100}, 340, 268, 0.65f};
    }

    static GamePanelLayout forScreen(int screenKind, float designHeight) {
        if (screenKind == kScreenKindShort) return small();
        return tall().lowered(kTallHeight - designHeight);
    }

    // The battle's enemies and their gauges stand as high on every screen, and only the tall
    // screen has room above them for the full-size panels: the 640 x 960 screen has the small
    // ones, at the distance from its top they keep on the 640 x 854 screen.
    static GamePanelLayout forBattle(int screenKind, float designHeight) {
        if (screenKind == kScreenKindShort) return small();
        if (designHeight < kTallHeight) return small().lowered(kShortHeight - designHeight);
        return tall();
    }

    // The same layout `drop` points lower.
    constexpr GamePanelLayout lowered(float drop) const {
        GamePanelLayout layout = *this;
        layout.header.y -= drop;
        layout.status.y -= drop;
        layout.commentY -= drop;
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
