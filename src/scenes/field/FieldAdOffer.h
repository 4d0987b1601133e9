#pragma once

namespace engine {
class Node;
}

// The two video-ad offers of the field: a full stamina refill when stamina runs short for a
// battle, and ten new objects when the field is empty. Each kind may be watched twice a day;
// the counts count finished videos and start again on a new day. The field scene keeps its
// own "one offer per scene" state and shows the offer dialog at kDialogTag.
class FieldAdOffer {
  public:
    static constexpr int kTypeStamina = 1;
    static constexpr int kTypeFieldObjects = 2;
    static constexpr int kVideosPerDay = 2;
    static constexpr int kNewFieldObjects = 10;

    static constexpr int kBackdropTag = 1;
    static constexpr int kStatusTag = 7;
    static constexpr int kCommentTag = 8;
    static constexpr int kDialogTag = 17;

    // Makes the offer of `type` when a video is available and fewer than two of that kind
    // were watched today: the dialog shows how many are left. False when no offer was made.
    static bool offer(engine::Node* field, int type);
    // Fills and shows the offer dialog of `type`.
    static void dispAdConfirmModal(engine::Node* field, int type);
    // Starts the video; the music pauses only when it did start.
    static bool showAdMovie();
    // The reward of a finished video of `type`: the music comes back, the stamina refills or
    // the answer is the number of new objects the field must put out (0 for stamina).
    static int grantReward(engine::Node* field, int type);

    // How many videos of `type` the player may still watch today.
    static int restCount(int type);
};
