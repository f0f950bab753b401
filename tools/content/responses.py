# What each kind of passer-by says back, in its own voice: (English, Traditional Chinese, netizen register).
# Groups are (line kind, mood) with three variants, plus four shrugs ("Neutral") for lines that leave it cold.
RESPONSES = {
    "OldMan": {
        ("Rap", "Like"): [
            ("Hmph. Noisy, but it has a good heart.", "哼，很吵，不過心是好的。", "哼 吵死了 不過心地不錯啦"),
            ("In my day we called that shouting. Not bad.", "我們那時候叫這個大吼，還不錯。", "阿北以前這叫鬼叫 但還可以"),
            ("My knees almost tapped along. Almost.", "我的膝蓋差點跟著打拍子，差點。", "阿北膝蓋差點跟著抖 差點啦"),
        ],
        ("Rap", "Dislike"): [
            ("What is this racket? Where's the melody?", "這是什麼噪音？旋律呢？", "這三小噪音 旋律咧"),
            ("Young man, speak slowly, my ears are old.", "年輕人，講慢點，我耳朵老了。", "少年ㄟ 講慢一點 阿北聽無"),
            ("Back in my day songs had words you could hear.", "我們那年代，歌詞聽得懂。", "阿北那年代 歌詞聽得懂好嗎"),
        ],
        ("Lesson", "Like"): [
            ("Exactly! Finally someone says it.", "沒錯！終於有人講了。", "就是這樣 終於有人講了 推"),
            ("That's what my father told me. Wise.", "我爸當年也這樣說，有智慧。", "我老爸以前也這樣講 有料"),
            ("Young people should hear this. Go on.", "年輕人該聽聽，繼續說。", "這要給年輕人聽 繼續講"),
        ],
        ("Lesson", "Dislike"): [
            ("Don't lecture me, I've lived it.", "別教訓我，我活過來的。", "不用教阿北 阿北都經歷過了"),
            ("I knew that before you were born.", "你出生前我就知道了。", "你還沒出生阿北就知道了"),
            ("Hmph. Books can't teach everything.", "哼，書上學不到全部。", "哼 書讀太多 頭殼壞去"),
        ],
        ("Fortune", "Like"): [
            ("Heh, my late wife believed in such things.", "呵，我過世的老伴也信這個。", "呵 我家老伴以前也信這個"),
            ("Lucky, am I? About time.", "我要走運了？也該輪到我了。", "阿北要走運了？早該了"),
            ("I'll buy a ticket on the way home, then.", "那我回家路上買張彩券。", "那阿北回家順便買一張"),
        ],
        ("Fortune", "Dislike"): [
            ("Nonsense. Luck is hard work.", "胡說，好運是做出來的。", "黑白講 運氣是拚出來的"),
            ("Fortune tellers took my money in seventy-nine.", "七九年算命仙騙過我的錢。", "阿北以前被算命仙騙過錢 哼"),
            ("I don't need stars to tell me it'll rain.", "會不會下雨不用星星告訴我。", "會不會下雨 阿北膝蓋就知道"),
        ],
        ("Gender", "Like"): [
            ("Right, a man should be a gentleman.", "對，男人就該有紳士風度。", "對啦 男人就是要有風度"),
            ("My wife would have liked you.", "我老婆一定會喜歡你。", "阿北的牽手會喜歡你"),
            ("Good manners never go out of style.", "禮貌永遠不會過時。", "禮貌永遠不退流行 讚"),
        ],
        ("Gender", "Dislike"): [
            ("In my time we didn't talk about such things.", "我們那時候不講這些的。", "阿北那時候不講這個啦"),
            ("Hmph. The world's gone upside down.", "哼，世界都顛倒了。", "哼 世界顛倒了啦"),
            ("Don't tell me how to be a husband.", "別教我怎麼當老公。", "當老公還要你教喔"),
        ],
        ("Joke", "Like"): [
            ("Ha! That's a good one, I'll tell my friends.", "哈！這個好，我要講給朋友聽。", "哈 這個讚 阿北要講給麻吉聽"),
            ("Heh heh. That's an old joke. I love old jokes.", "嘿嘿，老笑話，我最愛老笑話。", "嘿嘿 老梗 阿北最愛老梗"),
            ("You made an old man laugh. Well done.", "你逗笑了老頭子，不錯。", "你把阿北逗笑了 厲害喔"),
        ],
        ("Joke", "Dislike"): [
            ("I don't get it. Was that a joke?", "聽不懂，那是笑話嗎？", "蛤 這是笑話喔 阿北聽不懂"),
            ("Jokes were funnier in my day.", "以前的笑話比較好笑。", "以前的笑話比較好笑啦"),
            ("Hmph. Silly.", "哼，無聊。", "哼 無聊"),
        ],
        "Neutral": [
            ("Hm. Go on, I'm listening.", "嗯，繼續，我在聽。", "嗯 繼續 阿北有在聽"),
            ("Is the bus here yet?", "公車來了沒？", "公車到底來了沒"),
            ("Hmm, not bad, not good.", "嗯，普普通通。", "嗯 普普啦"),
            ("Speak up a little, son.", "大聲一點，孩子。", "少年ㄟ 大聲一點啦"),
        ],
    },
    "OldWoman": {
        ("Rap", "Like"): [
            ("Oh my, so lively! Like my grandson.", "哎呀，好有活力！像我孫子。", "哎唷 好有活力 跟我乖孫一樣"),
            ("I don't understand it, but you sing nicely.", "我聽不懂，但你唱得很好聽。", "阿嬤聽無 但是好好聽喔"),
            ("So energetic! Have you eaten yet?", "真有精神！你吃飽了沒？", "好有精神 呷飽沒啊"),
        ],
        ("Rap", "Dislike"): [
            ("Aiyo, so loud, my heart can't take it.", "哎唷，好吵，我心臟受不了。", "哎唷 好吵 阿嬤心臟受不了"),
            ("Slow down, child, you'll choke.", "慢慢講，孩子，會嗆到。", "慢慢講啦 乖孫 會嗆到"),
            ("Is he angry? Why is he shouting?", "他在生氣嗎？為什麼在吼？", "他是在生氣喔 幹嘛用吼的"),
        ],
        ("Lesson", "Like"): [
            ("What a good child, so sensible.", "好乖的孩子，真懂事。", "好乖喔 這麼懂事"),
            ("Yes, yes! Listen to him, everyone.", "對對對！大家都聽他的。", "對對對 大家都要聽啦"),
            ("Your mother raised you well.", "你媽媽把你教得真好。", "你媽媽教得真好 阿嬤欣慰"),
        ],
        ("Lesson", "Dislike"): [
            ("I've been doing that for seventy years, dear.", "這個我已經做了七十年了。", "阿嬤做了七十年了啦"),
            ("You sound like my late husband. Hmph.", "你講話好像我家老頭，哼。", "講話跟我家老頭一樣 哼"),
            ("Too many rules makes a tired heart.", "規矩太多，心會累。", "規矩那麼多 心會累啦"),
        ],
        ("Fortune", "Like"): [
            ("Really? Tell me more! What about my grandson?", "真的嗎？再說說！我孫子呢？", "真的喔 那我乖孫咧 快說"),
            ("Oh, I knew it, I dreamed it last night!", "哎，我就知道，昨晚有夢到！", "我就知道 昨晚有夢到啦"),
            ("So accurate! I'll bring you some oranges.", "好準！我帶橘子來給你。", "好準喔 阿嬤拿橘子給你吃"),
        ],
        ("Fortune", "Dislike"): [
            ("Don't say such unlucky things!", "別說這種不吉利的話！", "呸呸呸 不要講不吉利的"),
            ("Aiyo, that's scary, stop it.", "哎唷，好可怕，別說了。", "哎唷 好恐怖 不要講了"),
            ("My fortune teller said otherwise.", "我的算命師不是這樣講的。", "我的老師不是這樣說的喔"),
        ],
        ("Gender", "Like"): [
            ("Good! Men should help at home.", "對！男人就該幫忙做家事。", "對啦 男人就要幫忙做家事"),
            ("That's right, women hold up half the sky.", "沒錯，女人撐起半邊天。", "沒錯 女人撐半邊天"),
            ("My granddaughter should hear this.", "我孫女該聽聽這個。", "要講給我孫女聽"),
        ],
        ("Gender", "Dislike"): [
            ("Aiyo, what kind of talk is that?", "哎唷，這是什麼話？", "哎唷 這什麼話啦"),
            ("In my day, that would start a fight.", "我們那年代講這個會吵架。", "以前講這個會吵架的喔"),
            ("Don't let my husband hear that.", "別讓我家老頭聽到。", "不要給我家老頭聽到"),
        ],
        ("Joke", "Like"): [
            ("Hehehe, naughty boy!", "呵呵呵，你這孩子真頑皮！", "呵呵呵 你這個猴死囝仔"),
            ("Oh, you make grandma laugh!", "哎呀，你把阿嬤逗笑了！", "哎呀 阿嬤笑到假牙要掉了"),
            ("So funny, I'll tell the ladies at the market.", "好好笑，我要講給菜市場的姊妹聽。", "好好笑 要去市場跟姊妹講"),
        ],
        ("Joke", "Dislike"): [
            ("I don't understand young people's jokes.", "年輕人的笑話我聽不懂。", "年輕人的笑話阿嬤聽無"),
            ("Is that supposed to be funny, dear?", "這樣好笑嗎，孩子？", "這樣有好笑嗎 乖孫"),
            ("Aiyo, so silly.", "哎唷，好無聊。", "哎唷 好無聊喔"),
        ],
        "Neutral": [
            ("Mm, I see, I see.", "嗯，是這樣喔。", "嗯嗯 是這樣喔"),
            ("Have you eaten, child?", "孩子，你吃飯了沒？", "乖孫 呷飽沒"),
            ("Oh? Is that so.", "喔？是喔。", "喔 是喔"),
            ("You look thin. Eat more.", "你好瘦，要多吃點。", "你好瘦喔 要多吃一點"),
        ],
    },
    "AdultMan": {
        ("Rap", "Like"): [
            ("Not bad. Reminds me of college.", "不錯，讓我想起大學時代。", "不錯欸 想起大學的青春"),
            ("Okay, that beat is actually catchy.", "好吧，這節奏其實滿洗腦的。", "靠 這節奏有點洗腦"),
            ("Ha, I used to freestyle too, once.", "哈，我以前也會即興饒舌。", "哈 大叔以前也是會freestyle的"),
        ],
        ("Rap", "Dislike"): [
            ("I have a headache and a deadline.", "我頭痛，還有截止日。", "頭很痛 還有deadline 饒了我"),
            ("Too much noise after a long day.", "下班後聽這個太吵了。", "下班了還要聽這個 好吵"),
            ("Is this guy for real?", "這傢伙是認真的嗎？", "這人認真的嗎 傻眼"),
        ],
        ("Lesson", "Like"): [
            ("That's sensible advice, actually.", "這其實是很實在的建議。", "這建議其實很中肯"),
            ("I should tell my team that.", "我該跟我的團隊說這個。", "明天開會要講這個 抄起來"),
            ("True. My boss should hear this.", "真的，我老闆該聽聽。", "真的 我老闆該來聽"),
        ],
        ("Lesson", "Dislike"): [
            ("I get enough lectures at work.", "上班聽的訓話已經夠多了。", "上班被唸還不夠喔"),
            ("Thanks, Dad. Very helpful.", "謝了，老爸，真有用。", "謝囉爸 超有幫助的 才怪"),
            ("I know, I know, I just don't have time.", "我知道，我知道，我只是沒時間。", "知道啦 就是沒時間啊"),
        ],
        ("Fortune", "Like"): [
            ("A raise? I'll take that prophecy.", "加薪？這個預言我收下了。", "加薪喔 這預言我收了"),
            ("If it's about money, I'm listening.", "跟錢有關的話，我在聽。", "跟錢有關 大叔在聽"),
            ("Huh, oddly specific. I like it.", "嗯，說得好具體，我喜歡。", "欸 講得超具體 我可以"),
        ],
        ("Fortune", "Dislike"): [
            ("I don't believe in that stuff.", "我不信這一套。", "我不信這套啦"),
            ("Show me the data.", "給我看數據。", "數據咧 拿出來"),
            ("My wife will love this. I don't.", "我老婆會喜歡，我不會。", "我老婆會愛 我就免了"),
        ],
        ("Gender", "Like"): [
            ("Finally, someone gets it.", "終於有人懂了。", "終於有人懂男人了 QQ"),
            ("Yeah, we have feelings too.", "對啊，我們也有感受。", "對啊 大叔也是有感情的"),
            ("I'm going to call my buddy after this.", "聽完我要打給我兄弟。", "聽完要去揪兄弟喝一杯"),
        ],
        ("Gender", "Dislike"): [
            ("Hey, I do the dishes sometimes.", "喂，我有時候也會洗碗。", "欸 我有時候也有洗碗好嗎"),
            ("Are you talking about me?", "你是在說我嗎？", "你是在講我喔"),
            ("Not this again.", "又來了。", "又來了 好累"),
        ],
        ("Joke", "Like"): [
            ("Ha! I'm stealing that for the office.", "哈！這個我要拿去公司講。", "哈 這梗我要偷去公司用"),
            ("Dad joke level: expert. Respect.", "老爸笑話等級：專家，佩服。", "冷笑話大師 大叔佩服"),
            ("Okay, that got me.", "好吧，被你逗笑了。", "好啦 被你弄笑了"),
        ],
        ("Joke", "Dislike"): [
            ("I'm too tired for this.", "我太累了，笑不出來。", "太累了 笑不出來"),
            ("That was painful.", "這好痛苦。", "這好冷 凍到了"),
            ("My kid tells better jokes.", "我兒子講的笑話都比較好笑。", "我兒子的梗都比你好笑"),
        ],
        "Neutral": [
            ("Hm. Okay.", "嗯，好。", "嗯 好喔"),
            ("I'm just waiting for my bus.", "我只是在等公車。", "我只是在等公車而已"),
            ("Interesting. I guess.", "有趣，大概吧。", "有趣 應該吧"),
            ("Five more minutes, then I go home.", "再聽五分鐘我就回家。", "再五分鐘 我要下班回家"),
        ],
    },
    "AdultWoman": {
        ("Rap", "Like"): [
            ("Okay, that's kind of catchy.", "好吧，這有點洗腦。", "好啦 有點洗腦"),
            ("Ha, that's fun after a long day.", "哈，下班後聽這個滿好玩的。", "哈 下班聽這個還不錯"),
            ("I'd add that to my workout playlist.", "可以加進我的運動歌單。", "可以加進姊的健身歌單"),
        ],
        ("Rap", "Dislike"): [
            ("Please, not so loud.", "拜託，別那麼大聲。", "拜託 小聲一點"),
            ("I came here for some peace and quiet.", "我是來這裡求清靜的。", "姊只是想清靜一下"),
            ("That's... a lot of shouting.", "這……吼得有點多。", "這也吼太多了吧"),
        ],
        ("Lesson", "Like"): [
            ("That's actually good advice.", "這其實是好建議。", "這真的是好建議"),
            ("I needed to hear that today.", "我今天正需要聽到這個。", "今天剛好需要聽這個 感動"),
            ("Wise words. I'm writing that down.", "有智慧，我要記下來。", "筆記起來 姊受教了"),
        ],
        ("Lesson", "Dislike"): [
            ("I don't need a lecture, thanks.", "我不需要訓話，謝謝。", "不用說教 謝謝"),
            ("Easy to say, hard to do.", "說得容易，做起來難。", "講很簡單啦 做很難"),
            ("My mother says that every day.", "我媽每天都這樣講。", "我媽每天都在講這個"),
        ],
        ("Fortune", "Like"): [
            ("Ooh, tell me more!", "喔，再多說一點！", "喔喔 快多講一點"),
            ("I knew this week would turn around.", "我就知道這週會好轉。", "就知道這週會好轉 姊有預感"),
            ("Let me screenshot that in my head.", "讓我在腦中截圖一下。", "先在腦中截圖 存起來"),
        ],
        ("Fortune", "Dislike"): [
            ("That sounds like a horoscope app.", "聽起來像星座APP。", "這根本星座APP 抄的吧"),
            ("Please don't jinx me.", "拜託別觸我霉頭。", "拜託不要烏鴉嘴"),
            ("I make my own luck, thank you.", "我的運氣我自己創造。", "姊的運氣姊自己拚"),
        ],
        ("Gender", "Like"): [
            ("Thank you! Somebody finally said it.", "謝謝！終於有人講了。", "謝謝 終於有人講出來了"),
            ("Yes! Tell that to my husband.", "對！去跟我老公說。", "對 去跟我老公講"),
            ("I'm sending this to the group chat.", "我要分享到群組。", "馬上轉傳到姊妹群組"),
        ],
        ("Gender", "Dislike"): [
            ("Excuse me? Which century is this?", "不好意思，現在是哪個世紀？", "蛤 現在是哪個世紀"),
            ("Wow. Just wow.", "哇，真的是哇。", "哇 傻眼"),
            ("I'll pretend I didn't hear that.", "我就當作沒聽到。", "姊當作沒聽到"),
        ],
        ("Joke", "Like"): [
            ("Haha, okay, that's cute.", "哈哈，好啦，很可愛。", "哈哈 好啦 很可愛"),
            ("I'm laughing, don't look at me.", "我在笑，別看我。", "我在笑 不要看我"),
            ("Silly, but I needed that.", "很傻，但我正需要。", "很蠢 但我需要 哈"),
        ],
        ("Joke", "Dislike"): [
            ("Was that supposed to be funny?", "這應該要好笑嗎？", "這是要笑的地方嗎"),
            ("Oh no. Oh no.", "喔不，喔不。", "喔不 好冷"),
            ("I'll laugh when you're not looking.", "等你不看我時我再笑。", "等你轉身我再笑 可能"),
        ],
        "Neutral": [
            ("Hm, okay.", "嗯，好喔。", "嗯 好喔"),
            ("I have five minutes. Go.", "我有五分鐘，說吧。", "姊只有五分鐘 快說"),
            ("Sure, why not.", "好啊，有何不可。", "可以啊 都可以"),
            ("I'm just on my lunch break.", "我只是午休出來。", "只是午休出來透氣"),
        ],
    },
    "YoungMan": {
        ("Rap", "Like"): [
            ("Yo, that's fire!", "哇，這個超讚！", "喔喔喔 這個超狂"),
            ("Bro, sick flow!", "兄弟，節奏超猛！", "兄弟 這flow好猛 跪了"),
            ("Okay, I'm nodding, I'm nodding.", "好啦，我在點頭了。", "好啦 我頭在點了 停不下來"),
        ],
        ("Rap", "Dislike"): [
            ("Bro, that's cringe.", "兄弟，這好尷尬。", "兄弟 這好尬"),
            ("My little brother raps better.", "我弟都饒得比你好。", "我弟饒得都比你好 笑死"),
            ("Cringe. Next.", "好尷尬，下一個。", "尬爆 下一位"),
        ],
        ("Lesson", "Like"): [
            ("Hm, okay, that's actually fair.", "嗯，好吧，這其實說得有道理。", "嗯 好啦 其實有道理"),
            ("Don't tell my mom I agreed.", "別跟我媽說我同意。", "不要跟我媽說我同意喔"),
            ("Fine. You got a point.", "好啦，你說得對。", "好啦 你說得對 484很煩"),
        ],
        ("Lesson", "Dislike"): [
            ("Ugh, you sound like my teacher.", "唉，你講話好像我老師。", "靠 講話跟我導師一樣"),
            ("Okay boomer.", "好啦，老人家。", "好喔 老人家 說完了沒"),
            ("I came here to get away from lectures.", "我就是來逃離說教的。", "我就是來逃離說教的欸 母湯"),
        ],
        ("Fortune", "Like"): [
            ("Wait, really? That's kinda lit.", "等等，真的嗎？有點酷。", "等等 真假 有點猛"),
            ("Okay, that was weirdly accurate.", "好吧，準得有點詭異。", "靠 準到有點毛"),
            ("Do my crush next!", "幫我算我暗戀的人！", "幫我算一下我暗戀的人啦"),
        ],
        ("Fortune", "Dislike"): [
            ("Bro, that's not how science works.", "兄弟，科學不是這樣的。", "兄弟 科學不是這樣運作的"),
            ("Sounds fake, but okay.", "聽起來很假，但好吧。", "聽起來超假 但隨便啦"),
            ("My phone's horoscope says the opposite.", "我手機的星座說的相反。", "我手機星座說的完全相反 笑死"),
        ],
        ("Gender", "Like"): [
            ("Facts, bro.", "事實，兄弟。", "兄弟 這是事實"),
            ("Respect. My dad needs to hear this.", "佩服，我爸該聽聽。", "推 我爸要來聽"),
            ("Okay, I'm gonna text her. Maybe.", "好，我要傳訊息給她，也許吧。", "好 我要敲她了 大概啦"),
        ],
        ("Gender", "Dislike"): [
            ("Bro, why you calling me out like that?", "兄弟，幹嘛這樣點名我？", "兄弟 幹嘛點名我啦"),
            ("Wow, okay, attacked.", "哇，好，被攻擊了。", "哇 被攻擊了 QQ"),
            ("I'm leaving before my girlfriend hears this.", "趁我女友聽到前，我先走了。", "趁女友聽到之前先溜 掰"),
        ],
        ("Joke", "Like"): [
            ("LOL, I'm dead.", "哈哈哈，笑死我了。", "笑死 我已經死了"),
            ("Bruh, that's so dumb it's good.", "兄弟，蠢到變好笑了。", "蠢到變好笑 可撥"),
            ("I'm posting that.", "我要發文了。", "要PO上去了 不要告我"),
        ],
        ("Joke", "Dislike"): [
            ("That's a grandpa joke.", "這是阿公等級的笑話。", "這是阿公梗吧"),
            ("So cringe my phone froze.", "尷尬到我手機當機了。", "尬到手機都當機了"),
            ("Bro, no.", "兄弟，不行。", "兄弟 母湯"),
        ],
        "Neutral": [
            ("Meh.", "嗯。", "喔 是喔"),
            ("Okay, whatever.", "好啦，隨便。", "好啦 隨便"),
            ("Wait, what did he say?", "等等，他剛剛說什麼？", "蛤 他剛剛講啥"),
            ("My battery's dying anyway.", "反正我手機快沒電了。", "反正手機快沒電了 聽一下"),
        ],
    },
    "YoungWoman": {
        ("Rap", "Like"): [
            ("Omg, that's such a vibe!", "天啊，好有感覺！", "天啊 好有fu喔"),
            ("I'm literally dancing right now.", "我現在真的在跳舞。", "我真的在跳了啦 好嗨"),
            ("Slay! Do it again!", "太讚了！再來一次！", "好猛 再一次啦 尼好會"),
        ],
        ("Rap", "Dislike"): [
            ("Eww, so cringe.", "噁，好尷尬。", "噁 好尬喔"),
            ("Um, please stop.", "呃，拜託停下來。", "呃 可以停了嗎"),
            ("My ears, my poor ears.", "我的耳朵，可憐的耳朵。", "我的耳朵QQ 好可憐"),
        ],
        ("Lesson", "Like"): [
            ("Aww, that's actually sweet.", "哇，其實很暖心。", "欸 其實好暖喔"),
            ("Okay, I'm saving that quote.", "好，我要存下這句話。", "存起來 當限動金句"),
            ("My grandma would love you.", "我阿嬤一定會喜歡你。", "我阿嬤會超愛尼"),
        ],
        ("Lesson", "Dislike"): [
            ("Ugh, just like my mom.", "唉，跟我媽一模一樣。", "唉 跟我媽一模一樣"),
            ("Can we not?", "可以不要嗎？", "可以不要嗎 拜託"),
            ("So boring, I'm scrolling.", "好無聊，我要滑手機了。", "好無聊 滑手機了"),
        ],
        ("Fortune", "Like"): [
            ("Omg, that's so me!", "天啊，這根本是我！", "天啊 根本在講我"),
            ("Wait, do my love life!", "等等，幫我算感情！", "等等 幫我算感情啦"),
            ("Manifesting it right now!", "我現在就要讓它成真！", "現在馬上顯化 許願"),
        ],
        ("Fortune", "Dislike"): [
            ("Don't curse me, please!", "拜託別詛咒我！", "不要詛咒我啦 拜託"),
            ("That's so random.", "這好隨便。", "這也太隨便了吧"),
            ("My tarot app says way better things.", "我的塔羅APP說得好多了。", "我的塔羅APP說得好多了 哼"),
        ],
        ("Gender", "Like"): [
            ("Yes, queen!", "對啊，女王！", "對 女王 推爆"),
            ("Say it louder for the boys at the back!", "大聲點，讓後面的男生聽到！", "大聲一點 後面的男生聽到沒"),
            ("I'm screenshotting this in my heart.", "我要在心裡截圖。", "心裡截圖 傳給姊妹"),
        ],
        ("Gender", "Dislike"): [
            ("Excuse me?! No way.", "什麼？！不可能。", "蛤？！想太多"),
            ("Ew. Red flag.", "噁，危險信號。", "噁 紅旗 快逃"),
            ("Okay, bye.", "好喔，掰。", "好喔 掰掰"),
        ],
        ("Joke", "Like"): [
            ("Hahaha, I can't!", "哈哈哈，我不行了！", "哈哈哈 我不行了 笑死"),
            ("That's so dumb, I love it.", "好蠢，我好愛。", "好蠢喔 但我好愛"),
            ("Omg, I'm crying.", "天啊，我笑哭了。", "天啊 笑到哭"),
        ],
        ("Joke", "Dislike"): [
            ("That's a dad joke. Pass.", "這是老爸笑話，跳過。", "爸爸梗 跳過"),
            ("So cold, I need a jacket.", "好冷，我需要外套。", "好冷 要穿外套了"),
            ("Um, was that a joke?", "呃，那是笑話嗎？", "呃 這是笑話喔"),
        ],
        "Neutral": [
            ("Hmm, okay.", "嗯，好喔。", "嗯 好喔"),
            ("Wait, is this a street show?", "等等，這是街頭表演嗎？", "等等 這是街頭表演嗎"),
            ("Cute, I guess.", "還算可愛吧。", "還滿可愛的啦 應該"),
            ("Is he famous or something?", "他是網紅嗎？", "他是網紅嗎 484"),
        ],
    },
}
