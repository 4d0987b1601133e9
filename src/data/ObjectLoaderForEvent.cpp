#include "data/ObjectLoaderForEvent.h"

#include <initializer_list>
#include <string>

#include "data/MainData.h"

namespace {

// One script line: shown for `duration` ticks of 0.1 s (plus one), as speaker「words」.
struct Line {
    int duration;
    const char* speaker;
    const char* words;
};

struct Action {
    int type;
    int line;
    int moveX = 0;
    int moveY = 0;
    float duration = 0.0f;
};

constexpr Action appearAt(int line) {
    return {1, line};
}
constexpr Action moveAt(int line, int x, int y, float seconds) {
    return {2, line, x, y, seconds};
}
constexpr Action nextImageAt(int line) {
    return {3, line};
}
constexpr Action disappearAt(int line) {
    return {4, line};
}

struct Placement {
    int posX;
    int posY;
    int width;
    int height;
};

struct Actor {
    const char* name;
    // Picture names under "event/".
    std::initializer_list<const char*> faces;
    Placement placement;
    std::initializer_list<Action> actions;
    // Where the actor stands on the 640 x 854 screen, when that differs.
    const Placement* placementOn854 = nullptr;
};

struct Event {
    const char* eventId;
    std::initializer_list<Line> lines;
    std::initializer_list<Actor> actors;
};

constexpr int kScreenKind854 = 2;

constexpr const char* kZabbo = "ざっぼ";
constexpr const char* kZi = "zi";
constexpr const char* kCop = "おまわり";
constexpr const char* kGerm = "あくだまきん";
constexpr const char* kReformedCop = "警官";
constexpr const char* kYankee = "ヤンキー";

constexpr Placement kZabboPlace = {0, 230, 220, 220};
constexpr Placement kZiPlace = {160, 230, 160, 160};
constexpr Placement kRightPlace = {440, 230, 220, 220};
// The marker over the clean-rate display at the top right.
constexpr Placement kCleanRateMarker = {453, 928, 160, 100};
constexpr Placement kCleanRateMarkerOn854 = {294, 684, 110, 60};

}  // namespace

void ObjectLoaderForEvent::loadEvents(MainData* data) {
    // clang-format off
    static const Event events[] = {
        // The heroes notice the town is full of dust and start cleaning it up.
        {"ev01",
         {{48, kZabbo, "ふぅ〜、ええ天気やなぁ。散歩にはもってこいやで、zi。"},
          {48, kZi, "ご主人、ちょっと待ってください！足元を見てください！"},
          {48, kZabbo, "なんや、足元？……うわっ、空き缶やないか。"},
          {48, kZi, "あっちにも、こっちにも。紙くずにペットボトルまで落ちてます。"},
          {48, kZabbo, "ほんまや。いつの間にこんなゴミだらけになってもうたんや。"},
          {48, kZi, "このままじゃ、町のみんなが困ってしまいますワン。"},
          {64, kZabbo, "やれやれ……見て見ぬふりはでけへんなぁ。しゃあない、ワシらで拾たろか。"},
          {48, kZi, "さすがご主人！そう言ってくれると思ってました。"},
          {48, kZi, "拾ったゴミは、ちゃんと分けてゴミ箱に入れましょうね。"},
          {48, kZi, "燃えるゴミ、空き缶、ペットボトル。箱をまちがえたらダメですよ。"},
          {48, kZabbo, "分別かいな……細かいのは苦手やねんけどなぁ。"},
          {64, kZi, "大丈夫です。町がキレイになったら、みんなもきっと元気になりますワン！"},
          {48, kZabbo, "よっしゃ、ほな町じゅうピカピカにしたろやないか！"},
          {40, kZabbo, "ざっぼのモフタ、始めるでぇ！"},
          {40, kZi, "ワン！まずは落ちてるゴミをタップして拾いましょう！"}},
         {{"ざっぼ",
           {"face_zabbo_default01", "face_zabbo_talk01", "face_zabbo_yareyare01",
            "face_zabbo_ng01", "face_zabbo_default01"},
           kZabboPlace, {nextImageAt(4), nextImageAt(6), nextImageAt(10), nextImageAt(12)}},
          {"zi",
           {"face_chara_rire_smile01", "face_chara_rire01", "face_chara_rire_smile01",
            "face_chara_rire01"},
           kZiPlace, {nextImageAt(1), nextImageAt(4), nextImageAt(9)}}}},
        // A policeman forbids picking up dust and chases them off.
        {"ev02",
         {{64, kZabbo, "ふぅ、だいぶ拾たなぁ。この調子でどんどんいこか、zi。"},
          {48, kZi, "はい！だんだん町がキレイになってきましたね。"},
          {48, kCop, "おいコラ！そこのおっさん、何をしとるか！"},
          {36, kZabbo, "へ？ワシのことかいな？"},
          {48, kZabbo, "見ての通り、ゴミ拾いしてますねん。町がキレイになりまっせ。"},
          {48, kCop, "ゴミ拾いだと？この町でゴミを拾うことは禁止されておる！"},
          {48, kCop, "ゴミはそこにあるのが決まりなのだ。勝手に触るんじゃない！"},
          {48, kZabbo, "はぁ？ゴミ拾うたらアカンて、そんなアホな決まりあるかいな。"},
          {48, kZi, "お、おまわりさん、ぼくたちは町のためにやってるんですよ……？"},
          {48, kCop, "口答えするな！犬まで連れて、怪しいヤツらめ！"},
          {48, kZabbo, "怪しいて……ワシはただの通りすがりのおっちゃんやで。"},
          {48, kCop, "言い訳は署で聞こう。さあ、そのゴミを置くんだ！"},
          {64, kZabbo, "な、なんやて！？ゴミ拾っただけで捕まるんかいな！"},
          {48, kCop, "まだいるのか！とっとと立ち去れ！"},
          {48, kCop, "次に見かけたら、ただじゃおかんぞ！"},
          {48, kZabbo, "わ、わかった、わかったがな！いったん退散や！"},
          {48, kZi, "ご主人、逃げましょう！こっちです！"},
          {36, kZabbo, "ひぃ〜、なんちゅうおまわりや……。"},
          {48, kZabbo, "それにしても、あのおまわり、目つきが普通やなかったで。"}},
         {{"ざっぼ",
           {"face_zabbo_default01", "face_zabbo_talk01", "face_zabbo_shock01",
            "face_zabbo_aseri01"},
           kZabboPlace, {nextImageAt(4), nextImageAt(12), nextImageAt(15)}},
          {"zi", {"face_chara_rire01", "face_chara_rire_smile01"}, kZiPlace, {nextImageAt(8)}},
          {"悪そうな警官", {"face_police01"}, kRightPlace,
           {appearAt(2), moveAt(13, 250, 240, 0.4f)}}}},
        // An akudamakin germ is behind the townspeople's strange behaviour; they decide to fight.
        {"ev03",
         {{48, kZabbo, "はぁ、はぁ……なんとか逃げきったで。"},
          {36, kZabbo, "ゴミ拾いが禁止て、どないなっとんねん。"},
          {64, kZi, "ご主人、さっきのおまわりさんだけじゃありません。町の人たちも、なんだか様子がおかしいんです。"},
          {48, kZi, "みんな怒りっぽくて、ゴミを平気でポイ捨てしてるんです。"},
          {48, kZabbo, "言われてみたら、そうやな。みんなどないしてもうたんや……。"},
          {36, kGerm, "ケケケ……。"},
          {36, kZabbo, "ん？今なんか聞こえへんかったか？"},
          {48, kZabbo, "うわっ！なんや、このけったいなツブツブは！？"},
          {48, kZi, "あれは……バイキンです！ゴミの中から出てきましたよ！"},
          {48, kZabbo, "バイキンやて？なんでバイキンがしゃべっとんねん。"},
          {64, kZi, "きっとあれが『あくだまきん』です。人にとりついて、心を悪くしてしまうんです。"},
          {48, kZabbo, "ほな、おまわりや町の人らがおかしいのも、こいつのせいっちゅうことか！"},
          {64, kZi, "はい。ゴミが増えるとあくだまきんも増えて、とりつかれる人も増えるんです。"},
          {36, kZabbo, "なんちゅう迷惑なヤツや！"},
          {48, kZabbo, "よっしゃ、ワシがこいつらをやっつけて、みんなを元に戻したる！"},
          {36, kGerm, "ケケッ！やれるもんならやってみな！"},
          {48, kZabbo, "うおっ、こっち来よった！zi、どないしたらええねん！？"},
          {48, kZi, "ご主人、ゲタです！ゲタを投げつけてやっつけましょう！"},
          {48, kZabbo, "ゲタか……よっしゃ、いっちょやったろやないか！"}},
         {{"ざっぼ",
           {"face_zabbo_ng01", "face_zabbo_talk01", "face_zabbo_shock01", "face_zabbo_talk01",
            "face_zabbo_aseri01", "face_zabbo_think01"},
           kZabboPlace,
           {nextImageAt(4), nextImageAt(7), nextImageAt(11), nextImageAt(16), nextImageAt(18)}},
          {"zi", {"face_chara_rire_smile01"}, kZiPlace, {}},
          {"あくだまきん", {"akudamakin01"}, {440, 330, 200, 200},
           {appearAt(5), moveAt(16, 250, 240, 0.4f)}}}},
        // The policeman, possessed by an akudamakin, confronts them.
        {"ev04",
         {{48, kZabbo, "ふぅ、あくだまきんをやっつけたったで。ちょっとは町も静かになったやろ。"},
          {48, kZi, "はい！でも、まだ油断はできませんよ、ご主人。"},
          {64, kCop, "見つけたぞ、ゴミ拾いのおっさん！次はただじゃおかんと言ったはずだ！"},
          {48, kZabbo, "うわ、またあのおまわりや！しつこいなぁ。"},
          {64, kZi, "ご主人、見てください！おまわりさんの後ろに、あくだまきんがいます！"},
          {48, kZi, "やっぱり、おまわりさんはあくだまきんにとりつかれていたんです！"},
          {64, kCop, "ゴミ拾いは禁止だ……ゴミは……ゴミはそのままにしておくのだぁ！"},
          {36, kCop, "覚悟しろぉ！"},
          {48, kZi, "ご主人、ゲタであくだまきんを追い払いましょう！"},
          {64, kZabbo, "よっしゃ！おまわりさん、ちょっと痛いかもしれんけど堪忍やで！"},
          {48, kZabbo, "ワシが元に戻したるさかいな！"}},
         {{"ざっぼ", {"face_zabbo_default01"}, kZabboPlace, {}},
          {"zi", {"face_chara_rire_smile01"}, kZiPlace, {}},
          {"あくだまきん", {"akudamakin01"}, {480, 330, 200, 200}, {appearAt(4)}},
          {"悪そうな警官", {"face_police01"}, kRightPlace,
           {appearAt(2), moveAt(4, 340, 230, 0.4f)}}}},
        // The reformed policeman thanks them; zi points at the clean rate at the top right.
        {"ev05",
         {{48, kZi, "ご主人、やりましたね！あくだまきんがいなくなりましたよ！"},
          {48, kZabbo, "おう。せやけど、あのおまわりさんはどないなったんやろ。"},
          {64, kZi, "それより見てください、右上のモフタ達成率！ゴミを拾ってあくだまきんを倒すと、ここが上がるんです。"},
          {48, kZabbo, "ほぉ〜、町がキレイになったんが数字でわかるんか。こら励みになるなぁ。"},
          {48, kReformedCop, "あの……さっきは本当に申し訳ありませんでした。"},
          {48, kReformedCop, "悪いバイキンにとりつかれて、どうかしていました。助けてくれてありがとうございます。"},
          {48, kZabbo, "ええってことよ。元に戻ってくれたんやったら、それで十分や。"},
          {48, kZi, "町には、まだとりつかれた人がたくさんいるはずです。"},
          {48, kZi, "達成率をどんどん上げて、町じゅうをキレイにしましょう！"},
          {64, kZabbo, "よっしゃ、まかしとき！町じゅうピカピカにして、みんな元に戻したるでぇ！"}},
         {{"", {"focus_point01"}, kCleanRateMarker, {appearAt(2), disappearAt(4)},
           &kCleanRateMarkerOn854},
          {"ざっぼ", {"face_zabbo_default01", "face_zabbo_think01", "face_zabbo_default01"},
           kZabboPlace, {nextImageAt(1), nextImageAt(3)}},
          {"zi", {"face_chara_rire_smile01", "face_chara_rire01"}, kZiPlace, {nextImageAt(7)}},
          {"改心した警官", {"face_police_justice01"}, kRightPlace, {appearAt(4)}}}},
        // A delinquent who is not possessed picks a fight.
        {"ev06",
         {{48, kYankee, "おうおう、おっさん！オレのシマで何チョロチョロしとんじゃ！"},
          {64, kZi, "ご主人、気をつけてください！……あれ？この人、あくだまきんにとりつかれていません。"},
          {48, kZabbo, "なんやて？ほな、ただの生意気なにいちゃんかいな。"},
          {48, kZi, "はい。自分の意思でケンカを売ってきてるみたいです。"},
          {48, kZi, "とりつかれていなくても、ゴミをポイ捨てしてるのは見過ごせませんね。"},
          {48, kZi, "それに、こういう人ほどあくだまきんに狙われやすいんです。"},
          {48, kYankee, "ゴチャゴチャうるせぇ！やんのかコラ！"},
          {64, kZabbo, "しゃあないなぁ。ほな、おっちゃんが世の中の道理っちゅうもんを教えたろか。"},
          {48, kZi, "ご主人、相手はまだ子どもです。手加減してあげてくださいね。"},
          {64, kZi, "さあ、正しい道に戻してあげましょう！"}},
         {{"ざっぼ", {"face_zabbo_default01", "face_zabbo_talk01", "face_zabbo_default01"},
           kZabboPlace, {nextImageAt(2), nextImageAt(7)}},
          {"zi", {"face_chara_rire_smile01", "face_chara_rire01"}, kZiPlace, {nextImageAt(9)}},
          {"地元ヤンキー", {"face_yanky01"}, kRightPlace, {moveAt(6, 400, 230, 0.4f)}}}},
    };
    // clang-format on
    for (const Event& row : events) {
        auto* event = new MofutaEventData();
        event->eventId = row.eventId;
        for (const Line& line : row.lines) {
            event->commentLines.push_back(std::to_string(line.duration) + ";" + line.speaker +
                                          "「" + line.words + "」");
        }
        for (const Actor& actor : row.actors) {
            auto* object = new MofutaEventObject();
            object->name = actor.name;
            for (const char* face : actor.faces) {
                object->images.push_back(std::string("event/") + face + ".png");
            }
            const Placement& place = (actor.placementOn854 && data->screenKind == kScreenKind854)
                                         ? *actor.placementOn854
                                         : actor.placement;
            object->posX = place.posX;
            object->posY = place.posY;
            object->width = place.width;
            object->height = place.height;
            for (const Action& action : actor.actions) {
                object->actionTypes.push_back(action.type);
                object->actionLines.push_back(action.line);
                object->actionMoveX.push_back(action.moveX);
                object->actionMoveY.push_back(action.moveY);
                object->actionDurations.push_back(action.duration);
            }
            event->objects.push_back(object);
        }
        data->events.push_back(event);
    }
}
