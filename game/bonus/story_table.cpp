// The story's lines and what each step shows. Speakers: the traveller
// narrates without a tag; 商人： is the young merchant (21 to 24, 210 to
// 216) or the old one (151 to 153); 住民： a townsman, 本： the book,
// 宿屋の人： the innkeeper, ？： the stranger.
#include "game/bonus/story_table.h"

namespace bonus {
namespace {

using effects::Effect;
Effect show(std::string_view w) { return effects::Show{w}; }
Effect hide(std::string_view w) { return effects::Hide{w}; }
Effect moveTo(std::string_view w, int left) { return effects::MoveTo{w, left}; }
Effect set(std::string_view w, std::string_view caption) { return effects::SetCaption{w, caption}; }

const std::vector<StoryStep>& table() {
    static const std::vector<StoryStep> steps = {
        // The inn, and the end.
        {287, "", {}, 288},
        {286, "「竜だ。俺がおとりになる。おまえは逃げろ」", {}, 287},
        {285, "何かが音を立てている……。なんだ、あれは？", {}, 286},
        {284, "？：戻るな。後ろには、もう……", {}, 285},
        {283, "理由も言わずにせかす人は、ほかにいなかった。この人、何か隠してる？　西へ戻ったほうが……", {}, 284},
        {282, "？：どうした。東だ、東。その先に村がある。", {}, 283},
        {281, "？：盗賊を探しているのか。……なら東だ。東へ急げ。", {}, 282},
        {280, "仕事を終えて、ぼくはまた東へ旅立った。", {}, 281},
        {277, "人の役に立つことなら、通ってきた町や村でもできたんだ。もっとゆっくり旅してもよかったのかな。", {}, 280},
        {276, "宿屋の人：それだって、盗賊退治の役に立つと思わんか。", {}, 277},
        {275, "宿屋の人：宿ってのは疲れをいやして、また歩き出す力をくれる所だ。遠くに思いをはせる余裕もな。", {}, 276},
        {274, "宿屋の人：その力とその斧なら、薪だって割れる。今おまえさんがやってるようにな。", {}, 275},
        {273, "ぼくの力とこの斧があれば、大勢の人を救えるはずなんだ。", {}, 274},
        {272, "世の中には、信じられないようなことがいくつも起きている。これだって、うそとは限らない。", {}, 273},
        {271, "苦しんでいる人がいるかもしれないから。", {}, 272},
        {240, "宿屋の人：盗賊団ねえ。いるかどうかもわからんのに、なんでそこまで探すんだ。", {}, 271},
        // The young merchant again.
        {216, "商人：だまされるのも、たまにはいいもんですねえ！", {}, 217},
        {215, "商人：あっ、本物はここにあった！　じゃあ、あのとき売ったのは親父の模造品か。", {show("tse"), hide("tsc")}, 216},
        {214, "商人：そんな……。まさか、だまされた……？", {show("tsd"), hide("tsc"), hide("syup")}, 215},
        {213, "商人：ちょっと！　まだ宝石をもらってませんよ！　お金、返してください！",
         {show("tsc"), hide("tsa"), moveTo("syup", 7000)}, 214},
        {212, "商人：いえいえ、お安いご用で……って、あれ？", {moveTo("syup", 4000)}, 213},
        {211, "商人：ははっ、そのうち見つかりますって！　宝石ならサービスで、ちょいと高めに買い取りますよ。",
         {show("tsa"), hide("tsb")}, 212},
        {210, "盗賊団はまだ見つからない。あの宝石をお金に換えよう。", {}, 211},
        // The old merchant.
        {154, "ありがたく受け取った。でも、盗賊団はきっとどこかにいる。ぼくはそう信じている。", {}, 155},
        {153, "商人：無駄足を踏ませたのなら、すまなかったな。詫びのしるしだ、取っておきなさい。", {}, 154},
        {152, "商人：売った男は、売りたい一心でうそをついた。当の本人がそう言っておったよ。", {}, 153},
        {151, "商人：どれ、見せてごらん。……ほう、こいつは。", {show("tsab"), hide("tsaa")}, 152},
        {150, "……と思ったけど、本を買いすぎて、旅の予算を使い切ってたんだ。あの宝石を売ろう。", {}, 151},
        // The town.
        {97, "そうだ、商人もそう言っていた。もっと東へ行こう！", {}, 98},
        {96, "それに、看板だってうそで、盗賊団はもっと東の村にいるのかもしれない。", {}, 97},
        {95, "いや、待てよ。さっきの人の話のほうがうそなのかも。", {}, 96},
        {94, "本が大げさに書いているだけで、盗賊団はもうほとんど残っていないのかな？", {hide("murabitoa")}, 95},
        {93, "住民：じゃまにならないように、みんな家から出ないでくれって頼まれたんだよ。", {}, 94},
        {92, "住民：町はこの通りにぎやかさ。ただ、あの勇者さんが、帰りに町を絵と文で残すって言ってね……", {}, 93},
        {91, "住民：ああ、その本か。うん、勇者って人が盗賊をやっつけてくれたのは本当だよ。", {hide("murabitob")}, 92},
        {90, "住民：大盗賊団？　場所が場所だから、ごくたまには出るよ。でも、すぐ捕まるね。", {show("murabitob")}, 91},
        // The second village and its bookshop.
        {56, std::nullopt, {}, 57},
        {55, "やっぱり盗賊団は東にいるんだ！　町に活気を取り戻さないと。その町は、この先らしい。急ごう！", {hide("rsup")}, 56},
        {54, "本：通りを行く者はほとんどなく、町の復興が急がれる。筆者はこの先の洞窟にて――", {}, 55},
        {53, "本：筆者が盗賊団を討ち果たした後も、町の人々は潜む残党を恐れ、家から出られずにいる。", {}, 54},
        {52, "この本、東の町で書かれたものなのか……。な、なんだって！？", {}, 53},
        {51, "――数時間後。", {show("rsup")}, 52},
        {50, "新しい本がたくさん並んだ本屋だ。盗賊団のことを調べてみよう。", {}, 51},
        {30, std::nullopt, {set("uik", "1")}, 30},
        // The chapter starts.
        {25, std::nullopt, {set("suz", "1"), set("mn", "0")}, 30, true},
        {57, std::nullopt, {set("suz", "1"), set("mn", "0")}, 60, true},
        {98, std::nullopt, {show("hap"), set("suz", "1"), set("mn", "0")}, 100, true},
        {155, std::nullopt, {}, 155, true},
        {217, std::nullopt, {}, 217, true},
        // The first village and its young merchant.
        {24, "商人：なーんて、冗談ですって！　奴らはもっと東。急いだほうがいいですよ、凶暴ですから。",
         {show("ksup"), show("tsb"), hide("tsa"), hide("jsup")}, 25},
        {23, "商人：お、買います？　毎度あり！　……実はその話、ついさっき聞いたばっかりでして。", {show("jsup")}, 24},
        {22, "「この宝石を買ってくれたら、教えてあげますよ。ちょいとお高いですけどね、へへ」", {}, 23},
        {21, "商人：ああ、盗賊団ね！　あちこち商売で回ってると、そういう話も耳に入るんですよ。", {}, 22},
        // The prologue.
        {5, "ぼくが悪をこらしめて、みんなを救うんだ。そのために東へ行って、盗賊団を見つけ出す！",
         {show("kip"), show("iwa"), set("mn", "0"), set("uik", "1"), show("Command4"), show("Command2")}, 6},
        {4, "――そんな言い伝えが、ぼくの故郷には代々伝わっている。", {}, 5},
        {3, "盗賊団は今も東の地で、人々を苦しめているという。", {}, 4},
        {2, "そして盗賊団は、東の方へ去っていったという。", {}, 3},
    };
    return steps;
}

}  // namespace

std::span<const StoryStep> storySteps() { return table(); }

std::vector<content::WidgetName> storyWidgetNames() {
    std::vector<content::WidgetName> names;
    for (const StoryStep& row : table()) effects::addWidgetNames("F1", row.effects, names);
    return names;
}

}  // namespace bonus
