/*
 * Builds the story scenes played over the field from one table written in C++ and hands them to
 * MainData as heap records. The table uses small plain structs that nest: an event holds script
 * lines and actors, and an actor holds pictures, a place and timed actions. loadEvents walks that
 * nest once, turning each line into a Japanese and an English string and splitting each action
 * over five parallel lists. Line numbers tie the two halves together, since an action names the
 * script line that fires it. MainData::init has to run first, because one actor's place depends on
 * the screen size.
 */
#include "data/ObjectLoaderForEvent.h"

#include <initializer_list>
#include <string>

#include "data/MainData.h"

namespace {

// The label put in front of the words in a script line, in both languages. It is separate from
// Actor::name: the script says "Cop" while the actor row of the same scene says "Shady cop".
// Zabbo's actor rows spell his name out again, so a change to kZabbo alters the script lines but
// not the name over the actor.
struct Speaker {
    const char* japanese;
    const char* english;
};

// One script line: shown for `duration` ticks of 0.1 s (plus one), as speaker「words」, or in
// English as "Speaker: words".
struct Line {
    // Ticks, not seconds: 48 stands for 4.8 s before the extra tick. It is written as plain digits
    // in front of the semicolon.
    int duration;
    Speaker speaker;
    // Must not be null, as it is joined to a std::string. The speaker, the brackets and the colon
    // are added by the loader, so only the bare words belong here.
    const char* words;
    const char* wordsEn;
};

// One timed step of an actor. The fields keep the order type, line, moveX, moveY, duration,
// because the helpers below fill them by position. The defaults let steps without movement leave
// out the last three, which then reach the loaded lists as zeros.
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
// Carries no picture number, so the order of Actor::faces decides what comes next. Each actor in
// the table has one picture more than it has of these actions: Zabbo in "ev01" has five pictures
// and four changes. Keep the two in step when adding either.
constexpr Action nextImageAt(int line) {
    return {3, line};
}
constexpr Action disappearAt(int line) {
    return {4, line};
}

// Units are design points, with posY growing upwards: the loader lowers an actor by subtracting
// from it.
struct Placement {
    int posX;
    int posY;
    int width;
    int height;
};

// One row of an event's cast. The trailing pointer may be left out, and then the actor gets the
// same place on every screen.
struct Actor {
    // Use an empty string for an actor without a name, as the marker in "ev05" does, never a null
    // pointer, because both names are assigned to std::string.
    const char* name;
    const char* nameEn;
    // Picture names under "event/".
    std::initializer_list<const char*> faces;
    Placement placement;
    // May be empty, as for zi in "ev03"; the five action lists of the loaded object are then empty
    // too.
    std::initializer_list<Action> actions;
    // Where the actor stands on the 640 x 854 screen, when that differs: an actor that points
    // at the header, which on the other screens hangs from the top (on the 640 x 960 screen it
    // stands lower by the height that screen lacks).
    const Placement* placementOn854 = nullptr;
};

// Keep Event and Actor as plain aggregates. An initializer_list only points at an array made by
// the compiler, and that array lives as long as the table because the braces initialise the member
// directly. Passed through a constructor, it would be gone before the loader reads it.
struct Event {
    // Has to be unique, since the lookup by id returns the first match and would never reach a
    // second event with the same id.
    const char* eventId;
    std::initializer_list<Line> lines;
    std::initializer_list<Actor> actors;
};

// The value of MainData::screenKind for the 640 x 854 layout; the two must agree.
constexpr int kScreenKind854 = 2;
// The screen height for which kCleanRateMarker is written. Places that hang from the top are
// shifted by the difference between this and the real design height.
constexpr int kTallDesignHeight = 1136;

constexpr Speaker kZabbo = {"ざっぼ", "Zabbo"};
constexpr Speaker kZi = {"zi", "zi"};
constexpr Speaker kCop = {"おまわり", "Cop"};
constexpr Speaker kGerm = {"あくだまきん", "Akudamakin"};
constexpr Speaker kReformedCop = {"警官", "Officer"};
constexpr Speaker kYankee = {"ヤンキー", "Punk"};

// Zabbo and zi stand in the same two places in all six events, so a change here moves them
// everywhere.
constexpr Placement kZabboPlace = {0, 230, 220, 220};
constexpr Placement kZiPlace = {160, 230, 160, 160};
// Shared by the policeman, the reformed officer and the punk. The akudamakin rows give their own
// places instead.
constexpr Placement kRightPlace = {440, 230, 220, 220};
// The marker over the clean-rate display at the top right.
constexpr Placement kCleanRateMarker = {453, 928, 160, 100};
// A separate place rather than a shifted one, as x and size differ too. The shift alone would give
// 928 - (1136 - 854) = 646 for y, not 684. The table keeps a pointer to this constant, so it must
// stay at namespace scope or have static storage.
constexpr Placement kCleanRateMarkerOn854 = {294, 684, 110, 60};

}  // namespace

// Appends the events in table order and does not clear the list, so it should run once; a second
// call would add duplicates that the lookup by id never returns. It needs both screenKind and
// designHeight from MainData::init. Before that both are 0, and the marker of "ev05" would land at
// 928 - 1136 = -208.
void ObjectLoaderForEvent::loadEvents(MainData* data) {
    // clang-format off
    static const Event events[] = {
        // The heroes notice the town is full of dust and start cleaning it up.
        {"ev01",
         {{48, kZabbo, "ふぅ〜、ええ天気やなぁ。散歩にはもってこいやで、zi。",
           "Phew, what a lovely day. Perfect for a walk, eh, zi?"},
          {48, kZi, "ご主人、ちょっと待ってください！足元を見てください！",
           "Wait a moment, master! Look down at your feet!"},
          {48, kZabbo, "なんや、足元？……うわっ、空き缶やないか。",
           "My feet? ...Whoa, that's an empty can."},
          {48, kZi, "あっちにも、こっちにも。紙くずにペットボトルまで落ちてます。",
           "There's more over there, and here too. Scrap paper, even plastic bottles."},
          {48, kZabbo, "ほんまや。いつの間にこんなゴミだらけになってもうたんや。",
           "You're right. When did the town get so full of litter?"},
          {48, kZi, "このままじゃ、町のみんなが困ってしまいますワン。",
           "At this rate everybody in town will be in trouble. Woof."},
          {64, kZabbo, "やれやれ……見て見ぬふりはでけへんなぁ。しゃあない、ワシらで拾たろか。",
           "Well, well... I can't just pretend I didn't see it. All right, let's pick it up ourselves."},
          {48, kZi, "さすがご主人！そう言ってくれると思ってました。",
           "That's my master! I knew you'd say that."},
          {48, kZi, "拾ったゴミは、ちゃんと分けてゴミ箱に入れましょうね。",
           "Let's sort the litter we pick up and put it in the right bins."},
          {48, kZi, "燃えるゴミ、空き缶、ペットボトル。箱をまちがえたらダメですよ。",
           "Burnables, cans and plastic bottles. Don't mix up the bins!"},
          {48, kZabbo, "分別かいな……細かいのは苦手やねんけどなぁ。",
           "Sorting, eh... I'm not one for fiddly jobs."},
          {64, kZi, "大丈夫です。町がキレイになったら、みんなもきっと元気になりますワン！",
           "Don't worry. Once the town is clean, everybody will cheer up too. Woof!"},
          {48, kZabbo, "よっしゃ、ほな町じゅうピカピカにしたろやないか！",
           "Right then, let's make the whole town sparkle!"},
          {40, kZabbo, "ざっぼのモフタ、始めるでぇ！",
           "Zabbo's Mofuta starts now!"},
          {40, kZi, "ワン！まずは落ちてるゴミをタップして拾いましょう！",
           "Woof! First, tap the litter lying around to pick it up!"}},
         {{"ざっぼ", "Zabbo",
           {"face_zabbo_default01", "face_zabbo_talk01", "face_zabbo_yareyare01",
            "face_zabbo_ng01", "face_zabbo_default01"},
           kZabboPlace, {nextImageAt(4), nextImageAt(6), nextImageAt(10), nextImageAt(12)}},
          {"zi", "zi",
           {"face_chara_rire_smile01", "face_chara_rire01", "face_chara_rire_smile01",
            "face_chara_rire01"},
           kZiPlace, {nextImageAt(1), nextImageAt(4), nextImageAt(9)}}}},
        // A policeman forbids picking up dust and chases them off.
        {"ev02",
         {{64, kZabbo, "ふぅ、だいぶ拾たなぁ。この調子でどんどんいこか、zi。",
           "Phew, we've picked up loads. Let's keep it going, zi."},
          {48, kZi, "はい！だんだん町がキレイになってきましたね。",
           "Yes! The town is getting cleaner bit by bit."},
          {48, kCop, "おいコラ！そこのおっさん、何をしとるか！",
           "Hey, you! You there, mister, what do you think you're doing?"},
          {36, kZabbo, "へ？ワシのことかいな？",
           "Eh? Who, me?"},
          {48, kZabbo, "見ての通り、ゴミ拾いしてますねん。町がキレイになりまっせ。",
           "Picking up litter, as you can see. It makes the town nice and clean."},
          {48, kCop, "ゴミ拾いだと？この町でゴミを拾うことは禁止されておる！",
           "Picking up litter? Picking up litter is forbidden in this town!"},
          {48, kCop, "ゴミはそこにあるのが決まりなのだ。勝手に触るんじゃない！",
           "Litter stays where it lies. That's the rule. Don't touch it!"},
          {48, kZabbo, "はぁ？ゴミ拾うたらアカンて、そんなアホな決まりあるかいな。",
           "What? No picking up litter? Who ever heard of such a daft rule?"},
          {48, kZi, "お、おまわりさん、ぼくたちは町のためにやってるんですよ……？",
           "B-but officer, we're doing it for the town...?"},
          {48, kCop, "口答えするな！犬まで連れて、怪しいヤツらめ！",
           "Don't talk back! You've even brought a dog. A suspicious lot!"},
          {48, kZabbo, "怪しいて……ワシはただの通りすがりのおっちゃんやで。",
           "Suspicious? I'm just an ordinary fella passing by."},
          {48, kCop, "言い訳は署で聞こう。さあ、そのゴミを置くんだ！",
           "Save your excuses for the station. Now put that litter down!"},
          {64, kZabbo, "な、なんやて！？ゴミ拾っただけで捕まるんかいな！",
           "Wh-what?! Arrested just for picking up litter?"},
          {48, kCop, "まだいるのか！とっとと立ち去れ！",
           "Still here? Clear off, now!"},
          {48, kCop, "次に見かけたら、ただじゃおかんぞ！",
           "If I see you again, you'll be sorry!"},
          {48, kZabbo, "わ、わかった、わかったがな！いったん退散や！",
           "A-all right, all right! We're off for now!"},
          {48, kZi, "ご主人、逃げましょう！こっちです！",
           "Master, let's run! This way!"},
          {36, kZabbo, "ひぃ〜、なんちゅうおまわりや……。",
           "Yikes... what a cop..."},
          {48, kZabbo, "それにしても、あのおまわり、目つきが普通やなかったで。",
           "Still, there was something odd about that cop's eyes."}},
         {{"ざっぼ", "Zabbo",
           {"face_zabbo_default01", "face_zabbo_talk01", "face_zabbo_shock01",
            "face_zabbo_aseri01"},
           kZabboPlace, {nextImageAt(4), nextImageAt(12), nextImageAt(15)}},
          {"zi", "zi", {"face_chara_rire01", "face_chara_rire_smile01"}, kZiPlace, {nextImageAt(8)}},
          {"悪そうな警官", "Shady cop", {"face_police01"}, kRightPlace,
           {appearAt(2), moveAt(13, 250, 240, 0.4f)}}}},
        // An akudamakin germ is behind the townspeople's strange behaviour; they decide to fight.
        {"ev03",
         {{48, kZabbo, "はぁ、はぁ……なんとか逃げきったで。",
           "Huff, huff... we got away, just about."},
          {36, kZabbo, "ゴミ拾いが禁止て、どないなっとんねん。",
           "No picking up litter? What's going on round here?"},
          {64, kZi, "ご主人、さっきのおまわりさんだけじゃありません。町の人たちも、なんだか様子がおかしいんです。",
           "Master, it isn't just that policeman. The people in town are acting strangely too."},
          {48, kZi, "みんな怒りっぽくて、ゴミを平気でポイ捨てしてるんです。",
           "Everybody is grumpy, and they drop litter without a second thought."},
          {48, kZabbo, "言われてみたら、そうやな。みんなどないしてもうたんや……。",
           "Now you mention it, you're right. What's got into everybody..."},
          {36, kGerm, "ケケケ……。",
           "Heh heh heh..."},
          {36, kZabbo, "ん？今なんか聞こえへんかったか？",
           "Hm? Did you hear something just now?"},
          {48, kZabbo, "うわっ！なんや、このけったいなツブツブは！？",
           "Whoa! What's this funny little blob?!"},
          {48, kZi, "あれは……バイキンです！ゴミの中から出てきましたよ！",
           "That's... a germ! It came out of the litter!"},
          {48, kZabbo, "バイキンやて？なんでバイキンがしゃべっとんねん。",
           "A germ? Since when do germs talk?"},
          {64, kZi, "きっとあれが『あくだまきん』です。人にとりついて、心を悪くしてしまうんです。",
           "That must be an akudamakin. They latch on to people and turn their hearts bad."},
          {48, kZabbo, "ほな、おまわりや町の人らがおかしいのも、こいつのせいっちゅうことか！",
           "So the cop and the townsfolk acting up is all down to this thing!"},
          {64, kZi, "はい。ゴミが増えるとあくだまきんも増えて、とりつかれる人も増えるんです。",
           "Yes. More litter means more akudamakin, and more people get possessed."},
          {36, kZabbo, "なんちゅう迷惑なヤツや！",
           "What a nuisance!"},
          {48, kZabbo, "よっしゃ、ワシがこいつらをやっつけて、みんなを元に戻したる！",
           "Right, I'll beat these things and put everybody back to normal!"},
          {36, kGerm, "ケケッ！やれるもんならやってみな！",
           "Heh! Try it if you can!"},
          {48, kZabbo, "うおっ、こっち来よった！zi、どないしたらええねん！？",
           "Whoa, it's coming this way! zi, what do I do?!"},
          {48, kZi, "ご主人、ゲタです！ゲタを投げつけてやっつけましょう！",
           "Master, your geta! Throw your geta and beat it!"},
          {48, kZabbo, "ゲタか……よっしゃ、いっちょやったろやないか！",
           "My geta, eh... right, let's give it a go!"}},
         {{"ざっぼ", "Zabbo",
           {"face_zabbo_ng01", "face_zabbo_talk01", "face_zabbo_shock01", "face_zabbo_talk01",
            "face_zabbo_aseri01", "face_zabbo_think01"},
           kZabboPlace,
           {nextImageAt(4), nextImageAt(7), nextImageAt(11), nextImageAt(16), nextImageAt(18)}},
          {"zi", "zi", {"face_chara_rire_smile01"}, kZiPlace, {}},
          {"あくだまきん", "Akudamakin", {"akudamakin01"}, {440, 330, 200, 200},
           {appearAt(5), moveAt(16, 250, 240, 0.4f)}}}},
        // The policeman, possessed by an akudamakin, confronts them.
        {"ev04",
         {{48, kZabbo, "ふぅ、あくだまきんをやっつけたったで。ちょっとは町も静かになったやろ。",
           "Phew, we beat that akudamakin. The town should be a bit quieter now."},
          {48, kZi, "はい！でも、まだ油断はできませんよ、ご主人。",
           "Yes! But we can't let our guard down yet, master."},
          {64, kCop, "見つけたぞ、ゴミ拾いのおっさん！次はただじゃおかんと言ったはずだ！",
           "Found you, litter-picking mister! I told you you'd be sorry next time!"},
          {48, kZabbo, "うわ、またあのおまわりや！しつこいなぁ。",
           "Oh no, that cop again! He doesn't give up, does he?"},
          {64, kZi, "ご主人、見てください！おまわりさんの後ろに、あくだまきんがいます！",
           "Master, look! There's an akudamakin behind the policeman!"},
          {48, kZi, "やっぱり、おまわりさんはあくだまきんにとりつかれていたんです！",
           "So the policeman was possessed by an akudamakin after all!"},
          {64, kCop, "ゴミ拾いは禁止だ……ゴミは……ゴミはそのままにしておくのだぁ！",
           "Picking up litter is forbidden... litter... litter stays where it lies!"},
          {36, kCop, "覚悟しろぉ！",
           "Prepare yourself!"},
          {48, kZi, "ご主人、ゲタであくだまきんを追い払いましょう！",
           "Master, let's chase the akudamakin off with your geta!"},
          {64, kZabbo, "よっしゃ！おまわりさん、ちょっと痛いかもしれんけど堪忍やで！",
           "Right! Sorry, officer, this might sting a bit!"},
          {48, kZabbo, "ワシが元に戻したるさかいな！",
           "I'll have you back to your old self!"}},
         {{"ざっぼ", "Zabbo", {"face_zabbo_default01"}, kZabboPlace, {}},
          {"zi", "zi", {"face_chara_rire_smile01"}, kZiPlace, {}},
          {"あくだまきん", "Akudamakin", {"akudamakin01"}, {480, 330, 200, 200}, {appearAt(4)}},
          {"悪そうな警官", "Shady cop", {"face_police01"}, kRightPlace,
           {appearAt(2), moveAt(4, 340, 230, 0.4f)}}}},
        // The reformed policeman thanks them; zi points at the clean rate at the top right.
        {"ev05",
         {{48, kZi, "ご主人、やりましたね！あくだまきんがいなくなりましたよ！",
           "Master, you did it! The akudamakin is gone!"},
          {48, kZabbo, "おう。せやけど、あのおまわりさんはどないなったんやろ。",
           "Yep. But I wonder what's become of that policeman."},
          {64, kZi, "それより見てください、右上のモフタ達成率！ゴミを拾ってあくだまきんを倒すと、ここが上がるんです。",
           "Never mind that, look at the clean rate at the top right! Picking up litter and beating akudamakin makes it go up."},
          {48, kZabbo, "ほぉ〜、町がキレイになったんが数字でわかるんか。こら励みになるなぁ。",
           "Oho, so the numbers show how clean the town is. That'll keep me going."},
          {48, kReformedCop, "あの……さっきは本当に申し訳ありませんでした。",
           "Um... I'm truly sorry about earlier."},
          {48, kReformedCop, "悪いバイキンにとりつかれて、どうかしていました。助けてくれてありがとうございます。",
           "A nasty germ had hold of me and I wasn't myself. Thank you for saving me."},
          {48, kZabbo, "ええってことよ。元に戻ってくれたんやったら、それで十分や。",
           "Don't mention it. You're back to normal, and that's all that matters."},
          {48, kZi, "町には、まだとりつかれた人がたくさんいるはずです。",
           "There must be lots more possessed people in town."},
          {48, kZi, "達成率をどんどん上げて、町じゅうをキレイにしましょう！",
           "Let's keep raising the clean rate and clean up the whole town!"},
          {64, kZabbo, "よっしゃ、まかしとき！町じゅうピカピカにして、みんな元に戻したるでぇ！",
           "Right, leave it to me! I'll make the whole town sparkle and put everybody back to normal!"}},
         {{"", "", {"focus_point01"}, kCleanRateMarker, {appearAt(2), disappearAt(4)},
           &kCleanRateMarkerOn854},
          {"ざっぼ", "Zabbo", {"face_zabbo_default01", "face_zabbo_think01", "face_zabbo_default01"},
           kZabboPlace, {nextImageAt(1), nextImageAt(3)}},
          {"zi", "zi", {"face_chara_rire_smile01", "face_chara_rire01"}, kZiPlace, {nextImageAt(7)}},
          {"改心した警官", "Reformed officer", {"face_police_justice01"}, kRightPlace, {appearAt(4)}}}},
        // A delinquent who is not possessed picks a fight.
        {"ev06",
         {{48, kYankee, "おうおう、おっさん！オレのシマで何チョロチョロしとんじゃ！",
           "Oi, mister! What are you poking around on my patch for?"},
          {64, kZi, "ご主人、気をつけてください！……あれ？この人、あくだまきんにとりつかれていません。",
           "Careful, master! ...Huh? This one isn't possessed by an akudamakin."},
          {48, kZabbo, "なんやて？ほな、ただの生意気なにいちゃんかいな。",
           "What? So he's just a cheeky young lad, then?"},
          {48, kZi, "はい。自分の意思でケンカを売ってきてるみたいです。",
           "Yes. He seems to be picking a fight all on his own."},
          {48, kZi, "とりつかれていなくても、ゴミをポイ捨てしてるのは見過ごせませんね。",
           "Possessed or not, we can't let him drop litter like that."},
          {48, kZi, "それに、こういう人ほどあくだまきんに狙われやすいんです。",
           "Besides, people like him are just the kind the akudamakin go after."},
          {48, kYankee, "ゴチャゴチャうるせぇ！やんのかコラ！",
           "Quit yapping! You wanna go, huh?"},
          {64, kZabbo, "しゃあないなぁ。ほな、おっちゃんが世の中の道理っちゅうもんを教えたろか。",
           "Oh well. Let this old fella teach you how the world works, young man."},
          {48, kZi, "ご主人、相手はまだ子どもです。手加減してあげてくださいね。",
           "Master, he's only a kid. Go easy on him."},
          {64, kZi, "さあ、正しい道に戻してあげましょう！",
           "Come on, let's help him back on the right path!"}},
         {{"ざっぼ", "Zabbo", {"face_zabbo_default01", "face_zabbo_talk01", "face_zabbo_default01"},
           kZabboPlace, {nextImageAt(2), nextImageAt(7)}},
          {"zi", "zi", {"face_chara_rire_smile01", "face_chara_rire01"}, kZiPlace, {nextImageAt(9)}},
          {"地元ヤンキー", "Local punk", {"face_yanky01"}, kRightPlace, {moveAt(6, 400, 230, 0.4f)}}}},
    };
    // clang-format on
    for (const Event& row : events) {
        // Never freed here: the registry keeps the pointer, and the record lives as long as the
        // process. All texts are copied into std::string, so nothing in it refers back to the
        // table.
        auto* event = new MofutaEventData();
        event->eventId = row.eventId;
        for (const Line& line : row.lines) {
            // Being a std::string, this also makes every + below a string join; two bare char
            // pointers could not be added.
            const std::string duration = std::to_string(line.duration) + ";";
            // The fourth line of "ev02" becomes "36;ざっぼ「へ？ワシのことかいな？」" here and "36;Zabbo: Eh? Who,
            // me?" below. Both lists grow in the same pass, so they have equal length and an
            // action's line number means the same moment in either language.
            event->commentLines.push_back(duration + line.speaker.japanese + "「" + line.words +
                                          "」");
            event->commentLinesEn.push_back(duration + line.speaker.english + ": " + line.wordsEn);
        }
        for (const Actor& actor : row.actors) {
            auto* object = new MofutaEventObject();
            object->name = actor.name;
            object->nameEn = actor.nameEn;
            for (const char* face : actor.faces) {
                // The table holds bare names: "face_police01" becomes "event/face_police01.png".
                // Order is kept, because the first picture is the one shown first.
                object->images.push_back(std::string("event/") + face + ".png");
            }
            // The pointer doubles as a flag. An actor with a second place is one that hangs from
            // the top, so it is also the only kind that gets the height shift below; the others
            // keep their posY on all screens.
            const bool placedByScreen = actor.placementOn854 != nullptr;
            const Placement& place = (placedByScreen && data->screenKind == kScreenKind854)
                                         ? *actor.placementOn854
                                         : actor.placement;
            object->posX = place.posX;
            // On the 854 screen the special place is used as it stands. Otherwise the actor drops
            // by the missing height: the marker's 928 stays 928 at 1136, and becomes 928 - (1136 -
            // 960) = 752 at 960.
            object->posY = placedByScreen && data->screenKind != kScreenKind854
                               ? place.posY - (kTallDesignHeight - data->designHeight)
                               : place.posY;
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
