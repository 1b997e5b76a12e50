// A speaker's tag stays in force until the next one, so every line carries its own.
// A row holds 18 characters. Longer lines are broken by hand, where the voice would rest.
=== novel_night_watch ===
厨房的灯开着。锅里的水早就滚了，<br>站长拿着一把挂面，站在锅前面。 #narrator:
你把电话搁在饭桌上，开了免提。 #narrator:
关站长，对不起。<br>我说“狠心”的时候，不知道是…… #tang:
没说错。 #chief:
他把面下了进去，放了一勺盐。 #narrator:
+ [它喊了三十一年。]
    ~ scolded_chief = true
    它喊了三十一年。<br>它以为是自己声音太小。 #me:
    听完了要回，是您教我的。 #me:
    是我教的。 #chief:
    他没有回头。<br>筷子在锅里搅了一圈，又一圈。 #narrator:
+ [您坐，我来看着锅。]
    ~ scolded_chief = false
    您坐，我来看着锅。 #me:
    不用。手里有点事，好说话。 #chief:
- 小梅是我爱人，测水文的，<br>一年有半年在野外。<br>那时候山里没电话，<br>捎句话得从月亮上绕。 #chief:
那回她走之前，我们吵了一架。 #chief:
为什么吵？ #tang:
忘了。那阵子我杯子让猫摔了，<br>看什么都不顺眼。 #chief:
她走的第三天，<br>晚上九点四十，电台响了。<br>“关有年，我跟你说个事啊。” #chief:
我手都放到键上了。<br>又一想，凭什么你一叫我就应。 #chief:
我就没回。 #chief:
电话那头，唐栗吸了一下鼻子。 #narrator:
然后她就……再也没有回来？ #tang:
回来了。<br>\[pause\]下个礼拜就回来了，还胖了两斤。 #chief:
啊？\[shock\] #tang:
你们年轻人少看点那种东西。 #chief:
我问她，你要跟我说什么事。<br>她说，你回个“收到”不就知道了。 #chief:
我说，你人都在这儿了，你直接说。<br>她说，不，你先回。 #chief:
然后呢？ #me:
然后就过了二十五年。 #chief:
他说这句话的时候，居然有点得意。 #narrator:
每天晚上，她就坐你那个位子，剥豆子，<br>织毛裤。到点了，电台里那个她说，<br>关有年，我跟你说个事啊。 #chief:
这个她就问，回不回？ #chief:
我说，不回。 #chief:
她说，行，憋死你。 #chief:
后来她头发白了，<br>电台里那个还是二十七。<br>她嫌那个嗓门大，说这丫头真不稳重。 #chief:
{ has_song:
    您还给她点过歌。 #me:
    ……不是叫你别绕路吗。 #chief:
    两块钱。我守了一个月，没播。<br>她到最后都不知道。 #chief:
}
水漫上来，他点了半碗凉水。<br>锅里安静下去。 #narrator:
六年前，她病了。\[pause\]不是什么稀罕的病。 #chief:
在医院里我说，我认输，<br>我这就上山去回。 #chief:
她说，急什么。\[pause=0.8\]留着吧。 #chief:
他又放了一勺盐。\[pause\]你没有提醒他。 #narrator:
办完后事那天，我回到站里，没开灯。<br>九点四十，电台响了。 #chief:
“关有年，我跟你说个事啊。” #chief:
\[pause=0.8\]还是那么大嗓门。 #chief:
雨从西北角那片瓦漏下来，滴在盆里。 #narrator:
第一段可以录下来的。<br>我能帮您做很好的备份…… #tang:
录过。不一样。 #chief:
录音是她说过。<br>\[pause\]天上发来的，是她正要说。 #chief:
我一回，它就把后半截给我。<br>\[pause\]给完，就完了。 #chief:
她这辈子的话，我都听完了。<br>\[pause=0.8\]就剩这一句。 #chief:
没有人说话。猫走进来，<br>看了看灶台，又走了。 #narrator:
他盛了三碗，才想起唐栗在电话里。 #narrator:
……放那儿吧，我闻闻。 #tang:
你说，会是个什么事？ #chief:
+ [一定是很要紧的事。]
    ~ guessed_small = false
    她守了二十五年没说，<br>一定是很要紧的事。 #me:
    我就怕这个。要紧的事，让我耽误了。 #chief:
+ [也许只是件小事。]
    ~ guessed_small = true
    也许只是件小事。 #me:
    小事好。\[pause\]我就盼着是件小事。 #chief:
- 四十天前，到点了，没响。<br>我以为是天线，拆了装，装了拆。 #chief:
更夫的设计寿命是八年。 #tang:
它把加热器关了，电全拿来发报。<br>注：是十一年前关的。 #tang:
站长摘下眼镜，用围裙擦。<br>围裙上都是油，越擦越花。 #narrator:
我光想着我这头了。 #chief:
我跟人讲了一辈子，别让它们白等。 #chief:
它还剩一点电，够收，也许够发一次。<br>但是得有人到跟前去。 #tang:
我的手不行了，开不了那么远。 #chief:
所以才招人？ #me:
启事贴了三年。<br>头两年，来一个我撵一个。 #chief:
{ motive:
- "quiet":
    你说图清静。对不住，没让你清静成。 #chief:
- "listen":
    你说想听听它们说什么。<br>我那天就想，坏了，这个撵不走。 #chief:
- else:
    你说图管饭。<br>我想，也好，能吃饭的人心宽。 #chief:
}
到了跟前，那两个字，我怕我张不开嘴。 #chief:
+ [得您自己说。我等您。]
    ~ chief_answers = true
    得您自己说。多久我都等。 #me:
    ……艇上的电可等不了三十一年。 #chief:
    那您快点。 #me:
+ [张不开，我替您说。]
    ~ chief_answers = false
    您张不开，我替您说。<br>我是观测者，这是我的活儿。 #me:
    才来几天。 #chief:
    规矩就三条，我都会了。 #me:
- 他看了你一会儿，把筷子递过来。 #narrator:
吃吧。 #chief:
面咸得发苦。<br>\[pause\]你们两个人，把三碗都吃完了。 #narrator:
-> END
