=== moon_talk ===

= start
\[speaker=tang\]六个信标。碰亮一个，就得赶在它熄灭前碰下一个。
\[speaker=guyu\]月面天气：晴。月面一向是晴。
\[speaker=chief\]……喂。试音。一，二。
\[speaker=tang\]很清楚，关站长。您已经试了九遍了。
-> END

= leg1
\[speaker=tang\]亮了一个，还剩五个。
\[speaker=chief\]顺着线飞，星尘能推你一把。<br>赶不上就重来，信标脾气好。
\[speaker=tang\]阿左和阿右发来了航线，各算了一份。<br>两份差三毫米。
{ twins_message:
- "exact":
    附言：“是你算错了。”注：两份都有这句。
- "kind":
    阿左附言：“我没说过想它。”注：它发了三遍。
- else:
    阿左附言：“叫你别带那句。”<br>阿右附言：“不抖了。”
}
-> END

= leg2
\[speaker=tang\]两个了，还剩四个。
\[speaker=chief\]头一回见她，她站在河当中，举着根尺。
我喊，同志，危险。她喊，一米二。
我就替她记下来了。记了一下午。
-> END

= leg3
\[speaker=tang\]过半了，还剩三个。
\[speaker=bureau\]自动通知：旧频段提前停用，时间为今晚九点三十分。
\[speaker=tang\]什么？不是月底吗！
\[speaker=bureau\]更正：本处时钟故障，将一直是九点二十九分。
{heard_clock:此故障由准点协助设置。}修复时间，视你站需要而定。
-> END

= leg4
\[speaker=tang\]还剩两个。前头那几道帘子，一靠近就散。
{
- ghost_done:
    \[speaker=unknown\]“前方到站”“月亮背面”……加油。我是{ghost_name}。
- heard_class:
    \[speaker=tang\]有颗小卫星在喊加油，喊得特别齐。
- else:
    \[speaker=tang\]沿路的卫星都不说话了。它们在给你让频道。
}
\[speaker=guyu\]鹧鸪岭的雨小了。现在不太像{rain_sound}了。
\[speaker=chief\]……这么多人啊。
-> END

= leg5
\[speaker=tang\]最后一个了。
\[speaker=chief\]要不，今天先到这儿。艇也累了。
{ scolded_chief:
    ……不用说，我知道。三十一年了。
- else:
    ……你不吭声，跟她一个样。
}
飞吧。别听我的。
-> END

= reach
\[speaker=tang\]{&亮了！下一个。|接上了，信号很好。|又一个！|漂亮，记档了。}
-> END

= reach_late
\[speaker=tang\]{&赶上了！我笔都咬断了。|好险。注：好险。|就差一点点！}
-> END

= first_time_up
\[speaker=tang\]信标灭了。别慌，我把你拉回去，重飞这一段。
\[speaker=chief\]晚几秒算什么。你看看我。
-> END

= arrive
\[speaker=tang\]六个全通了。不计时了，顺着星尘慢慢过去。<br>这一段，不进档案。
\[speaker=chief\]九点三十九。……我在。
-> END

=== moon_bark ===

= die
{&\[speaker=chief\]艇是公家的，别心疼。|\[speaker=tang\]没事！我刚才眨眼了，没看见。|\[speaker=guyu\]局部有云。抱歉，报晚了。|\[speaker=chief\]手放松。拐弯前先收一收。}
-> END

= time_up
{&\[speaker=chief\]再来。它等得起，我也等得起。|\[speaker=tang\]我让信标多撑一会儿，你再试试。|\[speaker=chief\]别贪星尘，认准那条线。}
-> END

= time_up_pity
{&\[speaker=tang\]啊——就差一个艇身！|\[speaker=chief\]手都放到键上了，是吧。我懂。|\[speaker=guyu\]下一次到达的概率：九成。}
-> END

// The level ends with this contact, so a second hearing is a fresh attempt and plays in full.
=== moon_watchman ===
\[sys\]21:40
“关有年，我跟你说个事啊——”
……第一万一千三百零三次。<br>对不起。声音，还是太小。
+ [很清楚。每一次都很清楚。]
    \[me\]很清楚。每一次都很清楚。
+ [更夫，我从鹧鸪岭来。]
    \[me\]更夫，我从鹧鸪岭来。<br>你发的，那边每一次都听见了。
- 听见了？那，是我哪里发错了吗。
\[sys\]地面已接入，由本机转发
\[me\]“你没错。更夫，我是关有年。”<br>“是我舍不得。让你受冻了。”
舍不得。故障表里，没有这一项。<br>不是故障，就好。
{ ghost_done:
    \[me\]还有一封给你的，晚到了六年。
    \[sys\]正在播放：罗小梅，26 秒
    ……她说，不怪我。让我再喊几年。<br>我没收到，可是我喊了。
    \[me\]“……还说没人动过电台。”
}
攒了四十天的电，够发一次。<br>第二段，四十秒。请地面，给回执。
\[sys\]地面静默 10 秒
{ chief_answers: -> wait_for_him | -> speak_for_him }

= wait_for_him
+ [（等他。）]
    \[sys\]地面静默 30 秒
+ [站长，我在呢。]
    \[me\]站长，我在呢。
- \[me\]“……鹧鸪岭，收到。”<br>“什么事啊，你说吧。”
-> second_part

= speak_for_him
+ [站长，那我说了。]
    \[me\]站长，那我说了。
+ [（吸一口气。）]
    \[me\]更夫一号，这里是鹧鸪岭——
- \[me\]“等等。她叫的是我。”<br>“……收到。小梅，你说吧。”
-> second_part

= second_part
\[sys\]第一段已删除，正在接收第二段
“——你那个杯子，是我摔的。”<br>“不是猫。”
“我粘了一宿。你以后别端把儿。”<br>“好了，说完了。可憋死我了。”
“河特别清，晚上能收着点歌台。”<br>“人家都有人给点，就我没有。”
+ {has_song} [（播放那首歌。）]
    \[sys\]正在播放：《过了桥就到家》<br>鹧鸪岭关同志，点给野外队罗同志
    \[me\]“点了。你听，排上了。”
+ [（听下去。）]
    \[me\]“点了。……没排上。”
- “你这个人我知道，准得犟上三天。”<br>“三天都守着电台，饭也不好好吃。”
“三天够长啦。听完别守着了，啊。”<br>“下山去，吃点热的，跟人说说话。”
“我这儿挺好，就是远。”<br>“你不用急着来。完毕。”
\[sys\]全文结束，等待回执
+ [（把话筒留给他。）]
- \[me\]“杯子的事，我知道。”<br>“那会儿猫在我腿上。”
{ guessed_small:
    \[me\]“让新来的说着了，是件小事。”
- else:
    \[me\]“新来的说，准是要紧的事。是要紧。”
}
\[me\]“三天，你猜少了。”<br>“天一亮，我就下山。”
\[me\]“收到了，小梅。都收到了。”
\[sys\]第 0417 号报文已结，地面已离线
……送到了。还剩一点电。<br>我想，把加热器打开。
+ [开吧，暖和暖和。]
    \[me\]开吧，暖和暖和。
+ [电够吗？我有星尘。]
    \[me\]电够吗？我有星尘。
    够。不喊的话，我很省的。
- 啊，是这个感觉。<br>霜化了，掉下来一些亮的。给你。
~ givePlayerSP(30)
观测者。我自己，也有一条。很短。<br>更夫一号，今夜无事。完毕。
+ [收到。]
    \[me\]收到。
+ [收到。晚安。]
    \[me\]收到。晚安。
- \[flow=win\]
-> END
